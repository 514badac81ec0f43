#include <vector>

#include "Options/CommonOptions.h"
#include "PathfindingManager.h"
#include "Prefabs/BulletTemplates.h"
#include "Prefabs/TowerTemplates.h"
#include "Prefabs/UnitTemplates.h"
#include "Towers/TowerFixture.h"
#include "Views/EnemySpawnerView.h"
#include "Views/TowersAndBullets/BulletsSpawnerView.h"

using namespace Hexhold;
using namespace TowerTesting;

namespace {
struct DeathRecorder {
    std::vector<AttackingUnitView*> dead;
    std::vector<bool> atBase;
    void OnDead(AttackingUnitView* unit) {
        dead.push_back(unit);
        atBase.push_back(unit->DeathByAttackingBase());
    }
};
}  // namespace

// The whole road of a shot: a tower built from its template by the tower manager aims at a real
// unit walking its path, the spawner launches a pooled projectile, the hit reaches the unit by its
// instance id, and the unit dies before it reaches the base.
TEST_F(TowerFixture, ABuiltTowerShootsAWalkingUnitDead) {
    ASSERT_NE(LoadMap(RectangleMap(5, 9)), nullptr);
    Get<CommonOptions>()->TowerPrefabs = TowerTemplates::All();
    auto* units = Platform::GameObject::Create("EnemySpawner")->AddComponent<EnemySpawnerView>();
    for (UnitType type : AllUnitTypes) units->unitPrefabs.push_back({type, UnitTemplates::Get(type)});
    Platform::GameObject::Create("BulletsSpawner")->AddComponent<BulletsSpawnerView>()->bulletPrefabs =
        BulletTemplates::All();
    MachineGunInfo().Damage = 1000;
    MachineGunInfo().Range = 2;
    DeathRecorder deaths;
    Get<OnEnemyDeadSignal>()->AddListener(&deaths, &DeathRecorder::OnDead);
    tw->Frames(1);

    TowerView* tower = Get<TowersManager>()->SpawnTower(Cell(2, 4), TowerType::MachineGun, true);
    ASSERT_NE(tower, nullptr);
    const std::vector<FieldHex*> path = Get<PathfindingManager>()->FindPath(Cell(1, 8), hexManager->PlayerBaseHex);
    ASSERT_GT(path.size(), 3u);
    Get<SpawnEnemySignal>()->Dispatch(UnitType::Normal, path, 1.0f, nullptr);
    ASSERT_EQ(enemies->AttackingUnits.size(), 1u);
    const int unitId = enemies->AttackingUnits[0]->gameObject()->GetInstanceID();

    for (int frame = 0; frame < 60 * 30 && deaths.dead.empty(); ++frame) tw->Frames(1);
    ASSERT_EQ(deaths.dead.size(), 1u);
    EXPECT_FALSE(deaths.atBase[0]) << "shot down on the way";
    EXPECT_GE(hitRecorder.CountFor(unitId), 1);
    EXPECT_GE(tower->CountOfShot(), 1);
    Get<OnEnemyDeadSignal>()->RemoveListener(&deaths, &DeathRecorder::OnDead);
}
