#include <gtest/gtest.h>

#include <map>
#include <random>

#include "Platform/Tween/IdCounts.h"

using namespace Platform;

// Against a std::map through inserts, changes and erasures of ids that collide in a small table
// and make it grow: every id stays found after the entries around it have moved back.
TEST(IdCounts, KeepsEveryCountThroughGrowthAndErasure) {
    IdCounts counts(4);
    std::map<int, int> expected;
    std::mt19937 random(3);
    for (int step = 0; step < 20000; ++step) {
        const int id = static_cast<int>(random() % 300) + 1;
        switch (random() % 3) {
            case 0: expected[id] += 1, counts[id] += 1; break;
            case 1: expected.erase(id), counts.Erase(id); break;
            default: {
                const int* found = counts.Find(id);
                ASSERT_EQ(found != nullptr, expected.count(id) == 1) << "id " << id << " at step " << step;
                if (found != nullptr) {
                    EXPECT_EQ(*found, expected[id]);
                }
            }
        }
    }
    for (const auto& [id, count] : expected) {
        ASSERT_NE(counts.Find(id), nullptr) << id;
        EXPECT_EQ(*counts.Find(id), count);
    }
    EXPECT_EQ(counts.Find(301), nullptr);
}
