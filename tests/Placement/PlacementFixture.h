#pragma once
// A level's context with a block of cells, every tower kind's template (a bare tower of the kind),
// and helpers to build towers and let merges run.
#include <memory>
#include <string>
#include <vector>

#include "InlineMap.h"
#include "Managers/TowersManager.h"
#include "MapManager/MapFixture.h"
#include "Options/CommonOptions.h"
#include "Platform/GameObject.h"
#include "Utils/Signals.h"
#include "Views/TowersAndBullets/TowerView.h"

// Columns 0 to 5 and rows 0 to 5, every cell empty and owned, the base in the far corner.
inline std::string BlockMap() { return HexholdTesting::InlineMap::Rectangle(6, 6, "Purchased").Base(5, 5).Text(); }

class PlacementFixture : public MapFixture {
protected:
    void SetUp() override {
        MapFixture::SetUp();
        towers = Get<Hexhold::TowersManager>();
        auto* options = Get<Hexhold::CommonOptions>();
        for (Hexhold::TowerType type : Hexhold::AllTowerTypes) {
            if (type == Hexhold::TowerType::BaseNOTUSETHIS) continue;
            auto prefab = std::make_shared<Hexhold::TowerPrefab>();
            prefab->towerType = type;
            prefab->build = [type](Platform::Transform* parent) {
                Platform::GameObject* go = Platform::GameObject::Create(std::string("Tower ") + ToString(type), parent);
                go->AddComponent<Hexhold::TowerView>()->towerType = type;
                return go;
            };
            options->TowerPrefabs.push_back(prefab);
        }
        config->balanceConfig.MergeAllowed = true;
        ASSERT_NE(LoadMap(BlockMap()), nullptr);
        Get<Hexhold::OnTowerBuildedSignal>()->AddListener(this, [this](Hexhold::TowerView* t) { built.push_back(t); });
    }

    Hexhold::TowerView* Build(int column, int row, Hexhold::TowerType type = Hexhold::TowerType::MachineGun) {
        return towers->SpawnTower(Cell(column, row), type, true);
    }
    Hexhold::TowerType KindAt(int column, int row) const { return Cell(column, row)->CurrentTower()->towerType; }
    bool HasTower(int column, int row) const { return Cell(column, row)->HasBuildedTower(); }
    // A merge takes 1.5 s of game time from the build.
    void LetMergesRun(double seconds = 1.6) { tw->Seconds(seconds); }

    Hexhold::TowersManager* towers = nullptr;
    std::vector<Hexhold::TowerView*> built;
};
