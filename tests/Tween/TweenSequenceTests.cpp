/*
 * Checks how a sequence places tweens on one timeline and plays them as a unit, through nesting,
 * looping, completion, rewinding and easing. The tests create a TestWorld, chain tweens that write
 * into local floats or a transform, and then move time by frames, by one large step or by a jump
 * to a position. What the locals hold afterwards shows which parts of the timeline were played and
 * in what order.
 */
#include <gtest/gtest.h>

#include "Platform/Tween/Tweens.h"
#include "TestWorld.h"

using namespace Platform;

namespace {
// A linear tween of `value` from its value at the start to `end`.
Tween Lin(float& value, float end, float duration) {
    // Both lambdas hold a reference, so the float must outlive the tween. The getter supplies the
    // start value when the tween begins, not here, which lets two tweens on one float follow each
    // other.
    return Tweens::To([&value] { return value; }, [&value](float v) { value = v; }, end, duration)
        ->SetEase(Ease::Linear);
}
}  // namespace

TEST(TweenSequence, AppendJoinInsertAndPrependLayOutTheTimeline) {
    TestWorld tw;
    float a = 0, b = 0, c = 0, d = 0, e = 0;
    Sequence seq = Tweens::Sequence();
    seq->Append(Lin(a, 1, 1.0f))          // 0 .. 1
        ->Join(Lin(b, 1, 0.5f))           // 0 .. 0.5
        ->Append(Lin(c, 1, 1.0f))         // 1 .. 2
        ->Insert(0.25f, Lin(d, 1, 0.5f))  // 0.25 .. 0.75
        ->PrependInterval(0.5f)           // everything 0.5 later
        ->Prepend(Lin(e, 1, 0.5f));       // 0 .. 0.5, everything else 0.5 later again
    // After both prepends, e runs 0 to 0.5, a 1 to 2, b 1 to 1.5, d 1.25 to 1.75 and c 2 to 3. At
    // 1.5 that leaves a and d half way, b and e finished and c not begun.
    EXPECT_FLOAT_EQ(seq.TimelineDuration(), 3.0f);
    const struct {
        float time, a, b, c, d, e;
    } checks[] = {
        {0.25f, 0, 0, 0, 0, 0.5f},
        {1.5f, 0.5f, 1, 0, 0.5f, 1},
        {2.5f, 1, 1, 0.5f, 1, 1},
        {3.0f, 1, 1, 1, 1, 1},
    };
    for (const auto& k : checks) {
        SCOPED_TRACE(k.time);
        seq.Goto(k.time);
        EXPECT_NEAR(a, k.a, 1e-4f);
        EXPECT_NEAR(b, k.b, 1e-4f);
        EXPECT_NEAR(c, k.c, 1e-4f);
        EXPECT_NEAR(d, k.d, 1e-4f);
        EXPECT_NEAR(e, k.e, 1e-4f);
    }
}

TEST(TweenSequence, TweensInARowStartFromWhereThePreviousEnded) {
    TestWorld tw;
    Transform* t = GameObject::Create("mover")->transform();
    Tweens::Sequence()
        ->Append(Tweens::DOMove(t, Vector3(1, 0, 0), 0.5f))
        ->Append(Tweens::DOMove(t, Vector3(1, 2, 0), 0.5f)->SetEase(Ease::Linear));
    // Integer division gives 62 frames, about 1.03 seconds at 60 frames per second, against a
    // sequence of 1.0 second.
    tw.Frames(1000 / 16);  // far past the end in one go or many, the result is the same
    EXPECT_NEAR(t->position().x, 1.0f, 1e-5f);
    EXPECT_NEAR(t->position().y, 2.0f, 1e-5f);

    // One huge frame crosses both tweens in order.
    TestWorld big;
    Transform* u = GameObject::Create("mover")->transform();
    float mid = -1.0f;
    Tweens::Sequence()
        ->Append(Tweens::DOMove(u, Vector3(1, 0, 0), 0.5f))
        ->AppendCallback([&] { mid = u->position().x; })
        ->Append(Tweens::DOMove(u, Vector3(1, 2, 0), 0.5f));
    // The step spans both tweens and the callback between them. The first move must be brought to
    // its end before the callback reads x, or mid would not be exactly 1.
    big.world.Step(5.0f);
    EXPECT_FLOAT_EQ(mid, 1.0f);
    EXPECT_NEAR(u->position().y, 2.0f, 1e-5f);
}

TEST(TweenSequence, NestedSequencesAreOwnedAndReplayed) {
    TestWorld tw;
    int innerCalls = 0;
    float x = 0;
    Sequence inner = Tweens::Sequence();
    inner->AppendInterval(0.25f)->AppendCallback([&] { ++innerCalls; })->Append(Lin(x, 1, 0.25f));
    Sequence outer = Tweens::Sequence();
    outer->Append(inner)->AppendInterval(0.5f)->SetLoops(3);
    // The duration is that of one pass: 0.5 for inner and 0.5 for the interval. Three loops take
    // 3.0 seconds, so 3.1 is enough to finish.
    EXPECT_FLOAT_EQ(outer.TimelineDuration(), 1.0f);
    // Nested tweens follow their sequence: their own controls do nothing.
    inner.Kill();
    EXPECT_TRUE(inner.IsActive());
    tw.Seconds(3.1);
    EXPECT_EQ(innerCalls, 3);
    EXPECT_FLOAT_EQ(x, 1.0f);
    EXPECT_FALSE(outer.IsActive());
    EXPECT_FALSE(inner.IsActive());
}

TEST(TweenSequence, StartedOrNestedSequencesAndUsedTweensAreNotReused) {
    TestWorld tw;
    float x = 0;
    Tween running = Lin(x, 1, 1.0f);
    tw.Frames(2);
    Sequence seq = Tweens::Sequence();
    seq.Append(running);  // already started on its own
    EXPECT_TRUE(tw.Logged("a tween joins a sequence once, before it starts"));
    EXPECT_FLOAT_EQ(seq.TimelineDuration(), 0.0f);
    // A sequence cannot contain itself. It is refused with the same message as the running tween,
    // hence the count of 2 below.
    seq.Append(seq);
    EXPECT_EQ(tw.CountLogged("a tween joins a sequence once"), 2);

    Sequence started = Tweens::Sequence();
    started.AppendInterval(1.0f);
    tw.Frames(1);
    // The single frame above has started the sequence, so its layout is fixed and the duration
    // stays at 1.
    started.AppendInterval(1.0f);
    EXPECT_TRUE(tw.Logged("it has started or is nested in another sequence"));
    EXPECT_FLOAT_EQ(started.TimelineDuration(), 1.0f);

    Tween looping = Lin(x, 2, 0.5f)->SetLoops(-1);
    Tweens::Sequence().Append(looping);
    EXPECT_TRUE(tw.Logged("a nested tween cannot loop forever"));
    // An endless child would leave the parent without an end, so its loop count falls back to 1.
    EXPECT_EQ(looping.Loops(), 1);
}

TEST(TweenSequence, CompleteJumpsToTheEndAndFiresInnerCallbacksOnlyWhenAsked) {
    TestWorld tw;
    float x = 0;
    int inner = 0, completes = 0;
    Sequence quiet = Tweens::Sequence();
    quiet->Append(Lin(x, 5, 1.0f))->AppendCallback([&] { ++inner; })->OnComplete([&] { ++completes; });
    // No frame has run yet, so completing must also start the tween. The inner callback stays
    // silent while the sequence's own OnComplete fires.
    quiet.Complete();
    EXPECT_FLOAT_EQ(x, 5.0f);
    EXPECT_EQ(inner, 0);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(quiet.IsActive());

    Sequence loud = Tweens::Sequence();
    loud->Append(Lin(x, 7, 1.0f))->AppendCallback([&] { ++inner; });
    loud.Complete(true);
    EXPECT_FLOAT_EQ(x, 7.0f);
    EXPECT_EQ(inner, 1);
}

TEST(TweenSequence, RewindPutsNestedTweensBackAndRestartPlaysAgain) {
    TestWorld tw;
    float x = 0, y = 0;
    int rewinds = 0;
    Sequence seq = Tweens::Sequence();
    // Without SetAutoKill(false) the sequence would be gone after its 1.0 second and could not be
    // rewound.
    seq->Append(Lin(x, 1, 0.5f))->Append(Lin(y, 1, 0.5f))->SetAutoKill(false)->OnRewind([&] { ++rewinds; });
    tw.Seconds(1.1);
    EXPECT_FLOAT_EQ(x, 1.0f);
    EXPECT_FLOAT_EQ(y, 1.0f);
    seq.Rewind();
    EXPECT_FLOAT_EQ(x, 0.0f);
    EXPECT_FLOAT_EQ(y, 0.0f);
    EXPECT_EQ(rewinds, 1);
    EXPECT_FALSE(seq.IsPlaying());
    seq.Restart();
    // At 0.75 the first tween is done and the second is 0.25 into its 0.5, so y is about half way.
    tw.Seconds(0.75);
    EXPECT_FLOAT_EQ(x, 1.0f);
    EXPECT_NEAR(y, 0.5f, 0.02f);
    // Backwards to the start, then it pauses.
    seq.PlayBackwards();
    tw.Seconds(1.0);
    EXPECT_FLOAT_EQ(x, 0.0f);
    EXPECT_FLOAT_EQ(y, 0.0f);
    EXPECT_FALSE(seq.IsPlaying());
    EXPECT_TRUE(seq.IsActive());
}

TEST(TweenSequence, ASequenceEaseShapesItsWholeTimeline) {
    TestWorld tw;
    float x = 0;
    Sequence seq = Tweens::Sequence();
    seq->Append(Lin(x, 1, 0.5f))->Append(Lin(x, 2, 0.5f))->SetEase(Ease::InQuad);
    seq.Goto(0.5f);  // eased to a quarter of the timeline
    EXPECT_NEAR(x, 0.5f, 1e-5f);
    // InQuad squares the progress: 0.75 becomes 0.5625. The second tween is then 0.0625 into its
    // 0.5, an eighth of the way from 1 to 2, which gives 1.125.
    seq.Goto(0.75f);  // 0.5625 of the timeline
    EXPECT_NEAR(x, 1.125f, 1e-5f);
}
