#include "Types/SceneType.h"

namespace Hexhold {

namespace {
constexpr SceneType All[] = {SceneType::WinPanel,     SceneType::LosePanel,         SceneType::PausePanel,
                             SceneType::LoadingScene, SceneType::GamePanel,         SceneType::LevelUpPanel,
                             SceneType::LobbyPanel,   SceneType::ChestReceivePanel, SceneType::NewTowerPanel,
                             SceneType::UpgradeLobbyPanel};
}

const char* ToString(SceneType value) { return NameOf(SceneTypeNames, value); }

bool TryParse(const std::string& name, SceneType& out) { return ParseName(SceneTypeNames, name, out); }

}  // namespace Hexhold
