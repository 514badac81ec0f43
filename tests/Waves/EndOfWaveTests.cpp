/*
 * Checks when a wave counts as ended and which number comes next. The tests load two barracks with
 * their own scripts and either play a wave or call the end-of-wave check directly, then read the
 * current wave and the fixture's count of ended waves. While a barrack takes part the number moves
 * on by one; when none does, it jumps to the earliest start. The origin of a unit decides whether
 * its life matters to a wave: units of no barrack and units of a portal do not count for the
 * regular one.
 */
#include <gtest/gtest.h>

#include "Barracks/BarrackFixture.h"
#include "Managers/TutorManager.h"
#include "Views/UI/WaveTimerView.h"

using namespace BarrackTesting;

namespace {
// Two barracks on row 9 of a map 3 columns wide, at columns 0 and 2. Passing "Challenge" changes
// both the cell's kind and what stands on it, which makes the second one a portal; anything else
// is placed on an ordinary enemy cell.
std::string TwoBarracks(const std::string& second = "EnemyBarack") {
    const std::string kind = second == "Challenge" ? "Challenge" : "EnemyHex";
    return RectangleMap(3, 10, 1, {{0, 9, "EnemyHex", "EnemyBarack"}, {2, 9, kind, second}});
}
}  // namespace

// Adds a way to send out a unit with a null origin, which the wave logic cannot assign to any
// barrack.
class EndOfWave : public BarrackFixture {
protected:
    // A unit of no barrack, as a cell skill spawns one.
    void SpawnFreeUnit(int col, int row) {
        const std::vector<FieldHex*> path =
            Get<PathfindingManager>()->FindPath(Cell(col, row), hexManager->PlayerBaseHex);
        Get<SpawnEnemySignal>()->Dispatch(UnitType::Normal, path, 1.0f, nullptr);
    }
};

// With barracks starting at waves 0 and 3, wave 0 ends with CurrentWave 1; destroying the first
// barrack with none of its units alive ends a "wave" at once, skipping the quiet waves 1 and 2,
// and the countdown starts again with the delay of wave 3.
TEST_F(EndOfWave, QuietWavesBeforeTheNextBarrackWakesAreSkipped) {
    // The delays are indexed by wave number and all differ, so the time left tells which wave's
    // countdown is running: 101 for wave 1, 103 for wave 3.
    config->levelsConfig.Levels[0].DelayToStartWave = {100, 101, 102, 103, 104};
    LoadLevel(TwoBarracks(), {ScriptJson({{{"Normal", 0, 8, 1}}}, 0, 0, 10), ScriptJson({{{"Normal", 0, 8, 1}}}, 3)});
    Platform::GameObject* timerObject = Platform::GameObject::Create("WaveTimer");
    auto* timer = timerObject->AddComponent<WaveTimerView>();
    timer->timerObject = Platform::GameObject::Create("TimerText", timerObject->transform());
    // One step lets the new timer start up before the wave is begun.
    tw->world.Step(Step);
    EXPECT_TRUE(timer->IsCounting());

    StartWave();
    ASSERT_TRUE(RunUntil([&] { return wavesEnded == 1; }, 5.0f));
    EXPECT_EQ(waves->CurrentWave(), 1) << "the first barrack takes part";
    EXPECT_FALSE(waves->IsWaveCurrentlyGoing());
    EXPECT_FLOAT_EQ(timer->TimeLeft(), 101.0f);

    // No wave is running here. With the first barrack gone, only the one starting at 3 is left, so
    // the number goes from 1 straight to 3.
    barracks[0]->TakeDamage(100);
    EXPECT_EQ(wavesEnded, 2) << "a barrack destroyed between waves ends a wave too";
    EXPECT_EQ(waves->CurrentWave(), 3);
    EXPECT_FLOAT_EQ(timer->TimeLeft(), 103.0f) << "the countdown of wave 3";
    EXPECT_TRUE(tw->Logged("Wave 1 ended; next wave 3"));
}

// The second barrack sleeps until wave 3, yet the number must not jump there, because the first
// one still takes part in wave 1.
TEST_F(EndOfWave, AfterWaveZeroTheNumberMovesOnByOneWhileABarrackTakesPart) {
    LoadLevel(TwoBarracks(), {ScriptJson({{{"Normal", 0, 8, 1}}}), ScriptJson({{{"Normal", 0, 8, 1}}}, 3)});
    StartWave();
    ASSERT_TRUE(RunUntil([&] { return wavesEnded == 1; }, 5.0f));
    EXPECT_EQ(waves->CurrentWave(), 1);
}

// The starts are 5 and 2, so the number goes from 0 to the smaller, 2. No wave was begun; the
// direct check still counts as one end.
TEST_F(EndOfWave, WithEveryBarrackAsleepTheNumberJumpsToTheEarliestStart) {
    LoadLevel(TwoBarracks(), {ScriptJson({}, 5), ScriptJson({}, 2)});
    waves->CheckForEndOfWave();
    EXPECT_EQ(waves->CurrentWave(), 2);
    EXPECT_EQ(wavesEnded, 1);
}

// A barrack's units hold its wave open; units of no barrack do not.
TEST_F(EndOfWave, FreeUnitsDoNotHoldAWaveOpen) {
    AddSpawner();
    LoadLevel(TwoBarracks(), {ScriptJson({{{"Normal", 0, 8, 1}}}), ScriptJson({}, 9)});
    StartWave();
    SpawnFreeUnit(1, 5);
    Run(0.25f);
    ASSERT_EQ(enemies->AttackingUnits.size(), 2u);
    EXPECT_EQ(wavesEnded, 0) << "the barrack's unit is alive";
    // The barrack's unit came first and so has index 0; the null origin checked at the end
    // confirms that the free unit is the one left. The wave ends within the kill itself, with no
    // frame in between.
    Kill(enemies->AttackingUnits[0]);
    EXPECT_EQ(wavesEnded, 1);
    ASSERT_EQ(enemies->AttackingUnits.size(), 1u);
    EXPECT_EQ(enemies->AttackingUnits[0]->Origin(), nullptr);
}

TEST_F(EndOfWave, APortalsUnitsNeverEndARegularWave) {
    AddSpawner();
    LoadLevel(TwoBarracks("Challenge"), {ScriptJson({{{"Normal", 0, 1, 3}}}), ScriptJson({{{"Speedling", 0, 8, 2}}})});
    StartWave();
    // Purchasing the portal's cell is what sets its units off, apart from the regular wave already
    // running.
    Cell(2, 9)->SetPurchased();
    Run(0.5f);
    int portalUnits = 0;
    for (AttackingUnitView* unit : enemies->AttackingUnits) portalUnits += unit->Origin() == barracks[1] ? 1 : 0;
    ASSERT_EQ(portalUnits, 2);
    // Iterates over a copy, because each kill removes a unit from the living list and would
    // invalidate the loop.
    for (AttackingUnitView* unit : std::vector<AttackingUnitView*>(enemies->AttackingUnits))
        if (unit->Origin() == barracks[1]) Kill(unit);
    EXPECT_EQ(challengesCompleted, 1);
    EXPECT_EQ(wavesEnded, 0) << "the regular barrack is still spawning";
}

TEST_F(EndOfWave, InTheTutorialTheEndOfAWaveCompletesStageFour) {
    LoadLevel(TwoBarracks(), {ScriptJson({}), ScriptJson({})});
    std::vector<int> completed;
    Get<TutorialStageCompletedSignal>()->AddListener(this, [&](int stage) { completed.push_back(stage); });
    TutorManager* tutor = Get<TutorManager>();
    // The tutorial state is set by hand: only the stage number differs between the two checks, so
    // it alone explains the different outcome.
    progress->MaxPassedActualLevelNum = 0;
    tutor->CurrentStageInfo.TutorType = TutorStageInfo::Type::Main;
    tutor->CurrentStageInfo.StageNum = 3;
    waves->CheckForEndOfWave();
    EXPECT_TRUE(completed.empty()) << "only stage 4 is completed by a wave";
    tutor->CurrentStageInfo.StageNum = 4;
    waves->CheckForEndOfWave();
    EXPECT_EQ(completed, std::vector<int>{4});
    // The listener refers to a local vector, so it has to be removed before the test returns.
    Get<TutorialStageCompletedSignal>()->RemoveAllListeners(this);
}
