#pragma once
#include <any>

#include "Types/SceneType.h"

namespace Hexhold {

// A scene request with the data handed to its panel (a TowerType for the new-tower panel).
struct SceneInfo {
    SceneType Type = SceneType::WinPanel;
    std::any Data;
    SceneInfo() = default;
    SceneInfo(SceneType type, std::any data) : Type(type), Data(std::move(data)) {}
};

}  // namespace Hexhold
