/*
 * Checks when tweens advance: under a changed time scale, after delays and intervals, and relative
 * to the frame in which they are made. The tests run a TestWorld for a number of frames or seconds
 * and look at counters, frame numbers or values written by the tweens. The frame-exact ones rely
 * on 60 frames to the second.
 */
#include <gtest/gtest.h>

#include "Platform/Tween/Tweens.h"
#include "TestWorld.h"

using namespace Platform;

TEST(TweenTime, UnscaledSequenceRunsWhilePausedAndScaledOneWaits) {
    TestWorld tw;
    int scaledCalls = 0, unscaledCalls = 0;
    Tweens::Sequence()->AppendInterval(0.5f)->AppendCallback([&] { ++scaledCalls; });
    // SetUpdate comes last in the chain but applies to the whole sequence, interval included.
    Tweens::Sequence()->AppendInterval(0.5f)->AppendCallback([&] { ++unscaledCalls; })->SetUpdate(true);
    Time::SetTimeScale(0.0f);
    tw.Seconds(1.0);
    EXPECT_EQ(unscaledCalls, 1);
    EXPECT_EQ(scaledCalls, 0);
    Time::SetTimeScale(1.0f);
    // The paused second counted for nothing, so the scaled sequence still needs its full 0.5
    // seconds.
    tw.Seconds(0.6);
    EXPECT_EQ(scaledCalls, 1);
    EXPECT_EQ(unscaledCalls, 1);
    EXPECT_EQ(Tweens::TotalActiveTweens(), 0);
}

TEST(TweenTime, ScaledValueTweenFollowsTheTimeScale) {
    TestWorld tw;
    float x = 0.0f;
    Tweens::To([&] { return x; }, [&](float v) { x = v; }, 1.0f, 1.0f)->SetEase(Ease::Linear);
    Time::SetTimeScale(0.5f);
    tw.Seconds(1.0);
    // One second at scale 0.5 is half a second of game time, half of the linear tween.
    EXPECT_NEAR(x, 0.5f, 1e-3f);
    Time::SetTimeScale(0.0f);
    tw.Seconds(1.0);
    EXPECT_NEAR(x, 0.5f, 1e-3f);
}

TEST(TweenTime, CallbackAfterIntervalFiresOnTheFrameTheIntervalEnds) {
    TestWorld tw;
    std::vector<int> firedOnFrame;
    Tweens::Sequence()
        ->AppendInterval(1.0f)
        ->AppendCallback([&] { firedOnFrame.push_back(Time::frameCount()); })
        ->AppendInterval(0.5f)
        ->AppendCallback([&] { firedOnFrame.push_back(Time::frameCount()); });
    // 59 frames are about 0.983 seconds. Frame 60 must reach 1.0 despite the rounding of summed
    // frame times, or the callback would slip to frame 61.
    tw.Frames(59);
    EXPECT_TRUE(firedOnFrame.empty());
    tw.Frames(1);
    // ASSERT ends the test here if nothing fired, before the element is read.
    ASSERT_EQ(firedOnFrame.size(), 1u);
    EXPECT_EQ(firedOnFrame[0], 60);
    tw.Frames(30);
    ASSERT_EQ(firedOnFrame.size(), 2u);
    EXPECT_EQ(firedOnFrame[1], 90);
}

TEST(TweenTime, CallbacksAtTimeZeroFireOnTheFirstUpdateOnly) {
    TestWorld tw;
    int calls = 0;
    Tweens::Sequence()->AppendCallback([&] { ++calls; })->AppendInterval(1.0f);
    // Building a sequence runs nothing, not even a callback at time zero.
    EXPECT_EQ(calls, 0);
    tw.Frames(1);
    EXPECT_EQ(calls, 1);
    tw.Frames(30);
    EXPECT_EQ(calls, 1);
}

TEST(TweenTime, DelayedCallUsesRealTimeUnlessAskedForGameTime) {
    TestWorld tw;
    int realCalls = 0, gameCalls = 0;
    Tweens::DelayedCall(0.5f, [&] { ++realCalls; });
    Tweens::DelayedCall(
        0.5f, [&] { ++gameCalls; }, false);
    Time::SetTimeScale(0.0f);
    // With the scale at 0, the real-time call is due at 0.5, between this check and the one after
    // 0.6 seconds.
    tw.Seconds(0.4);
    EXPECT_EQ(realCalls, 0);
    tw.Seconds(0.2);
    EXPECT_EQ(realCalls, 1);
    EXPECT_EQ(gameCalls, 0);
    Time::SetTimeScale(1.0f);
    tw.Seconds(0.6);
    EXPECT_EQ(gameCalls, 1);
    tw.Seconds(1.0);
    EXPECT_EQ(realCalls, 1);
    EXPECT_EQ(gameCalls, 1);
}

TEST(TweenTime, DelayWaitsBeforeTheStartIsRead) {
    TestWorld tw;
    float x = 0.0f;
    bool started = false;
    Tweens::To([&] { return x; }, [&](float v) { x = v; }, 10.0f, 1.0f)
        ->SetEase(Ease::Linear)
        ->SetDelay(0.5f)
        ->OnStart([&] { started = true; });
    tw.Seconds(0.4);
    EXPECT_FALSE(started);
    x = 4.0f;  // moved meanwhile: the tween starts from here
    tw.Seconds(0.6);
    EXPECT_TRUE(started);
    // One second has passed, 0.5 of it delay. Half of the way from 4 to 10 is 7, and the tolerance
    // covers one frame of 0.1.
    EXPECT_NEAR(x, 4.0f + 6.0f * 0.5f, 0.15f);
    tw.Seconds(1.0);
    EXPECT_FLOAT_EQ(x, 10.0f);
}

namespace {
struct Spawner : Component {
    float* value = nullptr;
    void Update() override {
        // Makes the tween once, from inside the first frame's Update. The value pointer must be
        // set by then.
        if (Time::frameCount() == 1)
            Tweens::To([this] { return *value; }, [this](float v) { *value = v; }, 60.0f, 1.0f)->SetEase(Ease::Linear);
    }
};
}  // namespace

TEST(TweenTime, TweensMadeDuringAFrameStartAdvancingOnTheNextFrame) {
    // Declared before the world and so destroyed after it, which keeps the spawner's pointer valid
    // for the world's lifetime.
    float fromUpdate = 0.0f, fromCallback = 0.0f;
    TestWorld tw;
    GameObject::Create("spawner")->AddComponent<Spawner>()->value = &fromUpdate;
    // A zero delay fires during the first frame, so this tween is made while tweens are being
    // updated.
    Tweens::DelayedCall(0.0f, [&] {
        Tweens::To([&] { return fromCallback; }, [&](float v) { fromCallback = v; }, 60.0f, 1.0f)
            ->SetEase(Ease::Linear);
    });
    tw.Frames(1);
    EXPECT_EQ(fromUpdate, 0.0f);
    EXPECT_EQ(fromCallback, 0.0f);
    tw.Frames(1);
    // 60 units in one second make 1 unit a frame. A value of 2 would mean the first frame was
    // counted as well.
    EXPECT_NEAR(fromUpdate, 1.0f, 1e-4f);
    EXPECT_NEAR(fromCallback, 1.0f, 1e-4f);
}

namespace {
// The tween handle is taken by value, so it lives in the coroutine while it is suspended. The flag
// is a pointer and must outlive the routine.
Routine WaitForTween(Tween tween, bool* done) {
    co_await tween.WaitForCompletion();
    *done = true;
}
}  // namespace

TEST(TweenTime, RoutinesCanWaitForATween) {
    TestWorld tw;
    float x = 0.0f;
    bool done = false;
    Tween t = Tweens::To([&] { return x; }, [&](float v) { x = v; }, 1.0f, 0.5f);
    tw.world.PersistentRunner().Start(WaitForTween(t, &done));
    tw.Seconds(0.4);
    EXPECT_FALSE(done);
    tw.Seconds(0.2);
    EXPECT_TRUE(done);
}
