#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "AttackingUnitView.h"
#include "Managers/EnemiesManager.h"
#include "Managers/HexManager.h"
#include "Managers/ProgressManager.h"
#include "Managers/TowersManager.h"
#include "Options/Config.h"
#include "Platform/GameObject.h"
#include "Platform/Transform.h"
#include "Prefabs/BulletTemplates.h"
#include "Prefabs/UnitTemplates.h"
#include "ScriptableObjects/TowerShotModel.h"
#include "Startup/GameFixture.h"
#include "Views/FieldHex.h"
#include "Views/TowersAndBullets/TowerView.h"

using namespace Hexhold;

namespace {
// Every shot the towers launch and every hit the projectiles announce.
struct CombatRecorder {
    int shots = 0;
    std::vector<std::pair<int, float>> hits;
    void OnShot(const TowerShotModel&) { ++shots; }
    void OnHit(int instanceId, float damage) { hits.emplace_back(instanceId, damage); }
    int HitsOn(int instanceId) const {
        int n = 0;
        for (const auto& hit : hits) n += hit.first == instanceId ? 1 : 0;
        return n;
    }
};
}  // namespace

// The real game on level 1: the main scene as the game builds it (the spawner with the units'
// templates, the projectile spawner with its pools), the shipped map and balance, and towers built
// by the tower manager as the build panel builds them.
class LevelCombatTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        store.SetString("LEVELS_INFO", R"({"level": 1, "levels_before_debug": -1})");
        store.SetString("DONT_SHOW_LOBBY_ON_RESTART_INFO", R"({"dontShowLobby": true})");
    }
    void TearDown() override {
        if (listening) {
            Get<TowerShootSignal>()->RemoveListener(&recorder, &CombatRecorder::OnShot);
            Get<DamageUnitSignal>()->RemoveListener(&recorder, &CombatRecorder::OnHit);
        }
        GameFixture::TearDown();
    }

    void StartLevelOne() {
        BootUntilInited();
        for (int i = 0; i < 300 && Get<HexManager>()->AllHexes.empty(); ++i) world->Frames(1);
        ASSERT_FALSE(Get<HexManager>()->AllHexes.empty()) << "level 1's map was never built";
        world->Frames(2);
        Get<TowerShootSignal>()->AddListener(&recorder, &CombatRecorder::OnShot);
        Get<DamageUnitSignal>()->AddListener(&recorder, &CombatRecorder::OnHit);
        listening = true;
    }
    FieldHex* Cell(int column, int row) const { return Get<HexManager>()->Grid()->Get(column, row); }

    CombatRecorder recorder;
    bool listening = false;
};

// Tower shots fly level at ground height, so a unit's hit volume must reach down to the ground
// across its whole body: a shot passing beside the unit's foot point, within the unit's collider
// radius plus the projectile's, strikes it; one passing further out flies by.
TEST_F(LevelCombatTest, AGroundLevelShotStrikesAUnitAnywhereAcrossItsBody) {
    StartLevelOne();
    FieldHex* stand = Cell(4, 2);
    ASSERT_NE(stand, nullptr);
    ASSERT_TRUE(stand->IsShownToPlayer()) << "a unit under fog shrinks away";
    const BalanceConfig& balance = Get<Config>()->BalanceConfig();
    const TowerInfo& machineGun = balance.GetTowerInfoByLevel(TowerType::MachineGun, 0);
    const struct {
        float ofReach;  // the shot's line passes this far beside the foot point, in reaches
        bool strikes;
    } passes[] = {{0.0f, true}, {0.5f, true}, {0.9f, true}, {-0.9f, true}, {1.2f, false}};

    for (UnitType type : AllUnitTypes) {
        SCOPED_TRACE(ToString(type));
        Get<SpawnEnemySignal>()->Dispatch(type, {stand, Get<HexManager>()->PlayerBaseHex}, 1.0f, nullptr);
        ASSERT_FALSE(Get<EnemiesManager>()->AttackingUnits.empty());
        AttackingUnitView* unit = Get<EnemiesManager>()->AttackingUnits.back();
        ASSERT_EQ(unit->UnitType(), type);
        unit->SetEnabled(false);  // it stands where the spawner put it
        world->Frames(1);
        const int id = unit->gameObject()->GetInstanceID();
        const Platform::Vector3 foot = unit->transform()->position() * Platform::Vector3(1, 0, 1);
        const float reach = UnitTemplates::LookOf(type).ColliderRadius + BulletTemplates::TriggerRadius;

        int struck = 0;
        for (const auto& pass : passes) {
            SCOPED_TRACE("passing " + std::to_string(pass.ofReach) + " reaches beside it");
            TowerShotModel shot;
            shot.BulletType = machineGun.BulletType;
            shot.towerInfo = &machineGun;
            shot.Range = 3;
            shot.Damage = 1;
            shot.startPos = foot + Platform::Vector3(-1.5f, 0.0f, pass.ofReach * reach);
            shot.targetPos = shot.startPos + Platform::Vector3(3.0f, 0.0f, 0.0f);
            const int before = recorder.HitsOn(id);
            Get<TowerShootSignal>()->Dispatch(shot);
            world->Seconds(0.5);
            EXPECT_EQ(recorder.HitsOn(id) - before, pass.strikes ? 1 : 0);
            struck += recorder.HitsOn(id) - before;
        }
        EXPECT_FLOAT_EQ(unit->CurrentHP(), unit->StartHP() - static_cast<float>(struck))
            << "each hit reaches the unit by its instance id";
        unit->gameObject()->SetActive(false);
    }
}

// The road a shot takes in the running game: towers built on cells beside the barrack's path fire
// at the walking units of wave 0, their projectiles strike, and the units die before the base.
TEST_F(LevelCombatTest, MachineGunsBesideThePathShootDownTheFirstWave) {
    StartLevelOne();
    Get<ProgressManager>()->Currencies[CurrencyType::Coin] = 1000;
    // None of them three in a row: no merge.
    const std::pair<int, int> cells[] = {{4, 3}, {6, 2}, {3, 1}, {2, 2}, {5, 0}, {6, 0}};
    for (const auto& [column, row] : cells) {
        FieldHex* hex = Cell(column, row);
        ASSERT_NE(hex, nullptr);
        if (hex->VisibilityState() != HexVisibilityState::Purchased) Get<HexManager>()->BuyHex(hex, false);
        world->Frames(2);
        ASSERT_TRUE(hex->IsFreeForBuildingTower()) << column << ", " << row;
        ASSERT_NE(Get<TowersManager>()->SpawnTower(hex, TowerType::MachineGun, true), nullptr);
        world->Frames(2);
    }
    ASSERT_EQ(Get<TowersManager>()->Towers.size(), std::size(cells));

    for (int i = 0; i < 60 * 60 && !world->Logged("Wave 0 ended"); ++i) world->Frames(1);
    ASSERT_TRUE(world->Logged("Wave 0 ended"));
    EXPECT_GT(recorder.shots, 0);
    EXPECT_EQ(world->CountLogged("Normal unit killed"), 4);
    EXPECT_EQ(world->CountLogged("unit reached the player base"), 0);
}
