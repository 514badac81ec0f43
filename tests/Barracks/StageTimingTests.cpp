/*
 * Checks when a barrack makes its units and when it stops, by playing wave scripts against the
 * simulated clock and reading the recorded spawns. The parameterized test compares spawn times
 * with a table of stages. The remaining tests cover scripts with no waves, a stopped game clock,
 * unusable config files and a stage without a usable rate. A script must be in place before the
 * level's first step, and StartWave then sets the routine going.
 */
#include <gtest/gtest.h>

#include "Barracks/BarrackFixture.h"

using namespace BarrackTesting;

namespace {
// The length of spawnTimes is also the number of units the wave must make.
struct StageTimingCase {
    // Becomes the suffix of the test's name, so it must be unique and hold only letters, digits
    // and underscores.
    const char* name;
    std::vector<StageSpec> stages;
    std::vector<float> spawnTimes;  // after the wave's start
    float end;                      // when the barrack stops spawning
};

class StageTiming : public BarrackFixture, public ::testing::WithParamInterface<StageTimingCase> {};
}  // namespace

// A stage spawns its first unit after its start delay, then one every 1 / rate seconds, and waits
// the interval after its last unit too; stages follow one another.
TEST_P(StageTiming, UnitsComeAtTheStagesRateAndTheWaveEndsAfterTheLastInterval) {
    const StageTimingCase& c = GetParam();
    // Spawns are recorded even without a spawner, but the count of living enemies checked at the
    // end needs real units.
    AddSpawner();
    LoadLevel(CorridorWithBarrack(), {ScriptJson({c.stages})});
    EnemyBarracksView* barrack = barracks[0];
    // Read before StartWave, since a stage without a delay makes its first unit at offset 0.
    const float start = Now();
    StartWave();
    EXPECT_TRUE(barrack->IsCurrentlySpawningWave);
    EXPECT_TRUE(barrack->IsPathShown()) << "the path shows while the wave comes";

    Run(c.end - Step);
    EXPECT_TRUE(barrack->IsCurrentlySpawningWave) << "one frame before the end";
    Run(Step);
    EXPECT_FALSE(barrack->IsCurrentlySpawningWave);
    // Stops the test on a mismatch, because the loop indexes spawnTimes by the number of spawns.
    ASSERT_EQ(spawns.size(), c.spawnTimes.size());
    for (size_t i = 0; i < spawns.size(); ++i) {
        EXPECT_FLOAT_EQ(spawns[i].time - start, c.spawnTimes[i]) << "unit " << i;
        EXPECT_EQ(spawns[i].origin, barrack);
        EXPECT_EQ(spawns[i].pathLength, barrack->PathToPlayerBase.size());
        EXPECT_FLOAT_EQ(spawns[i].hpMultiplier, 1.0f);
    }
    EXPECT_EQ(barrack->CurrentlyAliveEnemies(), static_cast<int>(c.spawnTimes.size()));
    EXPECT_EQ(barrack->CurrentWaveIndex(), 1);
}

// Each stage reads as kind, start delay, rate, count. In StagesInTurn the first stage spawns at 0
// and 0.5 and waits until 1.0; the second adds its 0.5 delay, spawns at 1.5 and 2.5, and ends at
// 3.5. In EmptyStage the stage of no units still costs its 0.25 delay but no interval, so the
// Brute comes at 0.25 and the wave ends at 1.25.
INSTANTIATE_TEST_SUITE_P(
    Barracks, StageTiming,
    ::testing::Values(StageTimingCase{"RateTwoThreeUnits", {{"Normal", 0, 2, 3}}, {0.0f, 0.5f, 1.0f}, 1.5f},
                      StageTimingCase{"StartDelay", {{"Brute", 1, 4, 2}}, {1.0f, 1.25f}, 1.5f},
                      StageTimingCase{"StagesInTurn",
                                      {{"Normal", 0, 2, 2}, {"Speedling", 0.5f, 1, 2}},
                                      {0.0f, 0.5f, 1.5f, 2.5f},
                                      3.5f},
                      StageTimingCase{"EmptyStage", {{"Normal", 0.25f, 2, 0}, {"Brute", 0, 1, 1}}, {0.25f}, 1.25f}),
    [](const ::testing::TestParamInfo<StageTimingCase>& info) { return std::string(info.param.name); });

TEST_F(BarrackFixture, AScriptWithoutWavesSpawnsNothing) {
    LoadLevel(CorridorWithBarrack(), {"{}"});
    StartWave();
    EXPECT_FALSE(barracks[0]->IsCurrentlySpawningWave);
    Run(1.0f);
    EXPECT_TRUE(spawns.empty());
    EXPECT_EQ(wavesEnded, 0) << "a barrack without waves plays no wave routine at all";
    EXPECT_FALSE(barracks[0]->IsPathShown());
}

// The first unit needs no waiting, so it comes even though the clock then stops; the other two and
// the closing interval take the 1.5 seconds after it resumes.
TEST_F(BarrackFixture, TheWaveRoutineWaitsInGameTime) {
    LoadLevel(CorridorWithBarrack(), {ScriptJson({{{"Normal", 0, 2, 3}}})});
    StartWave();
    Platform::Time::SetTimeScale(0.0f);
    Run(5.0f);
    EXPECT_EQ(spawns.size(), 1u);
    EXPECT_TRUE(barracks[0]->IsCurrentlySpawningWave);
    Platform::Time::SetTimeScale(1.0f);
    Run(1.5f);
    EXPECT_EQ(spawns.size(), 3u);
    EXPECT_FALSE(barracks[0]->IsCurrentlySpawningWave);
}

// Missing or unreadable scripts leave the barrack out of the level, each with one clear message.
TEST_F(BarrackFixture, ABarrackWithoutAReadableScriptTakesNoPart) {
    // Built by hand instead of through LoadLevel, so that the config files can be set between
    // Instantiate and the first step, which reads them. The first barrack keeps none.
    auto prefab = LevelMapLoader::FromText(
        "assets/Levels/Test.json", "Test",
        RectangleMap(
            3, 10, 1,
            {{0, 9, "EnemyHex", "EnemyBarack"}, {1, 9, "EnemyHex", "EnemyBarack"}, {2, 9, "EnemyHex", "EnemyBarack"}}));
    ASSERT_NE(prefab, nullptr);
    Platform::GameObject* level = prefab->Instantiate();
    std::vector<EnemyBarracksView*> views = level->GetComponentsInChildren<EnemyBarracksView>(true);
    ASSERT_EQ(views.size(), 3u);
    views[1]->configFile = Text("Empty.json", "");
    // Well-formed JSON that the script reader still rejects.
    views[2]->configFile = Text("Broken.json", R"({"spawnWaves": [{"enemyStages": [{"unitType": "brute"}]}]})");
    tw->world.Step(Step);
    EXPECT_TRUE(tw->Logged("Missing config file on " + views[0]->gameObject()->name + " barrack!"));
    EXPECT_TRUE(tw->Logged("Empty.json config file on " + views[1]->gameObject()->name + " barrack is empty!"));
    EXPECT_TRUE(tw->Logged("Broken.json")) << "the reader names the file";
    for (EnemyBarracksView* view : views) EXPECT_FALSE(view->IsSetUp());
    EXPECT_TRUE(enemies->EnemyBarracks.empty());
    StartWave();
    Run(1.0f);
    EXPECT_TRUE(spawns.empty());
}

// A negative rate counts as none, just as zero does; the skipped stage takes no time and its two
// Brutes are never made.
TEST_F(BarrackFixture, AStageWithoutASpawnRateIsSkippedNamingItsScript) {
    LoadLevel(CorridorWithBarrack(), {ScriptJson({{{"Brute", 0, -0.5f, 2}, {"Normal", 0, 2, 1}}})});
    StartWave();
    Run(1.0f);
    EXPECT_TRUE(tw->Logged("wave script Barrack0.json: " + barracks[0]->gameObject()->name +
                           " barrack: a stage of Brute units has no spawn rate (-0.5); the stage is skipped"));
    ASSERT_EQ(spawns.size(), 1u) << "the next stage plays";
}
