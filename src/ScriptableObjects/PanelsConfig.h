#pragma once
#include <nlohmann/json.hpp>
#include <vector>

#include "ScriptableObjects/PanelConfig.h"
#include "Utils/JsonReader.h"

namespace Hexhold {

// The pause rows of the panels (assets/Config/PanelsConfig.json). A scene type without a row
// neither pauses nor unpauses; the first row of a type is the one that counts.
class PanelsConfig {
public:
    std::vector<PanelConfig> PanelsConfigs;

    // {"panels_configs": [PanelConfig, ...]}; the list is required.
    bool Read(JsonReader& reader, const nlohmann::json& root);
};

}  // namespace Hexhold
