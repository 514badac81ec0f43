#pragma once
// The game's context on a small inline map, with what tower and projectile tests stand on: towers
// placed by hand, stand-in units (real unit views that only stand where they are put, on a cell),
// the real barracks of the map, and recorders of every shot and every unit hit.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "AttackingUnitView.h"
#include "InGameSkills.h"
#include "InlineMap.h"
#include "Managers/EnemiesManager.h"
#include "Managers/TowersManager.h"
#include "MapManager/MapFixture.h"
#include "Platform/Physics/LayerMask.h"
#include "Platform/Physics/SphereCollider.h"
#include "ScriptableObjects/TowerShotModel.h"
#include "Utils/Constants.h"
#include "Views/EnemyBarracksView.h"
#include "Views/HexMapView.h"
#include "Views/TowersAndBullets/TowerView.h"

namespace TowerTesting {

using namespace Hexhold;

// A unit that stands still on the cell it is put on; it is hit like a real one (tag, layer and
// a sphere collider on its object).
class StandingUnit : public AttackingUnitView {
public:
    void StandOn(FieldHex* hex, const Platform::Vector3& offset = Platform::Vector3(0.0f)) {
        StandAt(hex, hex->transform()->position() * Platform::Vector3(1, 0, 1) + offset);
    }
    // Counts as standing on `hex` wherever it is.
    void StandAt(FieldHex* hex, const Platform::Vector3& position) {
        currentFieldHex = hex;
        transform()->SetPosition(position);
    }
    void StartDying() { isDying = true; }

protected:
    void Update() override {}
};

// Every shot the towers dispatch, copied.
struct ShotRecorder {
    std::vector<TowerShotModel> shots;
    void OnShot(const TowerShotModel& shot) { shots.push_back(shot); }
};

// Every hit on a unit, as the projectiles announce it.
struct HitRecorder {
    std::vector<std::pair<int, float>> hits;
    void OnHit(int instanceId, float damage) { hits.emplace_back(instanceId, damage); }
    float DamageTo(int instanceId) const {
        float sum = 0;
        for (const auto& [id, damage] : hits)
            if (id == instanceId) sum += damage;
        return sum;
    }
    int CountFor(int instanceId) const {
        int n = 0;
        for (const auto& hit : hits) n += hit.first == instanceId ? 1 : 0;
        return n;
    }
};

// A rectangle of cells, columns 0..cols-1 and rows 0..rows-1, the base at (0, 0), with barracks
// on the cells listed (their kinds: "EnemyBarack" or "Challenge").
inline std::string RectangleMap(int cols, int rows,
                                const std::vector<std::pair<std::pair<int, int>, std::string>>& barracks = {}) {
    HexholdTesting::InlineMap map = HexholdTesting::InlineMap::Rectangle(cols, rows);
    for (int c = 0; c < cols; ++c)
        for (int r = 0; r < rows; ++r)
            for (const auto& [at, type] : barracks)
                if (at.first == c && at.second == r)
                    map.Cell(c, r, type == "Challenge" ? "Challenge" : "EnemyHex")
                        .Barrack(c, r, type, "Waves/EnemyBarack");
    return map.Text();
}

class TowerFixture : public MapFixture {
protected:
    void SetUp() override {
        MapFixture::SetUp();
        enemies = Get<EnemiesManager>();
        Get<TowerShootSignal>()->AddListener(&shotRecorder, &ShotRecorder::OnShot);
        Get<DamageUnitSignal>()->AddListener(&hitRecorder, &HitRecorder::OnHit);
    }
    void TearDown() override {
        Get<TowerShootSignal>()->RemoveListener(&shotRecorder, &ShotRecorder::OnShot);
        Get<DamageUnitSignal>()->RemoveListener(&hitRecorder, &HitRecorder::OnHit);
        MapFixture::TearDown();
    }

    // The MachineGun's level 0 statistics, which every test tower of that kind takes.
    TowerInfo& MachineGunInfo() { return Config(TowerType::MachineGun).LevelsInfo[0]; }
    TowerConfig& Config(TowerType type) {
        for (TowerConfig& c : config->balanceConfig.TowerLevels)
            if (c.ItemType == type) return c;
        ADD_FAILURE() << "no tower config for " << ToString(type);
        return config->balanceConfig.TowerLevels.front();
    }

    // A tower of the view class T on the cell, without turret (it fires as soon as it may),
    // statistics computed.
    template <class T = TowerView>
    T* PlaceTower(int col, int row, TowerType type = TowerType::MachineGun) {
        FieldHex* hex = Cell(col, row);
        auto* tower = Platform::GameObject::Create("Tower", hex->towerContainer)->AddComponent<T>();
        tower->towerType = type;
        hex->OnTowerBuilt(tower);
        Get<TowersManager>()->Towers.push_back(tower);
        tower->Init(hex);
        return tower;
    }

    // A standing unit on the cell, listed after the units already there.
    StandingUnit* PlaceUnit(int col, int row, const Platform::Vector3& offset = Platform::Vector3(0.0f)) {
        Platform::GameObject* go =
            Platform::GameObject::Create("Unit " + std::to_string(enemies->AttackingUnits.size()));
        go->tag = Constants::EnemyTag;
        go->SetLayer(Platform::LayerMask::NameToLayer("Enemy"));
        go->AddComponent<Platform::SphereCollider>()->SetRadius(0.2f);
        auto* unit = go->AddComponent<StandingUnit>();
        unit->StandOn(Cell(col, row), offset);
        enemies->AttackingUnits.push_back(unit);
        return unit;
    }

    // A standing unit at a world position, counting as standing on the cell.
    StandingUnit* PlaceUnitAt(const Platform::Vector3& position, int col, int row) {
        StandingUnit* unit = PlaceUnit(col, row);
        unit->StandAt(Cell(col, row), position);
        return unit;
    }

    // The barrack standing on the cell, made hittable by projectiles: a collider on its object.
    EnemyBarracksView* BarrackAt(int col, int row) {
        for (EnemyBarracksView* barrack : enemies->EnemyBarracks)
            if (barrack->GetFieldHex() == Cell(col, row)) {
                if (barrack->GetComponent<Platform::SphereCollider>() == nullptr)
                    barrack->gameObject()->AddComponent<Platform::SphereCollider>()->SetRadius(0.35f);
                return barrack;
            }
        ADD_FAILURE() << "no barrack at (" << col << ", " << row << ")";
        return nullptr;
    }

    static Platform::Vector3 Ground(int col, int row) {
        return HexMapView::CoordinatesToWorld(col, row) * Platform::Vector3(1, 0, 1);
    }

    template <class Skill>
    std::shared_ptr<Skill> Hold(std::shared_ptr<Skill> skill) {
        skills->PlayerAcquiredSkills.push_back(skill);
        return skill;
    }

    EnemiesManager* enemies = nullptr;
    ShotRecorder shotRecorder;
    HitRecorder hitRecorder;
};

}  // namespace TowerTesting
