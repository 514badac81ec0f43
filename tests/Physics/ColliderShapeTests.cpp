// The swept-sphere test against the slow way: stepping the sphere along the path in tiny steps.
#include <gtest/gtest.h>

#include <random>

#include "Platform/Physics/ColliderShape.h"

using namespace Platform;

// Checks each reported sweep from both sides. A hit must overlap just past the reported distance
// and nowhere before it, and a miss must overlap nowhere along the path.
TEST(ColliderShape, SweptSphereFirstTouchesWhereSmallStepsWouldFindIt) {
    std::mt19937 random(99);
    auto uniform = [&](float lo, float hi) { return lo + (hi - lo) * float(random() % 100001u) / 100000.0f; };
    auto point = [&](float extent) {
        return Vector3(uniform(-extent, extent), uniform(-extent, extent), uniform(-extent, extent));
    };
    constexpr float Step = 1e-3f;
    int touched = 0, missed = 0;
    for (int i = 0; i < 300; ++i) {
        const Quaternion turn = EulerDegrees({uniform(0, 360), uniform(0, 360), uniform(0, 360)});
        ColliderShape shape;
        switch (i % 3) {
            case 0: shape = ColliderShape::Sphere(point(1), uniform(0.1f, 1)); break;
            case 1:
                shape = ColliderShape::Box(point(1), turn, {uniform(0.1f, 1), uniform(0.1f, 1), uniform(0.1f, 1)});
                break;
            default: shape = ColliderShape::HexPrism(point(1), turn, uniform(0.1f, 1), uniform(0.05f, 1)); break;
        }
        // Through the shape's neighbourhood, to touch about half the time.
        const Vector3 from = point(4), to = shape.Center() * 2.0f - from + point(1.5f);
        // The end point is the start mirrored through the shape's centre, then shifted by up to
        // 1.5 on each axis. Without the shift each path would run through the centre and nothing
        // would miss.
        const float length = glm::length(to - from);
        const Vector3 direction = (to - from) / length;
        const float radius = uniform(0.02f, 0.5f);
        float distance = -1.0f;
        const bool hit = shape.SweepSphere(from, direction, length, radius, distance);
        if (hit) {
            ++touched;
            ASSERT_GE(distance, 0.0f) << i;
            ASSERT_LE(distance, length) << i;
            // At the exact distance the sphere only grazes the shape, and rounding could put it
            // just outside, so the overlap is asked for one step further on, but not beyond the
            // end of the path.
            EXPECT_TRUE(shape.OverlapsSphere(from + direction * std::min(length, distance + Step), radius)) << i;
            for (float s = 0.0f; s < distance - Step; s += Step)
                ASSERT_FALSE(shape.OverlapsSphere(from + direction * s, radius)) << i << " touches earlier, at " << s;
        } else {
            ++missed;
            // The stepped sphere is a step smaller, so a near graze that rounding decides either
            // way is no failure. Radii start at 0.02, so it stays above zero.
            for (float s = 0.0f; s <= length; s += Step)
                ASSERT_FALSE(shape.OverlapsSphere(from + direction * s, radius - Step)) << i << " touches at " << s;
        }
    }
    EXPECT_GT(touched, 50);
    EXPECT_GT(missed, 50);
}
