/*
 * Tests the seeded generator in two ways: exact draws for known seeds, and ranges and spread over
 * many draws. The generator's state is shared by all its functions, so each test seeds it first.
 * With fixed seeds the statistical checks give the same result on every run, and a failure means
 * the algorithm changed, not bad luck.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <set>
#include <vector>

#include "Platform/Random.h"

using namespace Platform;

TEST(Random, AGivenSeedDrawsTheSameNumbersEverywhere) {
    // Pinned values: a change here would change every seeded run and every recorded scenario.
    const std::pair<uint32_t, std::vector<uint32_t>> known[] = {
        {0u, {0xdec9045du, 0x9a089d75u, 0xab77d362u, 0xc3e16405u}},
        {12345u, {0x89f4befdu, 0x94e95a78u, 0x7a8293bcu, 0xf0f3ccf8u}},
    };
    for (const auto& [seed, draws] : known) {
        Random::InitState(seed);
        for (uint32_t expected : draws) EXPECT_EQ(Random::NextUInt(), expected) << "seed " << seed;
    }

    // Mixes integer, float and disc draws, 150 numbers in all, to show that the three kinds draw
    // from the seeded state and from nothing else.
    auto sequence = [](uint32_t seed) {
        Random::InitState(seed);
        std::vector<float> out;
        for (int i = 0; i < 50; ++i) {
            out.push_back(static_cast<float>(Random::Range(0, 1000)));
            out.push_back(Random::Range(-5.0f, 5.0f));
            out.push_back(Random::insideUnitCircle().x);
        }
        return out;
    };
    // Each call seeds again, so the second run must repeat the first although the state had moved
    // on.
    EXPECT_EQ(sequence(7), sequence(7));
    EXPECT_NE(sequence(7), sequence(8));
}

TEST(Random, IntegersStayInsideTheHalfOpenRange) {
    struct Case {
        int min, max;
        std::set<int> mustSee;  // small ranges: every value shows up, the excluded end never
    };
    const Case cases[] = {
        {0, 2, {0, 1}},
        {-3, 2, {-3, -2, -1, 0, 1}},
        {0, 100, {0, 99}},
        {-10, -9, {-10}},
        {5, 5, {5}},   // empty: the lower end, as engines give
        {5, -5, {5}},  // reversed: likewise
        {INT_MIN, INT_MAX, {}},
        {INT_MAX - 1, INT_MAX, {INT_MAX - 1}},
    };
    Random::InitState(42);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "[" << c.min << ", " << c.max << ")");
        std::set<int> seen;
        // Enough draws to meet a given value out of 100 almost surely: the chance of missing it is
        // 0.99^2000, about 2 in a billion.
        for (int i = 0; i < 2000; ++i) {
            // The range from INT_MIN to INT_MAX spans 4,294,967,295 values, more than an int can
            // hold, so Range must not compute its width in int.
            const int v = Random::Range(c.min, c.max);
            if (c.max > c.min) {
                EXPECT_GE(v, c.min);
                EXPECT_LT(v, c.max);
            } else {
                EXPECT_EQ(v, c.min);
            }
            seen.insert(v);
        }
        for (int v : c.mustSee) EXPECT_TRUE(seen.count(v)) << v;
    }
}

TEST(Random, FloatsStayInsideTheClosedRange) {
    const std::pair<float, float> cases[] = {
        {0.0f, 1.0f}, {-1.0f, 1.0f}, {-7.5f, -2.25f}, {3.0f, 3.0f}, {1e-8f, 1e-7f}, {-1e6f, 1e6f}, {2.0f, -2.0f},
    };
    Random::InitState(3);
    for (const auto& [a, b] : cases) {
        SCOPED_TRACE(::testing::Message() << "[" << a << ", " << b << "]");
        // Sorted here because Range also accepts reversed bounds: (2, -2) must stay within -2 to
        // 2.
        const float lo = std::min(a, b), hi = std::max(a, b);
        // Each starts at the opposite end, so the first draw replaces both.
        float least = hi, most = lo;
        for (int i = 0; i < 5000; ++i) {
            const float v = Random::Range(a, b);
            ASSERT_GE(v, lo);
            ASSERT_LE(v, hi);
            least = std::min(least, v);
            most = std::max(most, v);
        }
        // Spread over the whole range, not bunched at one end.
        EXPECT_LE(least, lo + (hi - lo) * 0.01f);
        // For 0 to 1 some draw must reach 0.99, and one must fall to 0.01 or below. With equal
        // bounds, as in (3, 3), both checks ask for exactly 3.
        EXPECT_GE(most, hi - (hi - lo) * 0.01f);
    }
    for (int i = 0; i < 5000; ++i) {
        const float v = Random::value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
    }
}

TEST(Random, PointsFallInsideTheUnitDiscAndFillIt) {
    Random::InitState(11);
    int quadrants[4] = {};
    int outerRing = 0;
    const int n = 4000;
    for (int i = 0; i < n; ++i) {
        const Vector2 p = Random::insideUnitCircle();
        const float r2 = p.x * p.x + p.y * p.y;
        ASSERT_LE(r2, 1.0f);
        // Bit 0 is the sign of x and bit 1 the sign of y: (-0.3, 0.4) gives 0 + 2 = 2.
        ++quadrants[(p.x >= 0 ? 1 : 0) + (p.y >= 0 ? 2 : 0)];
        outerRing += r2 > 0.25f ? 1 : 0;  // radius over 1/2 holds three quarters of a uniform disc
    }
    // 1000 points are expected per quadrant, give or take 200. The standard deviation is about 27,
    // so only a real bias fails.
    for (int q : quadrants) EXPECT_NEAR(q, n / 4, n / 20);
    EXPECT_NEAR(outerRing, n * 3 / 4, n / 20);
}
