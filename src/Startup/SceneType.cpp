/*
 * Converts scene types to names and back; the switch serves one direction and the All table the
 * other, so a new member has to be added to both.
 */
#include "Startup/SceneType.h"

#include "Utils/EnumNames.h"

namespace Hexhold {

namespace {
// TryParse works from this list, so a member left out would still have a name but could not be
// parsed from it.
constexpr SceneType All[] = {SceneType::WinPanel,     SceneType::LosePanel,         SceneType::PausePanel,
                             SceneType::LoadingScene, SceneType::GamePanel,         SceneType::LevelUpPanel,
                             SceneType::LobbyPanel,   SceneType::ChestReceivePanel, SceneType::NewTowerPanel,
                             SceneType::UpgradeLobbyPanel};
}

const char* ToString(SceneType type) {
    switch (type) {
        case SceneType::WinPanel: return "WinPanel";
        case SceneType::LosePanel: return "LosePanel";
        case SceneType::PausePanel: return "PausePanel";
        case SceneType::LoadingScene: return "LoadingScene";
        case SceneType::GamePanel: return "GamePanel";
        case SceneType::LevelUpPanel: return "LevelUpPanel";
        case SceneType::LobbyPanel: return "LobbyPanel";
        case SceneType::ChestReceivePanel: return "ChestReceivePanel";
        case SceneType::NewTowerPanel: return "NewTowerPanel";
        case SceneType::UpgradeLobbyPanel: return "UpgradeLobbyPanel";
    }
    // Reached only by a value that is no member, such as 2 cast to SceneType.
    return "";
}

bool TryParse(const std::string& name, SceneType& out) { return ParseEnumName(All, name, out); }

}  // namespace Hexhold
