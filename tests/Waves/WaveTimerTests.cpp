/*
 * Follows the wave timer from countdown to wave start, with no map and no real waves. Each test
 * lists its barracks in the enemy manager, adds the timer and runs one frame, in which the timer
 * decides whether to count. After that, large steps move game time, while hand-sent signals play
 * the end of a wave, the death of a barrack or a tutorial stage. The fixture's wave counter shows
 * whether and when the timer started a wave.
 */
#include <gtest/gtest.h>

#include "Waves/WaveFixture.h"

using namespace Hexhold;
using WaveTesting::WaveFixture;

// The text shows the whole seconds left, rounded up, and the wave starts once none are left.
TEST(WaveTimer, CountsDownInWholeSecondsThenStartsTheWave) {
    WaveFixture f({5});
    f.AddBarrack(BarrackType::EnemyBarack);
    WaveTimerView* timer = f.AddTimer();
    // The frame that starts the countdown takes nothing off it: the steps after it add up to
    // exactly 5 s (0.8 + 0.2 + 3.5 + 0.5) before the wave comes.
    f.Step(TestWorld::Step);  // the timer starts its first countdown
    EXPECT_TRUE(timer->IsCounting());
    EXPECT_TRUE(timer->IsTimerShown());
    EXPECT_TRUE(timer->timerObject->activeSelf());
    EXPECT_EQ(timer->timerText, "5s");

    f.Step(0.8f);  // 4.2 s left
    EXPECT_EQ(timer->timerText, "5s");
    f.Step(0.2f);
    EXPECT_EQ(timer->timerText, "4s");
    // 0.5 s is left, which rounds up to 1, so the text does not show zero while the wave is still
    // to come.
    f.Step(3.5f);
    EXPECT_EQ(timer->timerText, "1s");
    EXPECT_EQ(f.starts.Count(), 0);

    f.Step(0.5f);
    EXPECT_EQ(f.starts.Count(), 1);
    EXPECT_FALSE(timer->IsCounting());
    EXPECT_FALSE(timer->IsTimerShown());
    EXPECT_FALSE(timer->timerObject->activeSelf());
    f.Step(10.0f);
    EXPECT_EQ(f.starts.Count(), 1) << "the next countdown waits for the end of the wave";
}

TEST(WaveTimer, ADelayOfZeroStartsTheWaveInTheFrameTheCountdownStarts) {
    WaveFixture f({0});
    f.AddBarrack(BarrackType::EnemyBarack);
    WaveTimerView* timer = f.AddTimer();
    f.Step(TestWorld::Step);
    ASSERT_EQ(f.starts.Count(), 1);
    // The recorded frame number tells a start within the same frame from one that comes a frame
    // late, which the count alone would not show.
    EXPECT_EQ(f.starts.frames[0], f.Frame());
    EXPECT_FALSE(timer->IsTimerShown());

    f.waveEnded->Dispatch();  // between frames: the wave starts at once again
    EXPECT_EQ(f.starts.Count(), 2);
    EXPECT_EQ(f.starts.frames[1], f.Frame());
}

TEST(WaveTimer, StandsStillWhileThePauseLasts) {
    WaveFixture f({2});
    f.AddBarrack(BarrackType::EnemyBarack);
    WaveTimerView* timer = f.AddTimer();
    f.Step(TestWorld::Step);
    f.Step(0.5f);
    Platform::Time::SetTimeScale(0.0f);
    // 20 steps of 0.5 s are 10 s of unscaled time, five times the delay; the 1.5 s left must stay
    // untouched.
    for (int i = 0; i < 20; ++i) f.Step(0.5f);
    EXPECT_EQ(f.starts.Count(), 0);
    EXPECT_FLOAT_EQ(timer->TimeLeft(), 1.5f);
    EXPECT_EQ(timer->timerText, "2s");
    Platform::Time::SetTimeScale(1.0f);
    f.Step(1.0f);
    EXPECT_EQ(f.starts.Count(), 0);
    f.Step(0.5f);
    EXPECT_EQ(f.starts.Count(), 1);
}

// The end of a wave starts the next countdown, whose delay is the current wave's entry.
TEST(WaveTimer, TheEndOfAWaveStartsTheNextCountdownAfresh) {
    WaveFixture f({3, 7});
    f.AddBarrack(BarrackType::EnemyBarack);
    WaveTimerView* timer = f.AddTimer();
    f.Step(TestWorld::Step);
    EXPECT_EQ(timer->timerText, "3s");
    f.Step(2.0f);
    EXPECT_EQ(timer->timerText, "1s");
    // The restart gives 3 s again, not 7: the signal alone does not move on to the next wave's
    // entry.
    f.waveEnded->Dispatch();  // a restart replaces the running count
    EXPECT_FLOAT_EQ(timer->TimeLeft(), 3.0f);
    EXPECT_EQ(timer->timerText, "3s");
    // The replaced count had 1 s left and would have started the wave within this step.
    f.Step(2.0f);
    EXPECT_EQ(f.starts.Count(), 0);
    f.Step(1.0f);
    EXPECT_EQ(f.starts.Count(), 1);

    f.waveEnded->Dispatch();
    EXPECT_TRUE(timer->IsCounting());
    EXPECT_TRUE(timer->IsTimerShown());
}

TEST(WaveTimer, NoCountdownWithoutARegularBarrack) {
    struct Case {
        const char* what;
        std::vector<BarrackType> barracks;
    };
    // A challenge portal is in the enemy manager's list like a barrack, so an empty list and a
    // list of portals are separate cases with the same outcome.
    const std::vector<Case> cases = {
        {"no barrack at all", {}},
        {"only challenge portals", {BarrackType::Challenge, BarrackType::Challenge}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WaveFixture f({1});
        for (BarrackType type : c.barracks) f.AddBarrack(type);
        WaveTimerView* timer = f.AddTimer();
        // The text object is hidden beforehand, so the checks below ask only whether something
        // brings the timer up.
        timer->timerObject->SetActive(false);
        f.Step(TestWorld::Step);
        f.waveEnded->Dispatch();
        // Five times the delay of 1 s, so a countdown started by the first frame or by the end of
        // the wave would have run out.
        f.Step(5.0f);
        EXPECT_FALSE(timer->IsCounting());
        EXPECT_FALSE(timer->IsTimerShown());
        EXPECT_EQ(f.starts.Count(), 0);
    }
}

// Challenge portals keep no timer on show: it goes with the last regular barrack.
TEST(WaveTimer, TheTimerGoesWithTheLastRegularBarrack) {
    WaveFixture f({10});
    EnemyBarracksView* first = f.AddBarrack(BarrackType::EnemyBarack);
    EnemyBarracksView* second = f.AddBarrack(BarrackType::EnemyBarack);
    // The portal stays listed to the end, so the timer cannot pass by merely waiting for an empty
    // list.
    EnemyBarracksView* portal = f.AddBarrack(BarrackType::Challenge);
    WaveTimerView* timer = f.AddTimer();
    f.Step(TestWorld::Step);
    ASSERT_TRUE(timer->IsTimerShown());

    // KillBarrack takes the barrack off the list before it sends the signal, so a listener that
    // looks at the list finds only those left: here the second barrack and the portal.
    f.KillBarrack(first);
    EXPECT_TRUE(timer->IsTimerShown());
    f.KillBarrack(second);
    EXPECT_FALSE(timer->IsTimerShown());
    EXPECT_FALSE(timer->timerObject->activeSelf());

    f.waveEnded->Dispatch();  // with no regular barrack left the countdown does not start again
    EXPECT_FALSE(timer->IsTimerShown());
    (void)portal;
}

TEST(WaveTimer, StopTimerStopsTheCountAndEmptiesTheText) {
    WaveFixture f({2});
    f.AddBarrack(BarrackType::EnemyBarack);
    WaveTimerView* timer = f.AddTimer();
    f.Step(TestWorld::Step);
    ASSERT_EQ(timer->timerText, "2s");
    timer->StopTimer();
    EXPECT_EQ(timer->timerText, "");
    EXPECT_FALSE(timer->IsCounting());
    f.Step(5.0f);
    EXPECT_EQ(f.starts.Count(), 0);
}

// In the tutorial level the stages steer the timer: no countdown of its own, stage 4 brings the
// wave at once, stages 0 and 5 hide the timer; other tutorials and other states change nothing.
TEST(WaveTimer, TutorialStagesSteerTheTimer) {
    WaveFixture f({3}, true);
    f.AddBarrack(BarrackType::EnemyBarack);
    WaveTimerView* timer = f.AddTimer();
    f.Step(TestWorld::Step);
    // Longer than the 3 s delay, so a countdown of the timer's own would have brought a wave by
    // now.
    f.Step(5.0f);
    EXPECT_FALSE(timer->IsCounting());
    EXPECT_EQ(f.starts.Count(), 0);

    f.ChangeTutorStage(0);
    EXPECT_FALSE(timer->IsTimerShown());
    // Each of these two calls differs from the effective one below in a single field, the state or
    // the tutorial type, so each filter is tested by itself.
    f.ChangeTutorStage(4, TutorStageInfo::State::Completed);
    f.ChangeTutorStage(4, TutorStageInfo::State::Started, TutorStageInfo::Type::Lobby);
    EXPECT_EQ(f.starts.Count(), 0);
    f.ChangeTutorStage(4);
    EXPECT_EQ(f.starts.Count(), 1);

    f.waveEnded->Dispatch();  // the tutorial's later waves are counted down as usual
    EXPECT_TRUE(timer->IsTimerShown());
    EXPECT_EQ(timer->timerText, "3s");
    f.ChangeTutorStage(5);
    EXPECT_FALSE(timer->IsTimerShown());
}

TEST(WaveTimer, OutsideTheTutorialStagesAreNotHeard) {
    WaveFixture f({3});
    f.AddBarrack(BarrackType::EnemyBarack);
    WaveTimerView* timer = f.AddTimer();
    f.Step(TestWorld::Step);
    // Stage 4 would start a wave and stage 0 would hide the timer in the tutorial level; here the
    // running countdown must survive both.
    f.ChangeTutorStage(4);
    f.ChangeTutorStage(0);
    EXPECT_EQ(f.starts.Count(), 0);
    EXPECT_TRUE(timer->IsTimerShown());
}

TEST(WaveTimer, ADestroyedTimerStopsListeningAndCounting) {
    WaveFixture f({1});
    f.AddBarrack(BarrackType::EnemyBarack);
    WaveTimerView* timer = f.AddTimer();
    // Checked before the first frame: the mediator is there as soon as the view has been added.
    EXPECT_NE(timer->GetMediator(), nullptr);
    EXPECT_NE(timer->gameObject()->GetComponent<WaveTimerMediator>(), nullptr);
    f.Step(TestWorld::Step);
    // Counts are taken once the timer has run a frame, and each must drop by exactly one, so other
    // listeners do not matter.
    const size_t ended = f.waveEnded->ListenerCount();
    const size_t died = f.barrackDied->ListenerCount();
    Platform::Destroy(timer->gameObject());
    f.Step(TestWorld::Step);
    EXPECT_EQ(f.waveEnded->ListenerCount(), ended - 1);
    EXPECT_EQ(f.barrackDied->ListenerCount(), died - 1);
    // The countdown had 1 s to go when the timer was destroyed, so these 3 s would have brought
    // the wave.
    f.Step(3.0f);
    f.waveEnded->Dispatch();
    EXPECT_EQ(f.starts.Count(), 0);
}
