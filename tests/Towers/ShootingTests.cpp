/*
 * Checks how towers aim, fire, reload and die, reading the results from recorders that listen to
 * the game's signals. Most tests set the machine gun's stats, place a tower and a standing unit,
 * run frames and then inspect the recorded shots. Towers from PlaceTower have no pivot and fire
 * without turning, while those from BuildFromTemplate have a turret, muzzle and animator, which
 * the tests of turning, swaying and the death clip need. Stats should be set before the tower is
 * placed.
 */
#include <cmath>
#include <memory>

#include "Platform/Animator.h"
#include "Platform/Transform.h"
#include "Prefabs/TowerTemplates.h"
#include "Towers/TowerFixture.h"
#include "Types/ShakeType.h"
#include "Views/TowersAndBullets/IonBeamTowerView.h"
#include "Views/TowersAndBullets/OverHeatTowerView.h"

using namespace Hexhold;
using namespace TowerTesting;

namespace {

// Degrees from `from` to `to` about world up, positive the way the shot fan turns.
float SignedAngle(Platform::Vector3 from, Platform::Vector3 to) {
    // Height is dropped first, so only the heading counts. The first argument of atan2 is the
    // cross product's y part and the second the dot product; both scale with the lengths, so
    // nothing needs normalizing. From (0, 0, 1) to (1, 0, 0) they are 1 and 0, which gives +90
    // degrees.
    from.y = to.y = 0;
    return glm::degrees(std::atan2(from.z * to.x - from.x * to.z, glm::dot(from, to)));
}

// Recorders are locals of a test that the signal knows by address, so a test that adds one removes
// it again before the recorder goes out of scope.
struct ShakeRecorder {
    std::vector<ShakeType> shakes;
    void OnShake(ShakeType type) { shakes.push_back(type); }
};

struct DestroyedRecorder {
    std::vector<TowerView*> towers;
    void OnDestroyed(TowerView* tower) { towers.push_back(tower); }
};

}  // namespace

class ShootingFixture : public TowerFixture {
protected:
    // Gives every test the same starting stats, of which it then changes a few. A fire rate of 2
    // means half a second between shots, and one bullet with no cone offset means a single
    // straight shot.
    void SetUp() override {
        TowerFixture::SetUp();
        ASSERT_NE(LoadMap(RectangleMap(9, 9)), nullptr);
        TowerInfo& info = MachineGunInfo();
        info.Range = 3;
        info.FireRate = 2;
        info.Damage = 3;
        info.BulletsToSpawn = 1;
        info.AngleOfConeOffset = 0;
    }

    // A tower built from its template (turret, muzzle, animator) on the cell.
    TowerView* BuildFromTemplate(int col, int row, TowerType type = TowerType::MachineGun) {
        // The tower is entered in its cell and in the manager's list before Init, so Init runs on
        // a tower that is already registered. The type needs a template, which BaseNOTUSETHIS does
        // not have.
        FieldHex* hex = Cell(col, row);
        Platform::GameObject* go = TowerTemplates::Get(type)->Instantiate(hex->towerContainer);
        auto* tower = go->GetComponent<TowerView>();
        hex->OnTowerBuilt(tower);
        Get<TowersManager>()->Towers.push_back(tower);
        tower->Init(hex);
        return tower;
    }

    // The rotation the tower's pivot aims with at the point.
    static Platform::Quaternion AimAt(const TowerView& tower, const Platform::Vector3& point) {
        // The rotation's forward axis is world up and its up axis points from the target back to
        // the pivot, so turning about the vertical shows up as a change of that second axis. The
        // point must not coincide with the pivot or lie straight above or below it, as neither
        // leaves a heading.
        return glm::quatLookAtLH(Platform::Vector3(0, 1, 0), glm::normalize(tower.rotatePoint->position() - point));
    }
};

TEST_F(ShootingFixture, AFanOfThreeHeadsAtMinusTenZeroAndPlusTenDegrees) {
    MachineGunInfo().BulletsToSpawn = 3;
    MachineGunInfo().AngleOfConeOffset = 10;
    TowerView* tower = PlaceTower(4, 4);
    StandingUnit* unit = PlaceUnit(5, 6, {0.2f, 0.3f, 0.1f});
    tw->Frames(1);
    ASSERT_EQ(shotRecorder.shots.size(), 3u);
    // Without a muzzle object the shot starts at the tower's own position. The unit stands 0.3 off
    // the ground on purpose: both ends of the recorded shot must still have a height of 0, so the
    // reference vector is flattened too.
    const Platform::Vector3 muzzle = tower->transform()->position();
    Platform::Vector3 toUnit = unit->transform()->position() - muzzle;
    toUnit.y = 0;
    // Three projectiles spaced 10 degrees apart are centred on the target, so the middle one flies
    // straight at it. The order matters, because shot i is compared with entry i.
    const float expected[] = {-10.0f, 0.0f, 10.0f};
    for (int i = 0; i < 3; ++i) {
        const TowerShotModel& shot = shotRecorder.shots[static_cast<size_t>(i)];
        EXPECT_EQ(shot.startPos.y, 0.0f);
        EXPECT_EQ(shot.targetPos.y, 0.0f);
        EXPECT_NEAR(shot.startPos.x, muzzle.x, 1e-5f);
        EXPECT_NEAR(shot.startPos.z, muzzle.z, 1e-5f);
        EXPECT_NEAR(SignedAngle(toUnit, shot.targetPos - shot.startPos), expected[i], 1e-3f) << "projectile " << i;
        EXPECT_NEAR(glm::length(shot.targetPos - shot.startPos), glm::length(toUnit), 1e-4f) << "as far as the target";
    }
}

TEST_F(ShootingFixture, AFanOfNoProjectilesFiresNothingButReloads) {
    MachineGunInfo().BulletsToSpawn = 0;
    TowerView* tower = PlaceTower(4, 4);
    PlaceUnit(4, 6);
    tw->Frames(1);
    EXPECT_TRUE(shotRecorder.shots.empty());
    // The counter counts volleys, not projectiles: it reaches 1 although nothing was launched. The
    // timer is set to 1 / 2 = 0.5 seconds and has not yet run down at all in the frame of the
    // shot.
    EXPECT_EQ(tower->CountOfShot(), 1);
    EXPECT_FLOAT_EQ(tower->TimeToShoot(), 0.5f);
}

TEST_F(ShootingFixture, TheShotCarriesTheTowersDataAndTheMergedDamage) {
    // The level two tower takes its stats from the machine gun's info and its multiplier from its
    // own config, so the shot's damage is 3 * 2 = 6.
    Config(TowerType::MachineGunLVL2).DamageMultiplier = 2;
    MachineGunInfo().BulletType = BulletType::Sniper;
    TowerView* tower = PlaceTower(4, 4, TowerType::MachineGunLVL2);
    PlaceUnit(4, 6);
    tw->Frames(1);
    ASSERT_EQ(shotRecorder.shots.size(), 1u);
    const TowerShotModel& shot = shotRecorder.shots[0];
    EXPECT_EQ(shot.BulletType, BulletType::Sniper);
    // Compares addresses: the shot must point at the tower's own info, not at a copy.
    EXPECT_EQ(shot.towerInfo, &tower->TowerInfo());
    EXPECT_EQ(shot.Damage, 6.0f);
    EXPECT_EQ(shot.Range, tower->Range());
    EXPECT_EQ(shot.hexSkill, nullptr);
    EXPECT_FALSE(shot.isCriticalShot);
    EXPECT_FALSE(shot.isAOESkillShot);
}

TEST_F(ShootingFixture, EveryShotCountsSoTheSixthIsBothCriticalAndAnAreaShot) {
    auto crit = std::make_shared<CritEveryNthShotInfo>();
    crit->N = 3;
    auto area = std::make_shared<AoEOnNthShotInfo>();
    area->N = 2;
    Hold(crit);
    Hold(area);
    TowerView* tower = PlaceTower(4, 4);
    // ProcessShoot is called directly, so neither a target nor the reload timer plays a part and
    // the shots are numbered 1 to 6. Multiples of 3 are critical and multiples of 2 are area
    // shots; 6 is both, so neither skill may use up the other's count.
    for (int i = 0; i < 6; ++i) tower->ProcessShoot();
    ASSERT_EQ(shotRecorder.shots.size(), 6u);
    const bool critical[] = {false, false, true, false, false, true};
    const bool areaShot[] = {false, true, false, true, false, true};
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(shotRecorder.shots[i].isCriticalShot, critical[i]) << "shot " << i + 1;
        EXPECT_EQ(shotRecorder.shots[i].isAOESkillShot, areaShot[i]) << "shot " << i + 1;
    }
    // Zero needs its own rule, since a remainder by zero is undefined in C++.
    crit->N = 0;
    tower->ProcessShoot();
    EXPECT_FALSE(shotRecorder.shots.back().isCriticalShot) << "an N of 0 never triggers";
}

TEST_F(ShootingFixture, TheTimerRunsDownWithoutATargetSoANewTargetIsShotAtOnce) {
    MachineGunInfo().FireRate = 0.5f;  // two seconds between shots
    PlaceTower(4, 4);
    StandingUnit* unit = PlaceUnit(4, 6);
    tw->Frames(1);
    ASSERT_EQ(shotRecorder.shots.size(), 1u);
    tw->Seconds(1.0);
    EXPECT_EQ(shotRecorder.shots.size(), 1u) << "reloading";
    // Emptying the list hides the unit from the tower without destroying it, so the same unit can
    // be put back. One second has passed with a target and 1.5 pass without, together more than
    // the two-second reload, so the first frame after its return must fire.
    enemies->AttackingUnits.clear();
    tw->Seconds(1.5);
    enemies->AttackingUnits.push_back(unit);
    tw->Frames(1);
    EXPECT_EQ(shotRecorder.shots.size(), 2u) << "the reload finished while there was no target";
}

TEST_F(ShootingFixture, TheTurretTurnsAndFiresOnlyWithinThreeDegrees) {
    TowerView* tower = BuildFromTemplate(4, 4);
    ASSERT_NE(tower->rotatePoint, nullptr);
    // Behind the turret's resting aim (+z), so it must turn half round.
    StandingUnit* unit = PlaceUnit(4, 2, {0.05f, 0.0f, 0.0f});
    // The frame limit only keeps a turret that never lines up from looping forever; the assertion
    // after the loop reports that case.
    int frames = 0;
    bool fired = false;
    while (!fired && frames < 120) {
        tw->Frames(1);
        ++frames;
        // Measured after the frame, so it is the angle the tower had once it had turned. Checking
        // both branches pins the rule from both sides: under 3 degrees it must fire in that same
        // frame, and at 3 or more it must not.
        const float angle =
            TowerView::AngleBetween(tower->rotatePoint->rotation(), AimAt(*tower, unit->transform()->position()));
        fired = !shotRecorder.shots.empty();
        if (fired) {
            EXPECT_LT(angle, 3.0f) << "fired while off by " << angle << " degrees";
        } else {
            EXPECT_GE(angle, 3.0f) << "aimed but did not fire, frame " << frames;
        }
    }
    ASSERT_TRUE(fired);
    EXPECT_GT(frames, 2) << "a half turn takes a few frames";
    // The barrel points at the unit.
    Platform::Vector3 barrel = tower->shootingPoint->position() - tower->rotatePoint->position();
    Platform::Vector3 toUnit = unit->transform()->position() - tower->rotatePoint->position();
    barrel.y = toUnit.y = 0;
    EXPECT_NEAR(SignedAngle(toUnit, barrel), 0.0f, 3.0f);
}

TEST_F(ShootingFixture, ATowerWithoutAPivotFiresOnTheFirstFrame) {
    // The unit is behind the tower, where the turret in the test above needs several frames to
    // turn. With no pivot there is nothing to wait for.
    PlaceTower(4, 4);
    PlaceUnit(4, 2);
    tw->Frames(1);
    EXPECT_EQ(shotRecorder.shots.size(), 1u);
}

TEST_F(ShootingFixture, AnIdleTowerSwaysWithinItsOffsetAndStopsWhenATargetComes) {
    TowerView* tower = BuildFromTemplate(4, 4);
    // Taken before the first frame, because the sway moves the pivot from then on.
    const Platform::Quaternion rest = tower->rotatePoint->rotation();
    tw->Frames(1);
    EXPECT_TRUE(tower->IsIdleRotating());
    float widest = 0;
    for (int i = 0; i < 60 * 6; ++i) {
        tw->Frames(1);
        widest = std::max(widest, TowerView::AngleBetween(rest, tower->rotatePoint->rotation()));
    }
    // The upper bound allows only for rounding. The lower one allows half a degree, since a frame
    // need not land exactly on the turning point of the sway.
    EXPECT_LE(widest, tower->maxAngleOffset + 0.01f);
    EXPECT_GT(widest, tower->maxAngleOffset - 0.5f) << "the sway reaches its edges";
    PlaceUnit(4, 6);
    tw->Frames(1);
    EXPECT_FALSE(tower->IsIdleRotating());
}

TEST_F(ShootingFixture, AnIonBeamFiresOnlyOnceCharged) {
    // A rate of 10 makes the reload a tenth of a second, so the charge of about three seconds is
    // what holds the beam back: nothing at 2.9 seconds, one shot by 3.1 and a second by 6.1.
    MachineGunInfo().FireRate = 10;
    auto* tower = PlaceTower<IonBeamTowerView>(4, 4);
    PlaceUnit(4, 6);
    tw->Seconds(2.9);
    EXPECT_TRUE(shotRecorder.shots.empty());
    tw->Seconds(0.2);
    EXPECT_EQ(shotRecorder.shots.size(), 1u);
    EXPECT_LT(tower->CurrentCharge(), 0.2f) << "the charge starts over";
    tw->Seconds(3.0);
    EXPECT_EQ(shotRecorder.shots.size(), 2u);
}

TEST_F(ShootingFixture, AnOverheatingTowerStopsAtItsLimitAndCoolsDown) {
    MachineGunInfo().FireRate = 60;
    auto* tower = PlaceTower<OverHeatTowerView>(4, 4);
    PlaceUnit(4, 6);
    size_t shots = 0;
    bool refused = false;
    for (int frame = 0; frame < 180; ++frame) {
        // Read before the frame, because firing raises the heat. The reading afterwards would
        // blame a shot for the heat it caused itself.
        const float heat = tower->HeatLevel();
        tw->Frames(1);
        const bool fired = shotRecorder.shots.size() > shots;
        shots = shotRecorder.shots.size();
        if (heat >= tower->overheatLimit) {
            EXPECT_FALSE(fired) << "frame " << frame;
        }
        refused = refused || !fired;
        EXPECT_GE(tower->HeatLevel(), 0.0f);
    }
    // Proves that the tower was held back in at least one frame; without it the check inside the
    // loop could pass without ever being reached.
    EXPECT_TRUE(refused);
    // Five shots of budget, then as fast as two units of heat a second allow.
    EXPECT_NEAR(static_cast<double>(shots), 5.0 + 2.0 * 3.0, 2.0);
}

TEST_F(ShootingFixture, DyingRemovesTheTowerOnceAndLeavesWhateverNowStandsOnTheCell) {
    DestroyedRecorder destroyed;
    Get<OnTowerDestroyedSignal>()->AddListener(&destroyed, &DestroyedRecorder::OnDestroyed);
    TowerView* tower = PlaceTower(4, 4);
    tower->Die();
    EXPECT_TRUE(tower->IsDead());
    EXPECT_FALSE(Cell(4, 4)->HasBuildedTower());
    EXPECT_TRUE(Get<TowersManager>()->Towers.empty());
    EXPECT_TRUE(tw->Logged("Haptics: HeavyImpact"));
    // Another tower now stands on the cell; the old one's second death must not touch it.
    TowerView* product = PlaceTower(4, 4);
    // The second death must change nothing: the cell keeps its new tower and the signal has been
    // sent once. The check is repeated a frame later to cover anything the death leaves for the
    // next update.
    tower->Die();
    EXPECT_EQ(Cell(4, 4)->CurrentTower(), product);
    EXPECT_EQ(destroyed.towers, std::vector<TowerView*>{tower});
    tw->Frames(1);
    EXPECT_EQ(Cell(4, 4)->CurrentTower(), product);
    Get<OnTowerDestroyedSignal>()->RemoveListener(&destroyed, &DestroyedRecorder::OnDestroyed);
}

TEST_F(ShootingFixture, ATemplateTowerPlaysItsDeathShakesTheCameraAndGoesASecondLater) {
    ShakeRecorder shakes;
    Get<ShakeCameraSignal>()->AddListener(&shakes, &ShakeRecorder::OnShake);
    TowerView* tower = BuildFromTemplate(4, 4);
    // The id is kept because the pointer must not be used once the object is gone; looking up the
    // id tells whether it still exists.
    const int id = tower->gameObject()->GetInstanceID();
    tower->Die();
    // The animator may have taken up the trigger already, in which case it is no longer set but
    // the state is Death. Either one shows that the clip was started.
    EXPECT_TRUE(tower->towerAnim->IsTriggerSet(TowerView::DeathTrigger) || tower->towerAnim->IsInState("Death"));
    EXPECT_EQ(shakes.shakes, std::vector<ShakeType>{ShakeType::TowerDestroyed});
    // The checks at 0.9 and 1.1 seconds enclose the one-second delay without depending on the
    // exact frame.
    tw->Seconds(0.9);
    EXPECT_NE(tw->world.FindObject(id), nullptr);
    tw->Seconds(0.2);
    EXPECT_EQ(tw->world.FindObject(id), nullptr);
    Get<ShakeCameraSignal>()->RemoveListener(&shakes, &ShakeRecorder::OnShake);
}

TEST_F(ShootingFixture, EveryKindHasATemplateThatBuildsItsTower) {
    for (TowerType type : AllTowerTypes) {
        if (type == TowerType::BaseNOTUSETHIS) {
            EXPECT_EQ(TowerTemplates::Get(type), nullptr);
            continue;
        }
        // The cast gives null both for a missing template and for one that is not a TowerPrefab,
        // so the assertion after it covers the two cases.
        auto prefab = std::dynamic_pointer_cast<TowerPrefab>(TowerTemplates::Get(type));
        ASSERT_NE(prefab, nullptr) << ToString(type);
        EXPECT_EQ(prefab->towerType, type);
        Platform::GameObject* go = prefab->Instantiate(Cell(8, 8)->towerContainer);
        auto* tower = go->GetComponent<TowerView>();
        ASSERT_NE(tower, nullptr) << ToString(type);
        EXPECT_EQ(tower->towerType, type);
        EXPECT_NE(tower->rotatePoint, nullptr);
        EXPECT_NE(tower->shootingPoint, nullptr);
        EXPECT_NE(tower->towerAnim, nullptr);
        // Comparing two truths checks both directions: the ion beam must have its special view,
        // and no other kind may have it. The next line does the same for overheating.
        EXPECT_EQ(type == TowerType::IonBeam, dynamic_cast<IonBeamTowerView*>(tower) != nullptr);
        EXPECT_EQ(type == TowerType::Overheat, dynamic_cast<OverHeatTowerView*>(tower) != nullptr);
        // Each tower is built in the same cell's container, so it is destroyed before the next one
        // comes.
        Platform::Destroy(go);
    }
    // A fixed number, so adding a kind of tower with a template means changing it here.
    EXPECT_EQ(TowerTemplates::All().size(), 18u);
    EXPECT_TRUE(TowerTemplates::Controller()->Validate().empty()) << TowerTemplates::Controller()->Validate();
}
