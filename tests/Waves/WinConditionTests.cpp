#include <gtest/gtest.h>

#include "Barracks/BarrackFixture.h"

using namespace BarrackTesting;

namespace {
std::string BarrackAndPortal() {
    return RectangleMap(3, 10, 1, {{0, 9, "EnemyHex", "EnemyBarack"}, {2, 9, "Challenge", "Challenge"}});
}
}  // namespace

class WinCondition : public BarrackFixture {
protected:
    void SpawnFreeUnit(int col, int row) {
        const std::vector<FieldHex*> path =
            Get<PathfindingManager>()->FindPath(Cell(col, row), hexManager->PlayerBaseHex);
        Get<SpawnEnemySignal>()->Dispatch(UnitType::Normal, path, 1.0f, nullptr);
    }
    void Destroy(EnemyBarracksView* barrack) { barrack->TakeDamage(1e6f); }
};

// The win is announced 1.5 s of game time after the last regular barrack falls; the pause holds
// the wait.
TEST_F(WinCondition, TheWinComesOneAndAHalfSecondsAfterTheLastBarrackFalls) {
    LoadLevel(CorridorWithBarrack(), {ScriptJson({})});
    const float fallen = Now();
    Destroy(barracks[0]);
    EXPECT_TRUE(enemies->IsWinPending());
    Run(1.0f);
    Platform::Time::SetTimeScale(0.0f);
    Run(3.0f);
    EXPECT_EQ(wins, 0) << "paused";
    Platform::Time::SetTimeScale(1.0f);
    Run(0.5f - Step);
    EXPECT_EQ(wins, 0);
    Run(Step);
    ASSERT_EQ(wins, 1);
    EXPECT_FALSE(enemies->IsWinPending());
    EXPECT_GT(winTimes[0] - fallen, 1.5f - Step / 2);
}

// A unit spawned by a cell holds the win; its death announces that no free unit is left, and the
// win follows 1.5 s later.
TEST_F(WinCondition, AFreeUnitHoldsTheWinUntilItDies) {
    AddSpawner();
    LoadLevel(CorridorWithBarrack(), {ScriptJson({})});
    SpawnFreeUnit(0, 5);
    Destroy(barracks[0]);
    Run(3.0f);
    EXPECT_EQ(wins, 0);
    EXPECT_FALSE(enemies->IsWinPending());
    Kill(enemies->AttackingUnits[0]);
    ASSERT_EQ(allFreeUnitsKilled, 1);
    EXPECT_TRUE(enemies->IsWinPending());
    ASSERT_TRUE(RunUntil([&] { return wins > 0; }, 3.0f));
    EXPECT_NEAR(winTimes[0] - allFreeUnitsKilledTime, 1.5f, Step / 2);
}

// Units of the fallen barrack still walking do not prevent the win.
TEST_F(WinCondition, BarrackUnitsStillWalkingDoNotHoldTheWin) {
    AddSpawner();
    LoadLevel(CorridorWithBarrack(), {ScriptJson({{{"Normal", 0, 8, 2}}})});
    StartWave();
    Run(0.5f);
    ASSERT_EQ(enemies->AttackingUnits.size(), 2u);
    Destroy(barracks[0]);
    Run(1.5f);
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(enemies->AttackingUnits.size(), 2u);
}

// A portal never bought does not hold the win; one that is spawning does, until its challenge is
// complete.
TEST_F(WinCondition, APortalHoldsTheWinOnlyWhileItSpawns) {
    LoadLevel(BarrackAndPortal(), {ScriptJson({}), ScriptJson({{{"Normal", 0, 1, 2}}})});
    Cell(2, 9)->SetPurchased();
    ASSERT_TRUE(barracks[1]->IsCurrentlySpawningWave);
    Destroy(barracks[0]);
    Run(2.25f);
    EXPECT_EQ(wins, 0) << "the portal was spawning when the barrack fell";
    EXPECT_FALSE(barracks[1]->IsCurrentlySpawningWave);
    // Its challenge completes with its last unit (no spawner here: the deaths are told directly).
    barracks[1]->ProcessUnitDeath();
    barracks[1]->ProcessUnitDeath();
    Get<OnChallengeWaveCompletedSignal>()->Dispatch(barracks[1]);
    Run(1.5f);
    EXPECT_EQ(wins, 1);
}

TEST_F(WinCondition, APortalNeverBoughtDoesNotHoldTheWin) {
    LoadLevel(BarrackAndPortal(), {ScriptJson({}), ScriptJson({{{"Normal", 0, 1, 2}}})});
    Destroy(barracks[0]);
    Run(1.5f);
    EXPECT_EQ(wins, 1);
}

TEST_F(WinCondition, ALevelLeftBeforeTheWaitEndsIsNotWon) {
    LoadLevel(CorridorWithBarrack(), {ScriptJson({})});
    Destroy(barracks[0]);
    Run(1.0f);
    enemies->Reset();  // the game scene loads again
    Run(1.0f);
    EXPECT_EQ(wins, 0);
}
