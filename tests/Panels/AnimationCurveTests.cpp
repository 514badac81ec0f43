/*
 * Checks how a keyframe curve is evaluated: straight lines between keys, end values held outside
 * them, and the results for no key, one key and two keys at one time.
 */
#include <gtest/gtest.h>

#include "Platform/AnimationCurve.h"

using Platform::AnimationCurve;

TEST(AnimationCurve, LinearBetweenKeysAndFlatOutside) {
    // The key for time 0 is passed second on purpose, so the constructor itself has to sort.
    const AnimationCurve curve{{1.0f, 10.0f}, {0.0f, 0.0f}, {3.0f, 0.0f}};  // keys sorted by time
    ASSERT_EQ(curve.length(), 3);
    EXPECT_EQ(curve.keys()[0], (AnimationCurve::Keyframe{0.0f, 0.0f}));
    struct Case {
        float t, value;
    };
    // At 0.25 the rise from 0 to 10 gives 2.5; at 2, halfway down to 0, it gives 5.
    for (const Case c : {Case{-5, 0}, Case{0, 0}, Case{0.25f, 2.5f}, Case{1, 10}, Case{2, 5}, Case{3, 0}, Case{9, 0}})
        EXPECT_FLOAT_EQ(curve.Evaluate(c.t), c.value) << "at " << c.t;
}

TEST(AnimationCurve, EmptyOneKeyAndStepCurves) {
    EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0.0f);
    const AnimationCurve one{{2.0f, 7.0f}};
    EXPECT_EQ(one.Evaluate(-1.0f), 7.0f);
    EXPECT_EQ(one.Evaluate(5.0f), 7.0f);
    // Two keys at one time make a step: the later key holds from that time on.
    AnimationCurve step;
    step.AddKey(0.0f, 0.0f);
    step.AddKey(1.0f, 1.0f);
    step.AddKey(1.0f, 5.0f);
    step.AddKey(2.0f, 5.0f);
    EXPECT_FLOAT_EQ(step.Evaluate(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(step.Evaluate(1.0f), 5.0f);
    EXPECT_FLOAT_EQ(step.Evaluate(1.5f), 5.0f);
    EXPECT_FLOAT_EQ(AnimationCurve::Linear(0, 100, 2, 200).Evaluate(0.5f), 125.0f);
}
