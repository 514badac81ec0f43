#pragma once
#include <string>

#include "Types/EnumNames.h"

namespace Hexhold {

// The named spans of real time that TimeMeasurement logs.
enum class MeasurementType : int { Startup = 0 };

// The members with their names, in enumeration order.
inline constexpr EnumName<MeasurementType> MeasurementTypeNames[] = {
    {MeasurementType::Startup, "Startup"},
};

// The member name; "" for a value that names no member.
const char* ToString(MeasurementType type);
// Exact, case-sensitive member name.
bool TryParse(const std::string& name, MeasurementType& out);

}  // namespace Hexhold
