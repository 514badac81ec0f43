#pragma once
// A whole battle on a 50 x 50 field, headless, in the game's context: enemy units from the real
// spawner walking their barracks' paths, towers built by the tower manager from their templates
// shooting at them, and the projectiles of the real projectile spawner in flight. One tick is one
// step of the frame loop at 60 frames per second.
#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "AttackingUnitView.h"
#include "BenchGame.h"
#include "Managers/EnemiesManager.h"
#include "Managers/HexManager.h"
#include "Managers/TowersManager.h"
#include "Options/CommonOptions.h"
#include "Options/Config.h"
#include "Platform/GameObject.h"
#include "Platform/Transform.h"
#include "Platform/World.h"
#include "Prefabs/BulletTemplates.h"
#include "Prefabs/TowerTemplates.h"
#include "Prefabs/UnitTemplates.h"
#include "Utils/Signals.h"
#include "Views/EnemyBarracksView.h"
#include "Views/EnemySpawnerView.h"
#include "Views/FieldHex.h"
#include "Views/TowersAndBullets/BulletsSpawnerView.h"

namespace BattleBench {

using namespace Hexhold;

constexpr int Side = 50;
constexpr int BarrackColumns[] = {5, 18, 31, 44};
constexpr float Step = BenchGame::Step;
// Ten seconds: a chain bolt that jumps four times stays in flight long enough that its pool is
// still growing after five.
constexpr int WarmTicks = 600;

// A 50 x 50 open field, all of it revealed: the base at the foot of the middle column, four
// barracks along the top edge.
inline std::string FieldMapText() {
    return BenchField(
        Side, {std::begin(BarrackColumns), std::end(BarrackColumns)}, [](int, int) { return "Empty"; },
        [](int, int) { return "Visible"; });
}

// The game booted as the tests boot it, the field loaded, `unitCount` units spawned along the
// barracks' paths (slow and tough, so that the battle holds still while it is measured) and, with
// units, `towerCount` towers of six kinds beside the paths, each firing `fireRate` shots a second.
struct BattleWorld : BenchGame {
    EnemiesManager* enemies = nullptr;
    BulletsSpawnerView* bullets = nullptr;
    int towers = 0;
    bool ok = false;

    BattleWorld(int unitCount, int towerCount, float fireRate) {
        const bool started = Start(
            "BattleBench", FieldMapText(), std::size(BarrackColumns), 30,
            [fireRate](Config& config, CommonOptions& common) {
                for (UnitInfo& info : config.balanceConfig.UnitInfos) info.Speed = 0.2f;
                for (TowerConfig& tower : config.balanceConfig.TowerLevels)
                    for (TowerInfo& level : tower.LevelsInfo) level.FireRate = fireRate;
                common.TowerPrefabs = TowerTemplates::All();
            },
            [this] {
                auto* spawner = Platform::GameObject::Create("EnemySpawner")->AddComponent<EnemySpawnerView>();
                for (UnitType type : AllUnitTypes) spawner->unitPrefabs.push_back({type, UnitTemplates::Get(type)});
                bullets = Platform::GameObject::Create("BulletsSpawner")->AddComponent<BulletsSpawnerView>();
                bullets->bulletPrefabs = BulletTemplates::All();
            });
        if (!started) return;
        enemies = context->Get<EnemiesManager>();
        if (unitCount == 0) {
            ok = Warm();
            return;
        }

        // Towers on the cells beside the paths, clear of the base and the barracks.
        std::vector<FieldHex*> onPath;
        for (EnemyBarracksView* barrack : barracks)
            onPath.insert(onPath.end(), barrack->PathToPlayerBase.begin(), barrack->PathToPlayerBase.end());
        auto* hexManager = context->Get<HexManager>();
        auto* towersManager = context->Get<TowersManager>();
        static constexpr TowerType towerKinds[] = {TowerType::MachineGun, TowerType::Shotgun, TowerType::Mortar,
                                                   TowerType::Tesla,      TowerType::Canon,   TowerType::Sniper};
        for (FieldHex* hex : std::vector<FieldHex*>(hexManager->AllHexes)) {
            if (towers == towerCount) break;
            if (hex->SpawnHexType() != HexType::Empty || hex->CoordinatesY < 8 || hex->CoordinatesY > Side - 4)
                continue;
            if (std::find(onPath.begin(), onPath.end(), hex) != onPath.end()) continue;
            const Platform::Vector3 at = hex->transform()->position();
            bool beside = false;
            for (FieldHex* p : onPath) {
                const Platform::Vector3 d = p->transform()->position() - at;
                beside = beside || d.x * d.x + d.z * d.z < 2.5f * 2.5f;
            }
            if (!beside) continue;
            if (towersManager->SpawnTower(hex, towerKinds[towers % std::size(towerKinds)], false) != nullptr) ++towers;
        }
        world->Step(Step);
        // Building may have moved the paths; the units take them as they are now.
        for (int i = 0; i < unitCount; ++i) {
            EnemyBarracksView* barrack = barracks[static_cast<size_t>(i) % barracks.size()];
            const auto& path = barrack->PathToPlayerBase;
            const size_t start = (static_cast<size_t>(i) / barracks.size()) % (path.size() - 12);
            static constexpr UnitType kinds[] = {UnitType::Normal, UnitType::Speedling, UnitType::Brute,
                                                 UnitType::NormalElite};
            context->Get<SpawnEnemySignal>()->Dispatch(
                kinds[static_cast<size_t>(i) % std::size(kinds)],
                std::vector<FieldHex*>(path.begin() + static_cast<long>(start), path.end()), 1.0e6f, barrack);
        }
        ok = Warm();
    }

    // Until every pool has grown to the battle's size.
    bool Warm() {
        for (int i = 0; i < WarmTicks; ++i) world->Step(Step);
        return true;
    }

    // What the battle has come to: the units' summed hit points and the sum of their positions'
    // coordinates. A faster tick must leave both exactly as they were.
    std::pair<double, double> Identity() const {
        double hp = 0, at = 0;
        for (const AttackingUnitView* unit : enemies->AttackingUnits) {
            hp += unit->CurrentHP();
            const Platform::Vector3 p = unit->transform()->position();
            at += static_cast<double>(p.x) + p.y + p.z;
        }
        return {hp, at};
    }

    size_t Flying() const {
        size_t n = 0;
        for (const auto& [type, pool] : bullets->Pools) n += bullets->ActiveCount(type);
        return n;
    }
};

}  // namespace BattleBench
