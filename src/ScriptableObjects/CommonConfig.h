#pragma once
#include <nlohmann/json.hpp>

#include "ScriptableObjects/PaddingSetting.h"
#include "Utils/JsonReader.h"

namespace Hexhold {

// Settings shared by several screens (assets/Config/CommonConfig.json).
class CommonConfig {
public:
    PaddingSetting CameraPadding;  // read by the camera

    // {"camera_padding": PaddingSetting}; required, so a misspelt name cannot leave zero margins.
    bool Read(JsonReader& reader, const nlohmann::json& root);
};

}  // namespace Hexhold
