#pragma once
#include <string>

#include "Types/EnumNames.h"

namespace Hexhold {

// The categories of the game's own log lines; each can be switched off or coloured.
enum class LogsCategory {
    Log = 0,
    LoadingProcess = 1,
    ProgressManager = 2,
    Measurements = 3,
    SoundsManager = 4,
    Analytics = 5
};

// The members with their names, in enumeration order.
inline constexpr EnumName<LogsCategory> LogsCategoryNames[] = {
    {LogsCategory::Log, "Log"},
    {LogsCategory::LoadingProcess, "LoadingProcess"},
    {LogsCategory::ProgressManager, "ProgressManager"},
    {LogsCategory::Measurements, "Measurements"},
    {LogsCategory::SoundsManager, "SoundsManager"},
    {LogsCategory::Analytics, "Analytics"},
};

// The member name; "Log" for a value that names no member.
const char* ToString(LogsCategory category);
// Exact, case-sensitive member name.
bool TryParse(const std::string& name, LogsCategory& out);

}  // namespace Hexhold
