#pragma once
#include <nlohmann/json.hpp>

#include "Types/SceneType.h"
#include "Utils/JsonReader.h"

namespace Hexhold {

// Whether opening a panel pauses the game, and how long after it hides the game unpauses.
// JSON: {"scene_type": "PausePanel", "pause_on_open": true, "delay_after_close": 0.2}.
struct PanelConfig {
    Hexhold::SceneType SceneType = Hexhold::SceneType::WinPanel;
    bool PauseOnOpen = false;
    float DelayAfterClose = 0.0f;  // seconds of real time

    // "scene_type" is required.
    bool Read(JsonReader& reader, const nlohmann::json& obj);
};

}  // namespace Hexhold
