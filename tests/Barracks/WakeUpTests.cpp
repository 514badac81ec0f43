#include <gtest/gtest.h>

#include "Barracks/BarrackFixture.h"

using namespace BarrackTesting;

namespace {
// Two barracks at the far corners of a 3 x 10 field, the base between them at the foot: the first
// plays from wave 0, the second sleeps until wave 2.
std::string TwoBarracks() {
    return RectangleMap(3, 10, 1, {{0, 9, "EnemyHex", "EnemyBarack"}, {2, 9, "EnemyHex", "EnemyBarack"}});
}
// Four units at one a second keep wave 0 going for about four seconds, long enough to hit the
// other barrack in the middle of it.
const std::string Early = ScriptJson({{{"Normal", 0, 1, 4}}}, 0);
const std::string Late = ScriptJson({{{"Speedling", 0, 8, 2}}}, 2);

struct Scene {
    EnemyBarracksView* early;
    EnemyBarracksView* late;
};
}  // namespace

class WakeUp : public BarrackFixture {
protected:
    Scene Load() {
        LoadLevel(TwoBarracks(), {Early, Late});
        return {barracks[0], barracks[1]};
    }
    // Runs a wave through to its end (no spawner: no unit holds it open).
    void PlayWave() {
        // The count is read after the start, so only an end that comes while the world runs
        // satisfies the wait. A failed ASSERT leaves this helper alone; the calling test goes on.
        StartWave();
        const int ended = wavesEnded;
        ASSERT_TRUE(RunUntil([&] { return wavesEnded > ended; }, 20.0f));
    }
};

TEST_F(WakeUp, ADormantBarrackSleepsThroughTheWavesBeforeItsOwn) {
    const Scene s = Load();
    PlayWave();
    EXPECT_EQ(SpawnsFrom(s.late), 0);
    EXPECT_EQ(waves->CurrentWave(), 1);
    PlayWave();
    EXPECT_EQ(SpawnsFrom(s.late), 0);
    EXPECT_EQ(waves->CurrentWave(), 2);
    PlayWave();
    EXPECT_EQ(SpawnsFrom(s.late), 2) << "wave 2 is its first";
    EXPECT_EQ(SpawnsFrom(s.early), 12) << "wave 0 three times over";
}

TEST_F(WakeUp, HitWhileAWaveRunsItJoinsThatWaveAtOnce) {
    const Scene s = Load();
    StartWave();
    Run(1.0f);
    EXPECT_EQ(SpawnsFrom(s.late), 0);
    // With a wave running the barrack takes the current number, 0, and not the one after it.
    s.late->TakeDamage(10);
    EXPECT_EQ(s.late->WaveNumberToStart(), 0);
    EXPECT_EQ(SpawnsFrom(s.late), 1) << "its first unit comes in the same moment";
    EXPECT_TRUE(s.late->IsCurrentlySpawningWave);
    EXPECT_FLOAT_EQ(s.late->Hp(), 90.0f);
    EXPECT_FLOAT_EQ(s.late->HitpointsProgress(), 0.9f);
    ASSERT_TRUE(RunUntil([&] { return wavesEnded == 1; }, 20.0f));
    EXPECT_EQ(SpawnsFrom(s.late), 2);
    EXPECT_EQ(s.late->CurrentWaveIndex(), 1);
    EXPECT_EQ(waves->CurrentWave(), 1);
    // The next wave adds two more units to the two of the joined one, although the script alone
    // would keep the barrack asleep until wave 2.
    PlayWave();
    EXPECT_EQ(SpawnsFrom(s.late), 4) << "from now on it takes part in every wave";
}

TEST_F(WakeUp, HitBetweenWavesItJoinsTheWaveAfterTheCurrentNumber) {
    const Scene s = Load();
    PlayWave();
    ASSERT_EQ(waves->CurrentWave(), 1);
    ASSERT_FALSE(waves->IsWaveCurrentlyGoing());
    s.late->TakeDamage(10);
    EXPECT_EQ(s.late->WaveNumberToStart(), 2) << "the current number plus one";
    EXPECT_EQ(SpawnsFrom(s.late), 0) << "nothing comes between waves";
    EXPECT_FALSE(s.late->IsCurrentlySpawningWave);
    EXPECT_TRUE(tw->Logged(s.late->gameObject()->name + " wakes up and joins wave 2"));
}

// A barrack under fire is hit many times: each wave it is to join is told once.
TEST_F(WakeUp, ManyHitsWakeItOncePerWaveItJoins) {
    const Scene s = Load();
    const std::string wakes = s.late->gameObject()->name + " wakes up and joins wave ";
    for (int hit = 0; hit < 5; ++hit) s.late->TakeDamage(1);
    EXPECT_EQ(tw->CountLogged(wakes), 1);
    EXPECT_EQ(tw->CountLogged(wakes + "1"), 1);
    StartWave();
    for (int hit = 0; hit < 5; ++hit) s.late->TakeDamage(1);
    EXPECT_EQ(tw->CountLogged(wakes + "0"), 1) << "hit while the first wave runs, it joins that wave";
    EXPECT_EQ(tw->CountLogged(wakes), 2);
    EXPECT_EQ(SpawnsFrom(s.late), 1) << "joined once";
}

TEST_F(WakeUp, HitBeforeTheFirstWaveItJoinsTheSecond) {
    const Scene s = Load();
    // The current number is 0 and no wave runs, so the barrack gets 0 + 1 and sits out the first
    // wave.
    s.late->TakeDamage(1);
    EXPECT_EQ(s.late->WaveNumberToStart(), 1);
    PlayWave();
    EXPECT_EQ(SpawnsFrom(s.late), 0);
    PlayWave();
    EXPECT_EQ(SpawnsFrom(s.late), 2);
}

TEST_F(WakeUp, AnActiveBarrackKeepsItsFirstWaveWhenHit) {
    const Scene s = Load();
    PlayWave();
    s.early->TakeDamage(1);
    EXPECT_EQ(s.early->WaveNumberToStart(), 0);
}

// The first hit launches the reactive wave (once), alongside whatever else the barrack plays; it
// does not ask for the end of the wave.
TEST_F(WakeUp, TheFirstHitLaunchesTheReactiveWaveOnce) {
    // Only the second barrack gets a reactive wave; the empty text leaves the first without one.
    LoadLevel(TwoBarracks(), {Early, Late}, {"", WaveJson({{"Brute", 0, 4, 2}})});
    EnemyBarracksView* late = barracks[1];
    ASSERT_TRUE(late->reactiveWave.has_value());
    late->TakeDamage(1);
    EXPECT_TRUE(late->IsCurrentlySpawningWave);
    EXPECT_TRUE(late->IsPathShown());
    ASSERT_EQ(SpawnsFrom(late), 1);
    EXPECT_EQ(spawns.back().type, UnitType::Brute);
    late->TakeDamage(1);
    // At rate 4 the second Brute comes at 0.25 and the last interval ends at 0.5, so this run just
    // covers the reactive wave. A second launch would show as extra spawns.
    Run(0.5f);
    EXPECT_EQ(SpawnsFrom(late), 2) << "a second hit launches nothing more";
    EXPECT_FALSE(late->IsCurrentlySpawningWave);
    EXPECT_EQ(wavesEnded, 0);
    EXPECT_EQ(waves->CurrentWave(), 0);
    // The same hit also woke the barrack between waves, hence 0 + 1.
    EXPECT_EQ(late->WaveNumberToStart(), 1);
}
