#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Platform/Math.h"

namespace Hexhold {

enum class LogsCategory { Log = 0, LoadingProcess = 1, ProgressManager = 2, Measurements = 3, SoundsManager = 4, Analytics = 5 };

const char* ToString(LogsCategory category);
bool TryParse(const std::string& name, LogsCategory& out);

struct LogsCategorySetting {
    LogsCategory Category = LogsCategory::Log;
    Platform::Color Color = Platform::Color::White();
    bool Enabled = true;
};

// The category settings asset: which categories speak and in which colour.
struct LogsCategorySettings {
    std::vector<LogsCategorySetting> categories;
    const std::vector<LogsCategorySetting>& Categories() const { return categories; }
};

}  // namespace Hexhold

namespace Hexhold {
class JsonReader;
// Reads {"categories": [{"category": "Log", "color": "#FFFFFF", "enabled": true}, …]}.
bool ReadLogsCategorySettings(JsonReader& reader, const nlohmann::json& root, LogsCategorySettings& out);
}  // namespace Hexhold
