#include <gtest/gtest.h>

#include "Platform/Tween/Ease.h"

using namespace Platform;

namespace {
struct EaseCase {
    Ease ease;
    float atHalf;
};
}  // namespace

TEST(Ease, EveryCurveStartsAtZeroEndsAtOneAndHasItsKnownMidpoint) {
    // Midpoints worked out by hand from the standard equations.
    const EaseCase cases[] = {
        {Ease::Linear, 0.5f},       {Ease::InSine, 0.2928932f},    {Ease::OutSine, 0.7071068f},
        {Ease::InOutSine, 0.5f},    {Ease::InQuad, 0.25f},         {Ease::OutQuad, 0.75f},
        {Ease::InOutQuad, 0.5f},    {Ease::InCubic, 0.125f},       {Ease::OutCubic, 0.875f},
        {Ease::InOutCubic, 0.5f},   {Ease::InQuart, 0.0625f},      {Ease::OutQuart, 0.9375f},
        {Ease::InOutQuart, 0.5f},   {Ease::InQuint, 0.03125f},     {Ease::OutQuint, 0.96875f},
        {Ease::InOutQuint, 0.5f},   {Ease::InExpo, 0.03125f},      {Ease::OutExpo, 0.96875f},
        {Ease::InOutExpo, 0.5f},    {Ease::InCirc, 0.1339746f},    {Ease::OutCirc, 0.8660254f},
        {Ease::InOutCirc, 0.5f},    {Ease::InElastic, -0.015625f}, {Ease::OutElastic, 1.015625f},
        {Ease::InOutElastic, 0.5f}, {Ease::InBack, -0.0876975f},   {Ease::OutBack, 1.0876975f},
        {Ease::InOutBack, 0.5f},    {Ease::InBounce, 0.234375f},   {Ease::OutBounce, 0.765625f},
        {Ease::InOutBounce, 0.5f},
    };
    for (const EaseCase& c : cases) {
        SCOPED_TRACE(EaseName(c.ease));
        EXPECT_NEAR(EvaluateEase(c.ease, 0.0f), 0.0f, 1e-6f);
        EXPECT_NEAR(EvaluateEase(c.ease, 0.5f), c.atHalf, 1e-5f);
        EXPECT_NEAR(EvaluateEase(c.ease, 1.0f), 1.0f, 1e-6f);
    }
}

TEST(Ease, BackOvershootAndElasticPeriodAreAdjustable) {
    // No overshoot turns InBack into a plain cubic.
    EXPECT_NEAR(EvaluateEase(Ease::InBack, 0.5f, 0.0f), 0.125f, 1e-6f);
    // A larger overshoot dips further below the start.
    EXPECT_LT(EvaluateEase(Ease::InBack, 0.3f, 3.0f), EvaluateEase(Ease::InBack, 0.3f));
    // A longer period changes the wave but not the end points.
    EXPECT_NE(EvaluateEase(Ease::OutElastic, 0.3f, 1.0f, 0.6f), EvaluateEase(Ease::OutElastic, 0.3f));
    EXPECT_NEAR(EvaluateEase(Ease::OutElastic, 1.0f, 2.0f, 0.6f), 1.0f, 1e-6f);
    // An amplitude of 1 is the usual one; a larger one swings further.
    EXPECT_FLOAT_EQ(EvaluateEase(Ease::OutElastic, 0.3f, 1.0f), EvaluateEase(Ease::OutElastic, 0.3f));
    EXPECT_GT(EvaluateEase(Ease::OutElastic, 0.1f, 3.0f), EvaluateEase(Ease::OutElastic, 0.1f));
}
