#pragma once
#include <string>

#include "Types/EnumNames.h"

namespace Hexhold {

// The panel scenes; a member's name is its scene's name. No member has the value 2.
enum class SceneType : int {
    WinPanel = 0,
    LosePanel = 1,
    PausePanel = 3,
    LoadingScene = 4,
    GamePanel = 5,
    LevelUpPanel = 6,
    LobbyPanel = 7,
    ChestReceivePanel = 8,
    NewTowerPanel = 9,
    UpgradeLobbyPanel = 10,
};

// The members with their names, in enumeration order.
inline constexpr EnumName<SceneType> SceneTypeNames[] = {
    {SceneType::WinPanel, "WinPanel"},           {SceneType::LosePanel, "LosePanel"},
    {SceneType::PausePanel, "PausePanel"},       {SceneType::LoadingScene, "LoadingScene"},
    {SceneType::GamePanel, "GamePanel"},         {SceneType::LevelUpPanel, "LevelUpPanel"},
    {SceneType::LobbyPanel, "LobbyPanel"},       {SceneType::ChestReceivePanel, "ChestReceivePanel"},
    {SceneType::NewTowerPanel, "NewTowerPanel"}, {SceneType::UpgradeLobbyPanel, "UpgradeLobbyPanel"},
};

const char* ToString(SceneType type);
bool TryParse(const std::string& name, SceneType& out);

}  // namespace Hexhold
