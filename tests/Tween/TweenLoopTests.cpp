/*
 * Checks what looping does to a tween's value and callbacks, first for single tweens and then for
 * sequences. Most cases use a linear ease from 0 to 10 over 1 s, so the value at a given time can
 * be worked out by hand. Times that fall inside a later loop tell the loop types apart, and the
 * end values show where each type comes to rest.
 */
#include <gtest/gtest.h>

#include "Platform/Tween/Tweens.h"
#include "TestWorld.h"

using namespace Platform;

namespace {
struct LoopCase {
    int loops;
    LoopType type;
    // A quarter into the second loop, Restart is at 2.5, Yoyo is on its way back at 10 - 2.5 =
    // 7.5, and Incremental has added to the first loop, 10 + 2.5 = 12.5. A single loop is already
    // over and rests at 10.
    float atOneAndAQuarter;  // 1.25 s into a 1 s tween from 0 to 10
    // Yoyo ends at 0 after an even number of loops and at 10 after an odd one; three Incremental
    // loops add up to 30.
    float atEnd;
};
}  // namespace

TEST(TweenLoops, RestartYoyoAndIncrementalEndWhereTheyShould) {
    const LoopCase cases[] = {
        {2, LoopType::Restart, 2.5f, 10.0f},      {2, LoopType::Yoyo, 7.5f, 0.0f},   {3, LoopType::Yoyo, 7.5f, 10.0f},
        {3, LoopType::Incremental, 12.5f, 30.0f}, {1, LoopType::Yoyo, 10.0f, 10.0f},
    };
    for (const LoopCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.loops << " loops of type " << static_cast<int>(c.type));
        TestWorld tw;
        float x = 0.0f;
        int steps = 0, completes = 0;
        Tween t = Tweens::To([&] { return x; }, [&](float v) { x = v; }, 10.0f, 1.0f)
                      ->SetEase(Ease::Linear)
                      ->SetLoops(c.loops, c.type)
                      ->SetAutoKill(false)
                      ->OnStepComplete([&] { ++steps; })
                      ->OnComplete([&] { ++completes; });
        tw.Seconds(1.25);
        EXPECT_NEAR(x, c.atOneAndAQuarter, 0.02f);
        tw.Seconds(c.loops);
        EXPECT_FLOAT_EQ(x, c.atEnd);
        EXPECT_EQ(steps, c.loops);
        EXPECT_EQ(completes, 1);
        // The tween can still be asked after its end because auto-kill is off; a killed one would
        // be inactive.
        EXPECT_TRUE(t.IsComplete());
        EXPECT_EQ(t.CompletedLoops(), c.loops);
    }
}

TEST(TweenLoops, YoyoPlaysTheEaseBackwardsOnTheWayBack) {
    TestWorld tw;
    float x = 0.0f;
    Tween t = Tweens::To([&] { return x; }, [&](float v) { x = v; }, 1.0f, 1.0f)
                  ->SetEase(Ease::InQuad)
                  ->SetLoops(2, LoopType::Yoyo);
    // InQuad squares the time: 0.25 * 0.25 = 0.0625.
    t.Goto(0.25f);
    EXPECT_NEAR(x, 0.0625f, 1e-5f);
    // Easing the way back afresh would give 1 - 0.75 * 0.75 = 0.4375 instead.
    t.Goto(1.75f);  // the mirror image of 0.25 s
    EXPECT_NEAR(x, 0.0625f, 1e-5f);
}

TEST(TweenLoops, EndlessLoopsKeepGoingAndCannotBeCompleted) {
    TestWorld tw;
    float x = 0.0f;
    int steps = 0;
    Tween t = Tweens::To([&] { return x; }, [&](float v) { x = v; }, 1.0f, 0.5f)
                  ->SetLoops(-1, LoopType::Yoyo)
                  ->OnStepComplete([&] { ++steps; });
    tw.Seconds(5.0);
    EXPECT_EQ(steps, 10);
    // An endless tween has no end to jump to, so this leaves it running and only Kill stops it.
    t.Complete();
    EXPECT_TRUE(t.IsActive());
    EXPECT_EQ(Tweens::Kill(&x), 0);  // no target was set
    t.Kill();
    EXPECT_FALSE(t.IsActive());
}

TEST(TweenLoops, SequenceLoopsReplayTheirCallbacksAndYoyoBack) {
    TestWorld tw;
    float x = 0.0f;
    std::vector<std::string> calls;
    Sequence seq = Tweens::Sequence();
    seq->AppendCallback([&] { calls.push_back("start"); })
        ->Append(Tweens::To([&] { return x; }, [&](float v) { x = v; }, 10.0f, 1.0f)->SetEase(Ease::Linear))
        ->AppendCallback([&] { calls.push_back("end"); })
        ->SetLoops(2, LoopType::Restart);
    // Half a second into the second loop, so x has started again from 0 and reached 5.
    tw.Seconds(1.5);
    EXPECT_NEAR(x, 5.0f, 0.02f);
    tw.Seconds(1.0);
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "end", "start", "end"}));
    EXPECT_FLOAT_EQ(x, 10.0f);
    EXPECT_FALSE(seq.IsActive());

    calls.clear();
    x = 0.0f;
    Tweens::Sequence()
        ->Append(Tweens::To([&] { return x; }, [&](float v) { x = v; }, 10.0f, 1.0f)->SetEase(Ease::Linear))
        ->InsertCallback(0.5f, [&] { calls.push_back("middle"); })
        ->SetLoops(2, LoopType::Yoyo);
    // This is 0.25 s into the way back, 10 - 2.5 = 7.5. The callback's second crossing comes at
    // 1.5 s, within the next wait.
    tw.Seconds(1.25);
    EXPECT_NEAR(x, 7.5f, 0.02f);
    tw.Seconds(1.0);
    EXPECT_FLOAT_EQ(x, 0.0f);
    // Crossed once on the way out and once on the way back.
    EXPECT_EQ(calls, (std::vector<std::string>{"middle", "middle"}));
}
