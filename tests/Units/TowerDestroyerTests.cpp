/*
 * Checks the attack of a unit that stops beside a tower, aims and brings it down. The fixture
 * loads a straight corridor with tower cells along one side, so the route is fixed and a test
 * chooses where towers stand. An attack goes in steps: the unit claims a tower in the manager's
 * list, a countdown runs, the aim marker fires, the tower falls, and after a pause the unit walks
 * on. Tests run frames up to one of these steps, then let the attack finish or disturb it with a
 * death, a merge or a stun.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Managers/TowersManager.h"
#include "Prefabs/OffscreenIndicatorPrefab.h"
#include "TowerDestroyingIndicatorsPool.h"
#include "UnitFixture.h"
#include "Views/TowersAndBullets/TowerView.h"
#include "Views/UI/TowerDestroyingOffscreenIndicatorView.h"

using namespace Hexhold;
using namespace UnitTesting;

namespace {

// A corridor up column 0 from the base at row 0 to a barrack at row 9, with a column of cells
// beside it where towers stand. The cell (0, r) touches (1, r - 1) and (1, r).
const char* SideTowersMap() {
    // Column 1 has no cell at row 0, and the corridor itself stays free of towers, so the
    // barrack's path remains the ten cells of column 0.
    return R"({
  "cells": [
    {"col": 0, "row": 0}, {"col": 0, "row": 1}, {"col": 0, "row": 2}, {"col": 0, "row": 3}, {"col": 0, "row": 4},
    {"col": 0, "row": 5}, {"col": 0, "row": 6}, {"col": 0, "row": 7}, {"col": 0, "row": 8},
    {"col": 0, "row": 9, "kind": "EnemyHex"},
    {"col": 1, "row": 1}, {"col": 1, "row": 2}, {"col": 1, "row": 3}, {"col": 1, "row": 4}, {"col": 1, "row": 5},
    {"col": 1, "row": 6}, {"col": 1, "row": 7}, {"col": 1, "row": 8}, {"col": 1, "row": 9}
  ],
  "base": {"col": 0, "row": 0},
  "barracks": [{"col": 0, "row": 9, "barrack_type": "EnemyBarack", "wave_script": "Waves/EnemyBarack"}]
})";
}

// Only compares addresses, so it may be asked about a tower that is already gone, as the first
// test does after the strike.
bool Claimed(TowersManager* towers, TowerView* tower) {
    const auto& list = towers->TowersTargettedForDestroy;
    return std::find(list.begin(), list.end(), tower) != list.end();
}

// A tower without an animator is destroyed at the end of the frame it dies in: a tower that may
// have fallen is found by id, never reached through its pointer.
bool Standing(TowersManager* towers, TowerView* tower) {
    // The order matters: IsDead is read only from a tower still found in the manager's list, so a
    // tower that has left it gives false without being touched.
    return std::find(towers->Towers.begin(), towers->Towers.end(), tower) != towers->Towers.end() && !tower->IsDead();
}

}  // namespace

class DestroyerFixture : public UnitFixture {
protected:
    // The path is asserted because Destroyer hands its units the same column of cells. The time to
    // destroy is fixed at 5 seconds here, before a unit is spawned, so the waits in the tests
    // don't hang on the balance configuration.
    void SetUp() override {
        UnitFixture::SetUp();
        LoadMap(SideTowersMap());
        barrack = Barrack();
        ASSERT_NE(barrack, nullptr);
        ASSERT_EQ(barrack->PathToPlayerBase, Column(9, 0));
        towers = Get<TowersManager>();
        config->balanceConfig.TimeToDestroyTower = 5.0f;
    }

    // A tower at row 5 stands on (1, 5) and touches (0, 5) and (0, 6), so a unit coming down the
    // corridor meets it first from (0, 6).
    TowerView* TowerBeside(int row) { return BuildTower(1, row, 1); }

    // A null origin is replaced by the map's barrack, so this helper can't make a free destroyer;
    // the test that needs one calls Spawn itself.
    TowerDestroyingUnitView* Destroyer(float speed = 3.0f, EnemyBarracksView* origin = nullptr) {
        return Spawn<TowerDestroyingUnitView>(Stats(UnitType::TowerDestroyer, 40, speed), Column(9, 0),
                                              origin != nullptr ? origin : barrack);
    }

    EnemyBarracksView* barrack = nullptr;
    TowersManager* towers = nullptr;
};

// Follows one whole attack. The countdown starts at 5 seconds less the length of the aim clips,
// and the strike comes when those clips have run, so the tower falls about 5 seconds after it was
// claimed.
TEST_F(DestroyerFixture, ADestroyerStopsBesideTheFirstTowerAimsAndDestroysIt) {
    TowerView* tower = TowerBeside(5);
    TowerDestroyingUnitView* unit = Destroyer();
    ASSERT_TRUE(RunUntil([&] { return unit->DestroyingTowerView() != nullptr; }, 3.0));
    EXPECT_EQ(unit->DestroyingTowerView(), tower);
    EXPECT_TRUE(Claimed(towers, tower));
    EXPECT_FLOAT_EQ(AnimatorSpeed(unit), 0.0f);
    // Near rather than equal, since part of the countdown may already have run in the frame that
    // ended the wait.
    EXPECT_NEAR(unit->TimeToCallDestroyingTower(), 5.0f - TowerDestroyingUnitView::AimClipsDuration, 0.02f);
    FieldHex* standing = unit->CurrentFieldHex();
    EXPECT_NE(std::find(unit->HexesToCheckForTower().begin(), unit->HexesToCheckForTower().end(), Cell(1, 5)),
              unit->HexesToCheckForTower().end());

    // It stands and turns to face the tower (its +z pointing away from it).
    const Platform::Vector3 held = Position(unit);
    tw->Seconds(1.0);
    EXPECT_EQ(Position(unit), held);
    // Flattened to the ground, because only the turn about the vertical matters. A dot product
    // above 0.999 allows an error of less than 3 degrees.
    Platform::Vector3 away = held - tower->transform()->position();
    away.y = 0;
    EXPECT_GT(glm::dot(unit->transform()->forward(), glm::normalize(away)), 0.999f);

    // The aim countdown runs out, the marker fires, the body attacks, the tower falls.
    ASSERT_TRUE(RunUntil([&] { return unit->CalledDestroyingAnim(); }, 1.5));
    EXPECT_EQ(CountTrigger(unit->aimSpriteAnimator, TowerDestroyingUnitView::FireTrigger), 1);
    EXPECT_TRUE(Standing(towers, tower));
    // Taken while the tower still lives, because its pointer must not be followed once it falls.
    const int towerId = tower->GetInstanceID();
    ASSERT_TRUE(RunUntil([&] { return towers->FindLiveTower(towerId) == nullptr; },
                         TowerDestroyingUnitView::AimClipsDuration + 0.2));
    EXPECT_EQ(CountTrigger(unit->animator, TowerDestroyingUnitView::AttackTrigger), 1);
    EXPECT_FALSE(Cell(1, 5)->HasBuildedTower());
    EXPECT_TRUE(unit->shootFX->activeSelf());
    EXPECT_EQ(unit->CurrentFieldHex(), standing);
    EXPECT_FALSE(unit->TowerDestroyed()) << "it waits a moment before walking on";

    // The pause plus a small margin, so the claim is released and the walk clip is running again
    // when they are checked.
    tw->Seconds(TowerDestroyingUnitView::AfterDestroyingPause + 0.05);
    EXPECT_TRUE(unit->TowerDestroyed());
    EXPECT_EQ(unit->DestroyingTowerView(), nullptr);
    EXPECT_FALSE(Claimed(towers, tower));
    EXPECT_FLOAT_EQ(AnimatorSpeed(unit), 1.0f);
    tw->Seconds(0.3);
    EXPECT_LT(Position(unit).z, held.z) << "it walks on";
}

TEST_F(DestroyerFixture, ADestroyerDestroysOneTowerInItsLife) {
    // Only the id is kept for the tower that will fall; the second one survives, so its pointer
    // stays usable.
    const int first = TowerBeside(6)->GetInstanceID();
    TowerView* second = TowerBeside(3);
    TowerDestroyingUnitView* unit = Destroyer();
    ASSERT_TRUE(RunUntil([&] { return unit->TowerDestroyed(); }, 10.0));
    EXPECT_EQ(towers->FindLiveTower(first), nullptr);
    EXPECT_FALSE(Cell(1, 6)->HasBuildedTower());
    // Reaching the base ends the unit's life, so dying here means it passed the second tower at
    // row 3 without stopping again.
    ASSERT_TRUE(RunUntil([&] { return unit->IsDying(); }, 6.0)) << "it walks on to the base";
    EXPECT_TRUE(Standing(towers, second));
    EXPECT_FALSE(Claimed(towers, second));
}

TEST_F(DestroyerFixture, TwoDestroyersPassingOneTowerOnlyTheFirstTakesIt) {
    TowerView* tower = TowerBeside(5);
    TowerDestroyingUnitView* first = Destroyer(3.0f);
    // With equal speeds this head start keeps the first unit in front, so it is the one that
    // reaches the tower's neighbours first.
    tw->Seconds(0.2);
    TowerDestroyingUnitView* second = Destroyer(3.0f);
    ASSERT_TRUE(RunUntil([&] { return first->DestroyingTowerView() != nullptr; }, 3.0));
    EXPECT_EQ(first->DestroyingTowerView(), tower);
    // The second walks past the tower without stopping.
    ASSERT_TRUE(RunUntil([&] { return Position(second).z < 3.0f; }, 3.0));
    EXPECT_EQ(second->DestroyingTowerView(), nullptr);
    EXPECT_FALSE(second->TowerDestroyed());
    EXPECT_EQ(std::count(towers->TowersTargettedForDestroy.begin(), towers->TowersTargettedForDestroy.end(), tower), 1);
    // The pointer is still good here: the wait above lasts at most 3 seconds, and the tower falls
    // about 5 seconds after it was claimed.
    const int towerId = tower->GetInstanceID();
    ASSERT_TRUE(RunUntil([&] { return towers->FindLiveTower(towerId) == nullptr; }, 6.0));
    // A destroyer goes on aiming through the pause after its strike, so in this frame the flag
    // tells which of the two made it.
    EXPECT_TRUE(first->IsAiming()) << "the first destroyed it";
    EXPECT_FALSE(second->IsAiming());
}

TEST_F(DestroyerFixture, ADestroyerKilledWhileAimingLeavesTheTowerStanding) {
    TowerView* tower = TowerBeside(5);
    TowerDestroyingUnitView* unit = Destroyer();
    DeathRecorder deaths;
    deaths.Watch(unit);
    ASSERT_TRUE(RunUntil([&] { return unit->DestroyingTowerView() != nullptr; }, 3.0));
    // Killed once the aim marker has fired: even the clips already running bring nothing down.
    ASSERT_TRUE(RunUntil([&] { return unit->CalledDestroyingAnim(); }, 3.0));
    tw->Seconds(1.0);
    unit->ApplyDamage(1000);
    EXPECT_TRUE(unit->IsDying());
    EXPECT_EQ(unit->DestroyingTowerView(), nullptr);
    EXPECT_FALSE(Claimed(towers, tower));
    EXPECT_FALSE(unit->shootFX->activeSelf());
    // Longer than what was left of the attack, so a strike still pending after the death would
    // show.
    tw->Seconds(5.0);
    EXPECT_TRUE(Standing(towers, tower));
    EXPECT_TRUE(Cell(1, 5)->HasBuildedTower());
    EXPECT_EQ(deaths.deaths.size(), 1u);

    // The tower is free for the next destroyer.
    TowerDestroyingUnitView* next = Destroyer();
    // This works only if the death released the claim, since a claimed tower is passed by.
    ASSERT_TRUE(RunUntil([&] { return next->DestroyingTowerView() != nullptr; }, 3.0));
    EXPECT_EQ(next->DestroyingTowerView(), tower);
}

TEST_F(DestroyerFixture, ATowerMergedAwayBeforeTheStrikeTakesNothingElseWithIt) {
    TowerView* tower = TowerBeside(5);
    TowerDestroyingUnitView* unit = Destroyer();
    ASSERT_TRUE(RunUntil([&] { return unit->DestroyingTowerView() != nullptr; }, 3.0));
    tw->Seconds(1.0);
    // The merge: the claimed tower dies and the product is built on its cell.
    tower->Die();
    TowerView* product = BuildTower(1, 5, 1);
    // Gives the dead tower time to be removed, so the unit has to notice that its target is gone.
    tw->Frames(2);
    EXPECT_EQ(unit->DestroyingTowerView(), nullptr) << "the gone tower is not reached again";
    EXPECT_TRUE(unit->IsAiming()) << "the unit finishes its aim";
    const Platform::Vector3 held = Position(unit);
    // The flag turns true although the strike hit nothing: it marks the attack as over. That uses
    // up the unit's one attack, which is why it later passes the product.
    ASSERT_TRUE(RunUntil([&] { return unit->TowerDestroyed(); }, 6.0));
    EXPECT_EQ(Position(unit), held);
    EXPECT_TRUE(Standing(towers, product)) << "the strike spares the tower now standing there";
    EXPECT_FALSE(Claimed(towers, product));
    // It walks on past the product without taking it.
    ASSERT_TRUE(RunUntil([&] { return Position(unit).z < 3.0f; }, 3.0));
    EXPECT_TRUE(Standing(towers, product));
    EXPECT_FALSE(unit->IsAiming());
}

TEST_F(DestroyerFixture, ADestroyerLooksForNoTowerOnItsBarracksCell) {
    TowerView* tower = TowerBeside(8);
    // Slow enough to be still on the barrack's cell after two frames. The tower at (1, 8) touches
    // that cell, (0, 9), so only the rule about the barrack's cell keeps it from being claimed
    // there.
    TowerDestroyingUnitView* unit = Destroyer(0.5f);
    tw->Frames(2);
    EXPECT_EQ(unit->CurrentFieldHex(), Cell(0, 9));
    EXPECT_EQ(unit->DestroyingTowerView(), nullptr) << "the tower beside the barrack is not sought from its cell";
    // From row 8 the tower at (1, 8) is a neighbour too.
    ASSERT_TRUE(RunUntil([&] { return unit->CurrentFieldHex() == Cell(0, 8); }, 3.0));
    tw->Frames(1);
    EXPECT_EQ(unit->DestroyingTowerView(), tower);
}

TEST_F(DestroyerFixture, AFreeDestroyerWalksLikeAnyOtherUnit) {
    TowerView* tower = TowerBeside(5);
    // Without an origin the unit is free. It starts at row 8, off the barrack's cell, so the rule
    // about that cell is not what makes it pass the tower.
    auto* unit = Spawn<TowerDestroyingUnitView>(Stats(UnitType::TowerDestroyer, 40, 3.0f), Column(8, 0));
    ASSERT_TRUE(RunUntil([&] { return unit->IsDying(); }, 5.0));
    EXPECT_EQ(unit->DestroyingTowerView(), nullptr);
    EXPECT_TRUE(Standing(towers, tower));
}

TEST_F(DestroyerFixture, AStunPausesTheAimCountdown) {
    TowerBeside(5);
    auto stun = std::make_shared<StunChanceInfo>();
    // A certain stun of one second: after 0.9 seconds the countdown must not have moved, and 0.5
    // seconds later the stun has been over for about 0.4, so it must have.
    stun->Percent = 100;
    stun->Time = 1.0f;
    skills->PlayerAcquiredSkills.push_back(stun);
    TowerDestroyingUnitView* unit = Destroyer();
    ASSERT_TRUE(RunUntil([&] { return unit->DestroyingTowerView() != nullptr; }, 3.0));
    const float left = unit->TimeToCallDestroyingTower();
    // One damage of the unit's 40 HP sets off the stun without killing it.
    unit->ApplyDamage(1);
    tw->Seconds(0.9);
    EXPECT_FLOAT_EQ(unit->TimeToCallDestroyingTower(), left);
    tw->Seconds(0.5);
    EXPECT_LT(unit->TimeToCallDestroyingTower(), left);
    EXPECT_FLOAT_EQ(AnimatorSpeed(unit), 0.0f) << "a stun while aiming does not start the walk clip";
}

// A tower under attack takes an indicator from the level's pool; it goes back when the attack ends,
// a while after the tower fell, or soon after its destroyer died.
TEST_F(DestroyerFixture, ATowerUnderAttackTakesAnIndicatorAndGivesItBackWhenTheAttackEnds) {
    auto* pool =
        Platform::GameObject::Create("TowerDestroyingIndicatorsPool")->AddComponent<TowerDestroyingIndicatorsPool>();
    // Set before a destroyer exists, so the pool has something to copy when the first attack asks
    // for an indicator.
    pool->prefab = OffscreenIndicatorPrefab::Template();
    TowerView* first = TowerBeside(6);
    TowerView* second = TowerBeside(3);
    const int firstId = first->GetInstanceID();
    TowerDestroyingUnitView* unit = Destroyer();
    ASSERT_TRUE(RunUntil([&] { return unit->DestroyingTowerView() == first; }, 3.0));
    ASSERT_EQ(pool->AllIndicators->CountActive(), 1);
    ASSERT_TRUE(RunUntil([&] { return towers->FindLiveTower(firstId) == nullptr; }, 8.0));
    // Looks 0.2 seconds before the lingering time ends and, after 0.4 more, 0.2 seconds past it,
    // so the indicator may leave neither early nor late.
    tw->Seconds(TowerDestroyingOffscreenIndicatorView::towerDestroyingTime - 0.2);
    EXPECT_EQ(pool->AllIndicators->CountActive(), 1) << "it lingers where the tower fell";
    tw->Seconds(0.4);
    EXPECT_EQ(pool->AllIndicators->CountActive(), 0);

    // The first unit has had its one attack, so the tower at row 3 is left for this one.
    TowerDestroyingUnitView* next = Destroyer();
    ASSERT_TRUE(RunUntil([&] { return next->DestroyingTowerView() == second; }, 6.0));
    EXPECT_EQ(pool->AllIndicators->CountActive(), 1);
    EXPECT_EQ(pool->AllIndicators->CountAll(), 1) << "the indicator given back is used again";
    next->ApplyDamage(1000);
    tw->Seconds(TowerDestroyingOffscreenIndicatorView::waitBeforeHide + 0.1);
    EXPECT_EQ(pool->AllIndicators->CountActive(), 0);
}
