/*
 * Checks how ProgressManager maps level numbers onto the configured levels and how passing, losing
 * or reloading changes those numbers. Number 0 is the tutorial, and numbers from 1 upwards keep
 * counting past the end of the LevelsConfig, which is then played again from its start. The tests
 * set the public fields and call one method, or put record text into the store and run Init.
 * Results are read from the fields, the signals, the stored text and the captured log lines.
 */
#include "Platform/Framework/Context.h"
#include "ProgressFixture.h"
#include "Utils/Signals.h"

using namespace Hexhold;

namespace {

// The map name carries the index, "Map0" to "Map19" for a count of 20, so a test can tell which
// entry was picked. A count of 0 still leaves a named tutorial level.
LevelsConfig Levels(int count) {
    LevelsConfig config;
    config.TutorLevel.MapName = "Tutor";
    for (int i = 0; i < count; ++i) {
        LevelInfo level;
        level.MapName = "Map" + std::to_string(i);
        config.Levels.push_back(level);
    }
    return config;
}

}  // namespace

// A level the loop brings back is played with its own multiplier for returning, or else at least
// the last level's; each further pass grows it by the configured factor.
TEST_F(ProgressTest, LevelNumbersLoopOverTheConfiguredLevels) {
    LevelsConfig config = Levels(20);
    config.Levels[4].HPMultiplier = 1.2f;
    config.Levels[4].LoopedHPMultiplier = 5.0f;
    config.Levels[19].HPMultiplier = 3.0f;
    config.LoopedHpGrowth = 1.5f;
    ProgressManager progress;
    progress.SetLevelsConfig(&config);
    EXPECT_TRUE(progress.IsTutorLevel());
    EXPECT_EQ(progress.CurrentLevel().MapName, "Tutor");

    struct Case {
        int chosen, index;
        float hp;
    };
    // The index is (chosen - 1) % 20, so 45 gives 44 % 20 = 4. Map0 has no multiplier for
    // returning and takes the last level's 3.0 at number 21, then 3.0 * 1.5 = 4.5 at 41. Map4 has
    // its own 5.0 at 25, then 7.5 at 45.
    for (const Case c : {Case{1, 0, 1.0f}, Case{2, 1, 1.0f}, Case{20, 19, 3.0f}, Case{21, 0, 3.0f}, Case{40, 19, 3.0f},
                         Case{41, 0, 4.5f}, Case{5, 4, 1.2f}, Case{25, 4, 5.0f}, Case{45, 4, 7.5f}}) {
        SCOPED_TRACE(c.chosen);
        // Kept different from the chosen number: 50 would give index 9, which no case expects, so
        // reading the wrong field fails.
        progress.MaxPassedActualLevelNum = 50;
        progress.ChosenLevelNumToPlay = c.chosen;
        EXPECT_FALSE(progress.IsTutorLevel());
        EXPECT_EQ(progress.ChosenLoopedLevelNumToPlay(), c.index);
        EXPECT_EQ(progress.CurrentLevel().MapName, "Map" + std::to_string(c.index));
        EXPECT_FLOAT_EQ(progress.CurrentLevel().HPMultiplier, c.hp);
        progress.MaxPassedActualLevelNum = c.chosen;
        EXPECT_EQ(progress.MaxPassedLoopedLevelNum(), c.index);
    }
    // Numbers 25 and 45 reported 5.0 and 7.5 for this entry, so the raised multiplier must not be
    // written back into the config.
    EXPECT_FLOAT_EQ(config.Levels[4].HPMultiplier, 1.2f) << "the designed level stays as it is";
    EXPECT_EQ(ErrorCount(), 0);
}

// Without a config the result is a level with an empty name; with an empty list it is the tutorial
// level. Both log an error, and the index stays 0 although there is no count to wrap by.
TEST_F(ProgressTest, CurrentLevelWithoutLevelsIsAnErrorNotACrash) {
    ProgressManager progress;
    progress.MaxPassedActualLevelNum = progress.ChosenLevelNumToPlay = 3;
    EXPECT_EQ(progress.CurrentLevel().MapName, "");
    EXPECT_TRUE(ErrorLogged("no LevelsConfig"));
    const LevelsConfig none = Levels(0);
    progress.SetLevelsConfig(&none);
    EXPECT_EQ(progress.CurrentLevel().MapName, "Tutor");
    EXPECT_TRUE(ErrorLogged("LevelsConfig has no levels"));
    EXPECT_EQ(progress.ChosenLoopedLevelNumToPlay(), 0);
}

TEST_F(ProgressTest, LevelPassedAdvancesOnlyTheNewestLevel) {
    struct Case {
        int max, chosen;
        int expectedMax, expectedChosen;
        bool tutorial;
    };
    const Case cases[] = {
        {0, 0, 1, 1, true},                            // the tutorial
        {1, 1, 2, 2, false},                           // the newest level
        {7, 7, 8, 8, false},     {7, 3, 7, 3, false},  // an older level again
        {25, 25, 26, 26, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.max) + "/" + std::to_string(c.chosen));
        // The log would otherwise still hold the tutorial case's rate prompt, and the later cases
        // expect none.
        lines.clear();
        Platform::Framework::Context context;
        auto& passed = context.BindSingleton<LevelPassedSignal>();
        auto& tutorFinished = context.BindSingleton<TutorLevelFinishedSignal>();
        auto& progress = context.BindSingleton<ProgressManager>();
        context.Start();
        int passedCount = 0, tutorCount = 0;
        // The level numbers are not advanced yet when the signal is heard.
        passed.AddListener(&passedCount, [&] {
            ++passedCount;
            EXPECT_EQ(progress.MaxPassedActualLevelNum, c.max);
        });
        tutorFinished.AddListener(&tutorCount, [&] { ++tutorCount; });

        // Set after Start, so nothing done at start can replace the numbers of the case.
        progress.MaxPassedActualLevelNum = c.max;
        progress.ChosenLevelNumToPlay = c.chosen;
        progress.CollectedXp = 12.5f;
        progress.PlayerLevel = 4;
        progress.LevelPassed();
        EXPECT_EQ(progress.MaxPassedActualLevelNum, c.expectedMax);
        EXPECT_EQ(progress.ChosenLevelNumToPlay, c.expectedChosen);
        EXPECT_EQ(progress.CollectedXp, 0.0f);
        EXPECT_EQ(progress.PlayerLevel, 0);
        EXPECT_EQ(passedCount, 1);
        // The tutorial alone sends the second signal, skips the lobby on restart and asks for a
        // rating.
        EXPECT_EQ(tutorCount, c.tutorial ? 1 : 0);
        EXPECT_EQ(progress.DontShowLobbyOnRestart, c.tutorial);
        EXPECT_EQ(Logged("Publisher: rate prompt"), c.tutorial);
        EXPECT_TRUE(store.Keys().empty());  // the caller saves
    }
}

TEST_F(ProgressTest, LosingOrClearingDropsOnlyTheLevelsExperience) {
    ProgressManager progress;
    progress.MaxPassedActualLevelNum = 4;
    progress.ChosenLevelNumToPlay = 2;
    progress.CollectedXp = 30;
    progress.PlayerLevel = 3;
    progress.LevelLose(LoseReason::PlayerDied);
    EXPECT_EQ(progress.CollectedXp, 0.0f);
    EXPECT_EQ(progress.PlayerLevel, 0);
    EXPECT_EQ(progress.MaxPassedActualLevelNum, 4);
    EXPECT_EQ(progress.ChosenLevelNumToPlay, 2);

    // Refilled before the next call, since zeros left by the previous reset would let the checks
    // pass without any work being done.
    progress.CollectedXp = 5;
    progress.PlayerLevel = 1;
    progress.LevelLose(LoseReason::FailByCheat);
    EXPECT_EQ(progress.PlayerLevel, 0);

    progress.CollectedXp = 8;
    progress.PlayerLevel = 2;
    progress.ClearTempProgression();
    EXPECT_EQ(progress.CollectedXp, 0.0f);
    EXPECT_EQ(progress.PlayerLevel, 0);
    EXPECT_EQ(progress.MaxPassedActualLevelNum, 4);
    EXPECT_TRUE(store.Keys().empty());
}

// A levels_before_debug of 6 beside level 40 makes Init go back to 6, set the marker to -1 and
// save at once, so the next start finds nothing to undo.
TEST_F(ProgressTest, DebugUnlockIsUndoneOnTheNextStart) {
    store.SetString("LEVELS_INFO", R"({"level": 40, "levels_before_debug": 6})");
    store.SetString("TOWERS_INFO", R"({"towersOpenedToken": [0, 1, 2]})");
    ProgressManager progress;
    progress.Init();
    EXPECT_EQ(progress.MaxPassedActualLevelNum, 6);
    EXPECT_EQ(progress.ChosenLevelNumToPlay, 6);
    EXPECT_EQ(progress.LevelsPassedBeforeDebug, -1);
    EXPECT_EQ(store.GetString("LEVELS_INFO"), "{\n  \"level\": 6,\n  \"levels_before_debug\": -1\n}");
    EXPECT_TRUE(Logged("LevelsInfo has been saved: {\"level\":6,\"levels_before_debug\":-1}"));
    // Towers opened by the unlock stay opened.
    EXPECT_EQ(progress.OpenedTowers,
              (std::vector<TowerType>{TowerType::MachineGun, TowerType::Shotgun, TowerType::Mortar}));
}

TEST_F(ProgressTest, ProgressWithoutDebugUnlockIsLeftAlone) {
    for (const char* text : {R"({"level": 5})", R"({"level": 5, "levels_before_debug": -1})",
                             R"({"level": 5, "levels_before_debug": 0})"}) {
        SCOPED_TRACE(text);
        lines.clear();
        store.SetString("LEVELS_INFO", text);
        ProgressManager progress;
        progress.Init();
        EXPECT_EQ(progress.MaxPassedActualLevelNum, 5);
        EXPECT_EQ(progress.ChosenLevelNumToPlay, 5);
        // A save would spread the text over indented lines, so finding the compact input unchanged
        // shows that none took place.
        EXPECT_EQ(store.GetString("LEVELS_INFO"), text);
        EXPECT_FALSE(Logged("has been saved"));
    }
}
