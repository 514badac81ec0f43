#pragma once
#include <memory>
#include <string>
#include <vector>

#include "Options/BaseOptions.h"
#include "Platform/Resources.h"
#include "Types/TowerType.h"

namespace Platform {
class Transform;
}

namespace Hexhold {

struct TowerVisualInfo {
    Hexhold::TowerType TowerType{};
    std::string Sprite;  // sprite name
    std::string Name;
};

// A tower template with the kind it builds, so that the builder finds the template of a kind
// without building one.
class TowerPrefab : public Platform::Prefab {
public:
    Hexhold::TowerType towerType{};
};

// Presentation references many views share: templates, icons, display names and the screen
// anchors rewards fly to.
class CommonOptions : public BaseOptions {
public:
    std::vector<std::shared_ptr<TowerPrefab>> TowerPrefabs;  // the first of a kind is built
    std::shared_ptr<Platform::Prefab> GoldMineView;
    std::shared_ptr<Platform::Prefab> TreasureView;

    std::string chestIcon, coinIcon, metaIcon, metaPileIcon, basePartsIcon;
    const std::string& ChestIcon() const { return chestIcon; }
    const std::string& CoinIcon() const { return coinIcon; }
    const std::string& MetaIcon() const { return metaIcon; }
    const std::string& MetaPileIcon() const { return metaPileIcon; }
    const std::string& BasePartsIcon() const { return basePartsIcon; }

    std::vector<TowerVisualInfo> towerTypeAndSprite;

    std::string chestName = "Chest";
    std::string metaName = "Gems";
    std::string basePartsName = "Castle";
    const std::string& ChestName() const { return chestName; }
    const std::string& MetaName() const { return metaName; }
    const std::string& BasePartsName() const { return basePartsName; }

    Platform::Transform* LobbyUpgradeButton = nullptr;
    Platform::Transform* CoinCounter = nullptr;
    Platform::Transform* MetaCounter = nullptr;

    // The first entry for the kind, or none.
    const TowerVisualInfo* GetTowerVisulaInfo(Hexhold::TowerType towerType) const;

    bool OnBinding(Platform::Framework::Context& injectionBinder) override;
};

}  // namespace Hexhold
