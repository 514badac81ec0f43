// A warm battle's ticks make no heap allocation: sounds, routines, projectiles' flights and
// blasts, the physics grid, the units by cell, particles and tweens all reuse what they have.
// This executable replaces the global allocation functions to count them (HeapCount.h), so it is
// kept apart from the other tests.
#include <gtest/gtest.h>

#include "BattleWorld.h"
#include "HeapCount.h"

namespace {

TEST(SteadyBattle, WarmTicksMakeNoHeapAllocation) {
    // Small enough for the sanitizers' build, and steady: slow, tough units in range of towers of
    // every kind, so that the projectiles in flight and the crowds on the cells have reached their
    // size by the end of the warm-up.
    BattleBench::BattleWorld battle(200, 24, 15.0f);
    ASSERT_TRUE(battle.ok);
    ASSERT_GT(battle.Flying(), 0u) << "the towers are firing";
    const unsigned long long before = HeapCount::allocations;
    for (int i = 0; i < 300; ++i) battle.world->Step(BattleBench::Step);
    EXPECT_EQ(HeapCount::allocations - before, 0u);
    EXPECT_GT(battle.Flying(), 0u);
}

}  // namespace
