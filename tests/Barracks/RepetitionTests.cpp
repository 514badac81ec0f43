#include <gtest/gtest.h>

#include <cmath>

#include "Barracks/BarrackFixture.h"

using namespace BarrackTesting;

// Waves 0, 1, 2 in order, then the last wave again and again: first with multipliers 1, then with
// the last-wave factors, then with their squares, and so on.
TEST_F(BarrackFixture, TheLastWaveRepeatsWithGrowingMultipliers) {
    LoadLevel(
        CorridorWithBarrack(),
        {ScriptJson({{{"Speedling", 0, 8, 1}}, {{"Normal", 0, 8, 2}}, {{"Brute", 0, 8, 3}}}, 0, 0, 100, 1.5f, 2.0f)});
    EnemyBarracksView* barrack = barracks[0];
    struct Expected {
        UnitType type;
        int count;
        float hpMultiplier;
        float amountAfter;
        float hpAfter;
    };
    const Expected expected[] = {
        {UnitType::Speedling, 1, 1.0f, 1.0f, 1.0f},
        {UnitType::Normal, 2, 1.0f, 1.0f, 1.0f},
        {UnitType::Brute, 3, 1.0f, 1.0f, 1.0f},
        {UnitType::Brute, 3, 1.0f, 1.5f, 2.0f},    // the first repetition: multipliers 1
        {UnitType::Brute, 5, 2.0f, 2.25f, 4.0f},   // ceil(1.5 x 3)
        {UnitType::Brute, 7, 4.0f, 3.375f, 8.0f},  // ceil(2.25 x 3)
        {UnitType::Brute, 11, 8.0f, 5.0625f, 16.0f},
    };
    for (size_t wave = 0; wave < std::size(expected); ++wave) {
        const Expected& e = expected[wave];
        const size_t before = spawns.size();
        EXPECT_EQ(waves->CurrentWave(), static_cast<int>(wave));
        StartWave();
        ASSERT_TRUE(RunUntil([&] { return !barrack->IsCurrentlySpawningWave; }, 10.0f));
        ASSERT_EQ(spawns.size() - before, static_cast<size_t>(e.count)) << "wave " << wave;
        for (size_t i = before; i < spawns.size(); ++i) {
            EXPECT_EQ(spawns[i].type, e.type) << "wave " << wave;
            EXPECT_FLOAT_EQ(spawns[i].hpMultiplier, e.hpMultiplier) << "wave " << wave;
        }
        EXPECT_FLOAT_EQ(barrack->AmountMultiplier(), e.amountAfter) << "wave " << wave;
        EXPECT_FLOAT_EQ(barrack->HpMultiplier(), e.hpAfter) << "wave " << wave;
        EXPECT_EQ(wavesEnded, static_cast<int>(wave) + 1) << "nothing alive holds the wave open";
    }
    EXPECT_EQ(barrack->CurrentWaveIndex(), 3) << "the index stops growing once the last wave repeats";
    EXPECT_TRUE(tw->Logged(barrack->gameObject()->name + " repeats its last wave (amount x2.25, hp x4)"));
}

// The repeated wave's hit-point multiplier reaches the units: their hit points are the level's
// multiplier times the kind's hit points times the wave's.
TEST_F(BarrackFixture, RepeatedWavesSpawnUnitsWithMultipliedHitPoints) {
    AddSpawner();
    LoadLevel(CorridorWithBarrack(), {ScriptJson({{{"Normal", 0, 8, 2}}}, 0, 0, 100, 1.5f, 3.0f)});
    const float hp = static_cast<float>(config->BalanceConfig().GetUnitInfo(UnitType::Normal)->HP) *
                     progress->CurrentLevel().HPMultiplier;
    const float expectedHp[] = {1.0f, 1.0f, 3.0f};  // wave 0, its first repetition, the second
    const int expectedCount[] = {2, 2, 3};
    for (int wave = 0; wave < 3; ++wave) {
        StartWave();
        ASSERT_TRUE(RunUntil([&] { return !barracks[0]->IsCurrentlySpawningWave; }, 10.0f));
        ASSERT_EQ(static_cast<int>(enemies->AttackingUnits.size()), expectedCount[wave]);
        for (AttackingUnitView* unit : enemies->AttackingUnits) EXPECT_FLOAT_EQ(unit->StartHP(), hp * expectedHp[wave]);
        EXPECT_EQ(wavesEnded, wave) << "the wave's units hold it open";
        KillAll();
        EXPECT_EQ(wavesEnded, wave + 1) << "the last unit's death ends the wave";
    }
}
