/*
 * Checks the ready-made tweens for transforms, colours, fades and fills, and the general value
 * tweens with their options. Most tests start several tweens side by side, run the world a little
 * past their duration and compare the end values. Rotations, punches, shakes and paths are also
 * sampled on the way, because their end values alone would not show which route was taken.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Platform/Tween/Tweens.h"
#include "TestWorld.h"

using namespace Platform;

namespace {
// Shapes of the things colour, fade and fill tweens accept.
struct Swatch {
    Color color = Color::White();
};
// There is no color member here, so a fade has to go through the alpha accessors, whereas a Swatch
// is faded through the alpha of its color.
struct Group {
    float alpha() const { return value; }
    void SetAlpha(float a) { value = a; }
    float value = 1.0f;
};
struct Bar {
    float GetFillAmount() const { return fill; }
    // Stores whatever it is given, so the limit of 1 checked further down has to come from the
    // fill tween.
    void SetFillAmount(float f) { fill = f; }
    float fill = 0.0f;
};

// The default tolerance suits finished tweens. Checks made half way pass a wider one, since they
// depend on where the frames fall.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}
}  // namespace

TEST(TweenShortcuts, MoveScaleAndRotateReachTheirEnds) {
    TestWorld tw;
    GameObject* parent = GameObject::Create("parent");
    // The offset separates world from local space: a child at world (1, 2, 3) must have the local
    // position (-9, 2, 3).
    parent->transform()->SetLocalPosition(Vector3(10, 0, 0));
    Transform* t = GameObject::Create("child", parent->transform())->transform();
    Tweens::DOMove(t, Vector3(1, 2, 3), 0.5f);
    Tweens::DOScale(t, Vector3(2, 3, 4), 0.5f);
    Tweens::DOLocalRotate(t, Vector3(0, 90, 0), 0.5f);
    Transform* u = GameObject::Create("u")->transform();
    // A relative end is added to the start value, here 0 + 5. The other two axes stay untouched.
    Tweens::DOLocalMoveY(u, 5.0f, 0.5f)->SetRelative();
    Tweens::DOScaleX(u, 3.0f, 0.5f);
    Tweens::DORotateQuaternion(u, EulerDegrees(Vector3(0, 0, 45)), 0.5f);
    tw.Seconds(0.6);
    ExpectNear(t->position(), Vector3(1, 2, 3));
    ExpectNear(t->localPosition(), Vector3(-9, 2, 3));
    ExpectNear(t->localScale(), Vector3(2, 3, 4));
    // Comparing a turned vector avoids comparing quaternions, where q and -q differ in their
    // components but stand for the same rotation.
    ExpectNear(t->localRotation() * Vector3(1, 0, 0), EulerDegrees(Vector3(0, 90, 0)) * Vector3(1, 0, 0));
    ExpectNear(u->localPosition(), Vector3(0, 5, 0));
    ExpectNear(u->localScale(), Vector3(3, 1, 1));
    ExpectNear(u->rotation() * Vector3(1, 0, 0), EulerDegrees(Vector3(0, 0, 45)) * Vector3(1, 0, 0));
}

TEST(TweenShortcuts, FastRotationTakesTheShortWayAndBeyond360Spins) {
    TestWorld tw;
    Transform* t = GameObject::Create("t")->transform();
    // From 350 to 10 the short way is 20 degrees forward through 0. The long way would pass 180
    // and point the object backwards at half time.
    t->SetLocalEulerAngles(Vector3(0, 350, 0));
    Tweens::DOLocalRotate(t, Vector3(0, 10, 0), 1.0f)->SetEase(Ease::Linear);
    tw.Seconds(0.5);
    // Half way on the 20° short arc is 0°, not 180°.
    ExpectNear(t->localRotation() * Vector3(0, 0, 1), Vector3(0, 0, 1), 1e-2f);

    Transform* s = GameObject::Create("s")->transform();
    // 0 and 360 degrees are the same orientation, so a short-way rotation would have nothing to
    // do. In this mode the full turn is made, and half way through the object faces -Z.
    Tweens::DOLocalRotate(s, Vector3(0, 360, 0), 1.0f, RotateMode::FastBeyond360)->SetEase(Ease::Linear);
    tw.Seconds(0.5);
    ExpectNear(s->localRotation() * Vector3(0, 0, 1), Vector3(0, 0, -1), 1e-2f);
}

TEST(TweenShortcuts, PunchAndShakeMoveAwayAndComeBack) {
    TestWorld tw;
    Transform* punched = GameObject::Create("punched")->transform();
    Transform* shaken = GameObject::Create("shaken")->transform();
    shaken->SetLocalPosition(Vector3(1, 1, 1));
    Tweens::DOPunchScale(punched, Vector3(0.5f), 0.5f);
    Tweens::DOShakePosition(shaken, 0.5f, 0.3f);
    float largestPunch = 0, largestShake = 0;
    // 40 frames are about 0.67 seconds, enough to see the whole 0.5 second motion and the return
    // to rest.
    for (int i = 0; i < 40; ++i) {
        tw.Frames(1);
        largestPunch = std::max(largestPunch, glm::length(punched->localScale() - Vector3(1)));
        largestShake = std::max(largestShake, glm::length(shaken->localPosition() - Vector3(1)));
        // A shake of at most 0.3 on each axis can be no longer than 0.3 times the square root of
        // 3, about 0.52.
        EXPECT_LE(glm::length(shaken->localPosition() - Vector3(1)), 0.3f * std::sqrt(3.0f) + 1e-4f);
    }
    // The largest offsets prove that something moved; the final positions would also match if the
    // tweens did nothing.
    EXPECT_GT(largestPunch, 0.2f);
    EXPECT_GT(largestShake, 0.05f);
    ExpectNear(punched->localScale(), Vector3(1));
    ExpectNear(shaken->localPosition(), Vector3(1));
    EXPECT_EQ(Tweens::TotalActiveTweens(), 0);
}

TEST(TweenShortcuts, CatmullRomPathPassesThroughEveryWaypointAtSteadySpeed) {
    TestWorld tw;
    Transform* t = GameObject::Create("walker")->transform();
    // The path begins at the walker's own position, the origin, which is not listed among the
    // waypoints.
    const std::vector<Vector3> points = {Vector3(1, 0, 0), Vector3(1, 0, 1), Vector3(2, 0, 2)};
    Tweens::DOPath(t, points, 1.0f, PathType::CatmullRom, 20)->SetEase(Ease::Linear);
    std::vector<float> nearest(points.size(), 1e9f);
    std::vector<float> steps;
    Vector3 last = t->position();
    for (int i = 0; i < 70; ++i) {
        tw.Frames(1);
        for (size_t k = 0; k < points.size(); ++k)
            nearest[k] = std::min(nearest[k], glm::distance(t->position(), points[k]));
        // The walk ends at about frame 60. Sampling stops at 55 because the steps after arrival
        // are zero and would spoil the ratio below.
        if (i < 55) steps.push_back(glm::distance(last, t->position()));
        last = t->position();
    }
    // The legs add up to at least 3.41 units, so a frame covers roughly 0.06. A waypoint can fall
    // between two frames, and the limit allows for that.
    for (float d : nearest) EXPECT_LT(d, 0.05f);
    ExpectNear(t->position(), points.back());
    const auto [shortest, longest] = std::minmax_element(steps.begin(), steps.end());
    EXPECT_LT(*longest / *shortest, 1.3f);

    // Used directly, the path takes its starting point as the first entry. Its two legs of 2 give
    // length 4, so 0.25 and 0.75 lie in the middle of the first and second leg.
    const TweenPath line({Vector3(0), Vector3(2, 0, 0), Vector3(2, 0, 2)}, PathType::Linear);
    EXPECT_FLOAT_EQ(line.Length(), 4.0f);
    ExpectNear(line.Evaluate(0.25f), Vector3(1, 0, 0));
    ExpectNear(line.Evaluate(0.75f), Vector3(2, 0, 1));
}

TEST(TweenShortcuts, ColourFadeAndFillWorkOnAnythingThatHasThem) {
    TestWorld tw;
    Swatch swatch;
    Group group;
    Bar bar;
    Swatch faded;
    Tweens::DOColor(&swatch, Color(1, 0, 0, 1), 0.5f);
    Tweens::DOFade(&group, 0.0f, 0.5f);
    Tweens::DOFade(&faded, 0.25f, 0.5f);
    Tweens::DOFillAmount(&bar, 2.0f, 0.5f);  // fills stop at 1
    // No id was set: the tween can be found by the address of the object it works on.
    EXPECT_TRUE(Tweens::IsTweening(&swatch));
    tw.Seconds(0.6);
    EXPECT_EQ(swatch.color, Color(1, 0, 0, 1));
    EXPECT_FLOAT_EQ(group.value, 0.0f);
    EXPECT_EQ(faded.color, Color(1, 1, 1, 0.25f));
    EXPECT_FLOAT_EQ(bar.fill, 1.0f);
}

TEST(TweenShortcuts, ValueTweensOfEveryKindAndTheirOptions) {
    TestWorld tw;
    int coins = 0;
    Vector2 v2(0);
    Color c = Color::Black();
    float from = 0, relative = 3, speed = 0, virtualValue = -1;
    Tweens::To([&] { return coins; }, [&](int v) { coins = v; }, 7, 0.5f);
    Tweens::To([&] { return v2; }, [&](const Vector2& v) { v2 = v; }, Vector2(2, 4), 0.5f);
    Tweens::To([&] { return c; }, [&](const Color& v) { c = v; }, Color::White(), 0.5f);
    // From swaps the roles: 10 becomes the start, and the value held now, 0, becomes the end.
    Tweens::To([&] { return from; }, [&](float v) { from = v; }, 10.0f, 0.5f)->From();
    EXPECT_FLOAT_EQ(from, 10.0f);  // a From tween jumps to its start at once
    Tweens::To([&] { return relative; }, [&](float v) { relative = v; }, 2.0f, 0.5f)->SetRelative();
    // With SetSpeedBased the last argument is units per second instead of seconds. The tween is
    // still running after 0.6 seconds and is done by 2.1.
    Tween bySpeed = Tweens::To([&] { return speed; }, [&](float v) { speed = v; }, 10.0f, 5.0f)->SetSpeedBased();
    Tweens::Virtual(4.0f, 8.0f, 0.5f, [&](float v) { virtualValue = v; });
    tw.Seconds(0.6);
    EXPECT_EQ(coins, 7);
    EXPECT_EQ(v2, Vector2(2, 4));
    EXPECT_EQ(c, Color::White());
    EXPECT_FLOAT_EQ(from, 0.0f);
    EXPECT_FLOAT_EQ(relative, 5.0f);
    EXPECT_FLOAT_EQ(virtualValue, 8.0f);
    EXPECT_TRUE(bySpeed.IsActive());
    EXPECT_FLOAT_EQ(bySpeed.Duration(), 2.0f);  // 10 units at 5 per second
    tw.Seconds(1.5);
    EXPECT_FLOAT_EQ(speed, 10.0f);

    // Whole numbers round half to even on the way.
    int counter = 0;
    // The two samples tell the rounding rules apart: truncation would turn 1.5 into 1, and
    // rounding halves up would turn 4.5 into 5.
    Tween count = Tweens::To([&] { return counter; }, [&](int v) { counter = v; }, 6, 1.0f)->SetEase(Ease::Linear);
    count.Goto(0.25f);  // 1.5
    EXPECT_EQ(counter, 2);
    count.Goto(0.75f);  // 4.5
    EXPECT_EQ(counter, 4);
}
