/*
 * Drives tweens through their handles and through the static Tweens calls, then checks which are
 * still active, which callbacks ran and where the values stopped. A TestWorld comes before the
 * tweens in each test, because they belong to it and end with it. Time passes when a test steps
 * that world by seconds, by frames or by one long step. A handle may outlive its tween, and then
 * reports itself inactive and ignores further calls.
 */
#include <gtest/gtest.h>

#include "Platform/Tween/Tweens.h"
#include "TestWorld.h"

using namespace Platform;

namespace {
// A component with nothing but a colour, so that DOColor has a target that can also be looked up
// through its Component base.
struct Tint : Component {
    Color color = Color::White();
};
}  // namespace

TEST(TweenControl, KillAndCompleteByTargetTouchOnlyThatTarget) {
    TestWorld tw;
    Transform* a = GameObject::Create("a")->transform();
    Transform* b = GameObject::Create("b")->transform();
    int completes = 0;
    // With a linear ease the halfway point is easy to check: 0.5 s of 1 s towards 4 gives x = 2.
    Tweens::DOMove(a, Vector3(4, 0, 0), 1.0f)->SetEase(Ease::Linear);
    Tweens::DOScale(a, 2.0f, 1.0f)->OnComplete([&] { ++completes; });
    Tween onB = Tweens::DOMove(b, Vector3(0, 4, 0), 1.0f)->SetEase(Ease::Linear);
    tw.Seconds(0.5);
    EXPECT_TRUE(Tweens::IsTweening(a));
    // The count covers the move and the scale on a; the tween on b is not part of it. A second
    // Kill finds nothing and returns 0.
    EXPECT_EQ(Tweens::Kill(a), 2);
    EXPECT_FALSE(Tweens::IsTweening(a));
    EXPECT_EQ(completes, 0);
    EXPECT_NEAR(a->position().x, 2.0f, 0.05f);  // left where it was
    EXPECT_EQ(Tweens::Kill(a), 0);
    EXPECT_TRUE(onB.IsPlaying());

    Tweens::DOScale(a, 3.0f, 1.0f)->OnComplete([&] { ++completes; });
    // Unlike the plain Kill above, Complete jumps to the end value and runs OnComplete before the
    // tween goes.
    EXPECT_EQ(Tweens::Complete(a), 1);
    EXPECT_EQ(completes, 1);
    EXPECT_FLOAT_EQ(a->localScale().x, 3.0f);
    EXPECT_FALSE(Tweens::IsTweening(a));

    // Kill with complete goes to the end first.
    EXPECT_EQ(Tweens::Kill(b, true), 1);
    EXPECT_FLOAT_EQ(b->position().y, 4.0f);
    EXPECT_FALSE(onB.IsActive());
}

TEST(TweenControl, TargetsMatchThroughAnyBaseAndIdsWork) {
    TestWorld tw;
    Tint* tint = GameObject::Create("tint")->AddComponent<Tint>();
    Tweens::DOColor(tint, Color::Black(), 1.0f);
    const Component* asComponent = tint;
    EXPECT_TRUE(Tweens::IsTweening(asComponent));
    EXPECT_EQ(Tweens::Pause(tint), 1);
    // With true as the second argument a paused tween does not count, though it is still there:
    // Play finds it again below.
    EXPECT_FALSE(Tweens::IsTweening(tint, true));
    EXPECT_EQ(Tweens::Play(asComponent), 1);
    EXPECT_TRUE(Tweens::IsTweening(tint, true));

    float x = 0;
    Tweens::To([&] { return x; }, [&](float v) { x = v; }, 1.0f, 1.0f)->SetId("pulse");
    Tweens::To([&] { return x; }, [&](float v) { x = v; }, 1.0f, 1.0f)->SetId("pulse");
    EXPECT_TRUE(Tweens::IsTweeningById("pulse"));
    EXPECT_EQ(Tweens::KillById("pulse"), 2);
    EXPECT_EQ(Tweens::KillById("pulse"), 0);
    // The colour tween on tint has no such id, so it survives KillById and is the one that KillAll
    // then reports.
    EXPECT_EQ(Tweens::TotalActiveTweens(), 1);
    EXPECT_EQ(Tweens::KillAll(), 1);
}

TEST(TweenControl, DeadHandlesAreHarmless) {
    TestWorld tw;
    Tween none;
    none.Kill();
    none.Complete();
    none.Rewind();
    // The arrow on an empty handle must still give something to call, so that a whole chain of
    // settings can run without a tween behind it.
    EXPECT_FALSE(none->SetEase(Ease::InQuad)->SetLoops(3)->Play().IsActive());

    float x = 0;
    int kills = 0;
    Tween t = Tweens::To([&] { return x; }, [&](float v) { x = v; }, 1.0f, 1.0f)->OnKill([&] { ++kills; });
    Tween copy = t;
    // Three kills through two handles reach the same tween, yet OnKill may run just once. The
    // later Restart must not bring it back either.
    t.Kill();
    t.Kill();
    copy.Kill(true);
    copy.Restart();
    EXPECT_EQ(kills, 1);
    EXPECT_FALSE(copy.IsActive());
    EXPECT_FALSE(copy.IsPlaying());
    EXPECT_EQ(copy.Duration(), 0.0f);
    // The record is reused for a new tween; the old handles still name nothing.
    tw.Frames(1);
    Tween next = Tweens::To([&] { return x; }, [&](float v) { x = v; }, 1.0f, 1.0f);
    EXPECT_TRUE(next.IsActive());
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(t == next);
    // If a handle named nothing but the record, this would kill next, which may now occupy the
    // same one.
    t.Kill();
    EXPECT_TRUE(next.IsActive());
}

TEST(TweenControl, ACallbackMayKillItsOwnSequence) {
    TestWorld tw;
    float x = 0;
    int after = 0, kills = 0;
    Sequence seq = Tweens::Sequence();
    // The kill comes at 0.5 s, while the sequence is being advanced. The next callback is due at
    // that same moment and must still be skipped, and the nested tween never starts, so x stays 0.
    // OnKill runs, OnComplete does not.
    seq->AppendInterval(0.5f)
        ->AppendCallback([&] { seq.Kill(); })
        ->AppendCallback([&] { ++after; })
        ->Append(Tweens::To([&] { return x; }, [&](float v) { x = v; }, 1.0f, 0.5f))
        ->OnKill([&] { ++kills; })
        ->OnComplete([&] { ++after; });
    tw.Seconds(2.0);
    EXPECT_FALSE(seq.IsActive());
    EXPECT_EQ(after, 0);
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(x, 0.0f);
    EXPECT_EQ(Tweens::TotalActiveTweens(), 0);
}

TEST(TweenControl, CallbacksMayRestartRewindOrReplaceTheirTween) {
    TestWorld tw;
    float x = 0;
    int completes = 0;
    // Declared before it is assigned, because the callback captures it by reference and uses it to
    // restart.
    Tween t;
    t = Tweens::To([&] { return x; }, [&](float v) { x = v; }, 1.0f, 0.25f)->OnComplete([&] {
        // The first two completions restart the tween and the third lets it end. Three runs of
        // 0.25 s take 0.75 s, well within the 2 s below.
        if (++completes < 3) t.Restart();
    });
    tw.Seconds(2.0);
    EXPECT_EQ(completes, 3);
    EXPECT_FALSE(t.IsActive());

    // A step callback that kills every tween and starts a new one.
    int made = 0;
    // KillAll also ends the tween whose callback is running, and the lambda goes on using its
    // captures afterwards, so the callback has to stay alive until it returns. The endless loop is
    // gone after its first step, which is why made stops at 1.
    Tweens::To([&] { return x; }, [&](float v) { x = v; }, 5.0f, 0.1f)->SetLoops(-1)->OnStepComplete([&] {
        Tweens::KillAll();
        ++made;
        Tweens::To([&] { return x; }, [&](float v) { x = v; }, 9.0f, 0.1f);
    });
    tw.Seconds(1.0);
    EXPECT_EQ(made, 1);
    EXPECT_FLOAT_EQ(x, 9.0f);
}

TEST(TweenControl, DestroyingTheTargetObjectKillsItsTweens) {
    TestWorld tw;
    GameObject* go = GameObject::Create("unit");
    Tint* tint = go->AddComponent<Tint>();
    int kills = 0;
    // Three ways to tie a tween to the object follow: its transform as target, one of its
    // components as target, and SetLink for a tween that has no target.
    Tween move = Tweens::DOMove(go->transform(), Vector3(5, 0, 0), 1.0f)->OnKill([&] { ++kills; });
    Tween colour = Tweens::DOColor(tint, Color::Black(), 1.0f);
    float x = 0;
    Tween linked = Tweens::To([&] { return x; }, [&](float v) { x = v; }, 1.0f, 1.0f)->SetLink(go);
    GameObject* other = GameObject::Create("other");
    Sequence seq = Tweens::Sequence();
    seq->Append(Tweens::DOScale(other->transform(), 2.0f, 0.5f))->Append(Tweens::DOScale(go->transform(), 2.0f, 0.5f));
    Tween untouched = Tweens::DOScale(other->transform(), 3.0f, 1.0f);
    tw.Frames(5);
    Destroy(go);
    tw.Frames(1);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(colour.IsActive());
    EXPECT_FALSE(linked.IsActive());
    EXPECT_FALSE(seq.IsActive());  // a nested tween's object went, so its sequence goes too
    EXPECT_TRUE(untouched.IsActive());
    EXPECT_EQ(kills, 1);
    tw.Seconds(1.0);  // nothing writes to the destroyed object (the sanitizers would tell)
    EXPECT_FALSE(untouched.IsActive());
}

TEST(TweenControl, AnObjectDestroyedByACallbackStopsTheSequenceAtOnce) {
    TestWorld tw;
    GameObject* go = GameObject::Create("doomed");
    Transform* other = GameObject::Create("other")->transform();
    int after = 0;
    Sequence seq = Tweens::Sequence();
    // The second tween is built while the object still exists, but its turn comes after the
    // callback has destroyed it.
    seq->Append(Tweens::DOMove(go->transform(), Vector3(1, 0, 0), 0.1f))
        ->AppendCallback([&] { tw.world.DestroyImmediate(go); })
        ->Append(Tweens::DOScale(go->transform(), 2.0f, 0.1f))
        ->AppendCallback([&] { ++after; });
    Tween sibling = Tweens::DOMove(other, Vector3(0, 1, 0), 0.3f);
    // The sequence lasts 0.2 s and the sibling 0.3 s, so both fit in this step. The sequence must
    // stop between two of its parts without waiting for the next frame, and the sibling must still
    // be advanced to its end.
    tw.world.Step(1.0f);  // the whole sequence falls in one frame
    EXPECT_FALSE(seq.IsActive());
    EXPECT_EQ(after, 0);
    EXPECT_FALSE(sibling.IsActive());
    EXPECT_FLOAT_EQ(other->position().y, 1.0f);
}

TEST(TweenControl, EachWorldHasItsOwnTweens) {
    // Lives outside the block so that the handle outlasts the first world.
    Tween fromFirst;
    {
        TestWorld first;
        // A capacity other than the default, to show below that the second world does not inherit
        // it.
        Tweens::SetCapacity(500, 100);
        fromFirst = Tweens::DelayedCall(10.0f, [] {});
        EXPECT_TRUE(fromFirst.IsActive());
    }
    EXPECT_FALSE(fromFirst.IsActive());
    fromFirst.Kill();  // the world and its tweens are gone: harmless
    TestWorld second;
    EXPECT_EQ(Tweens::TotalActiveTweens(), 0);
    EXPECT_EQ(Tweens::TweenersCapacity(), TweenDetail::TweenManager::DefaultTweenerCapacity);
    int calls = 0;
    Tweens::DelayedCall(0.1f, [&] { ++calls; });
    EXPECT_FALSE(fromFirst.IsActive());
    second.Seconds(0.2);
    EXPECT_EQ(calls, 1);
}

TEST(TweenControl, PastCapacityThePoolGrowsWithOneWarning) {
    TestWorld tw;
    Tweens::SetCapacity(3, 1);
    float x = 0;
    // The first three tweens fit, the fourth raises the capacity from 3 to 6, and the last two fit
    // again, hence a single warning.
    for (int i = 0; i < 6; ++i) Tweens::To([&] { return x; }, [&](float v) { x = v; }, 1.0f, 1.0f);
    EXPECT_EQ(tw.CountLogged("more tweens than the capacity"), 1);
    EXPECT_TRUE(tw.Logged("more tweens than the capacity of 3/1 (tweens/sequences); it has been raised to 6/1"));
    EXPECT_EQ(Tweens::TweenersCapacity(), 6);
    EXPECT_EQ(Tweens::TotalActiveTweens(), 6);
    tw.Seconds(1.1);
    EXPECT_EQ(Tweens::TotalActiveTweens(), 0);
    EXPECT_FLOAT_EQ(x, 1.0f);
}

TEST(TweenControl, PauseAndPlayStopAndResume) {
    TestWorld tw;
    float x = 0;
    int pauses = 0, plays = 0;
    Tween t = Tweens::To([&] { return x; }, [&](float v) { x = v; }, 1.0f, 1.0f)
                  ->SetEase(Ease::Linear)
                  ->OnPause([&] { ++pauses; })
                  ->OnPlay([&] { ++plays; });
    tw.Seconds(0.25);
    EXPECT_EQ(plays, 1);
    t.Pause();
    tw.Seconds(1.0);
    // The paused second would have finished the tween, so a value still near 0.25 shows that no
    // time was counted. After Play another 0.5 s brings it to 0.75.
    EXPECT_NEAR(x, 0.25f, 0.02f);
    EXPECT_FALSE(t.IsPlaying());
    t.Play();
    tw.Seconds(0.5);
    EXPECT_NEAR(x, 0.75f, 0.02f);
    EXPECT_EQ(pauses, 1);
    // OnPlay runs at the first start and again on resuming.
    EXPECT_EQ(plays, 2);
}
