#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Platform/Math.h"
#include "Types/LogsCategory.h"

namespace Hexhold {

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
