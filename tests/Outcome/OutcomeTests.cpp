/*
 * Checks what the end of a level changes: a win can open towers and brings the win panel, a loss
 * blocks input, resets the attempt and brings the lose panel. Both commands share the
 * LevelOutcomeDecided flag in the progress, so the first outcome of a level counts and later ones
 * are logged and ignored. Tests that play several levels in a row clear that flag and unload the
 * last panel themselves; the final test goes through the real start-up, where reloading the level
 * clears it.
 */
#include <vector>

#include "DebugConsole/WinLevelCommand.h"
#include "Managers/ProgressManager.h"
#include "OutcomeFixture.h"
#include "Startup/GameFixture.h"

using namespace Hexhold;

TEST_F(OutcomeFixture, OnlyAWinOfTheNewestLevelOpensTheTowersUpToItsNumber) {
    struct Case {
        const char* what;
        // Equal numbers mean the newest level is being played. A chosen level below maxPassed is a
        // replay.
        int chosen, maxPassed;
        std::vector<TowerType> openedBefore, openedAfter;
    };
    const std::vector<TowerType> fresh{TowerType::MachineGun};
    // In the first case the table is walked as Shotgun 5, Mortar 3, IonBeam 2, all at most 5 and
    // appended in that order. Tesla needs 6, Canon and Sniper have 0 and -1, and MachineGun is
    // already open, so none of these is added.
    const Case cases[] = {
        {"level 5 opens 5, 3 and 2, in configuration order, but not 6, 0 or less",
         5,
         5,
         fresh,
         {TowerType::MachineGun, TowerType::Shotgun, TowerType::Mortar, TowerType::IonBeam}},
        {"a tower already open is not added again",
         5,
         5,
         {TowerType::MachineGun, TowerType::Mortar},
         {TowerType::MachineGun, TowerType::Mortar, TowerType::Shotgun, TowerType::IonBeam}},
        {"replaying level 2 opens nothing", 2, 5, fresh, fresh},
        {"the tutorial level opens nothing", 0, 0, fresh, fresh},
        {"level 1 opens what needs level 1", 1, 1, {}, {TowerType::MachineGun}},
        {"level 6 opens the rest",
         6,
         6,
         fresh,
         {TowerType::MachineGun, TowerType::Shotgun, TowerType::Mortar, TowerType::IonBeam, TowerType::Tesla}},
    };
    for (const Case& c : cases) {
        PlayLevel(c.chosen, c.maxPassed);
        progress->OpenedTowers = c.openedBefore;
        // The unlocking step is called directly, without a signal, so no panel loads and the cases
        // need no clean-up between them.
        WinLevelCommand::OpenUnlockedTowers(*progress, *config);
        EXPECT_EQ(progress->OpenedTowers, c.openedAfter) << c.what;
    }
}

TEST_F(OutcomeFixture, AWinOpensTheTowersAndTheWinPanelAndLeavesTheLevelNumbersToThePanel) {
    PlayLevel(5, 5);
    progress->PlayerLevel = 3;
    Win();
    // MachineGun stands last in the table but first here, because it was open before the win and
    // new towers are added behind it.
    EXPECT_EQ(progress->OpenedTowers, (std::vector<TowerType>{TowerType::MachineGun, TowerType::Shotgun,
                                                              TowerType::Mortar, TowerType::IonBeam}));
    EXPECT_EQ(PanelLoads(SceneType::WinPanel), 1);
    EXPECT_TRUE(SceneLoaded("WinPanel"));
    EXPECT_EQ(progress->MaxPassedActualLevelNum, 5);
    EXPECT_EQ(progress->ChosenLevelNumToPlay, 5);
    EXPECT_EQ(progress->PlayerLevel, 3);
    EXPECT_TRUE(inputBlocks.empty()) << "the win panel blocks input itself";
    EXPECT_FALSE(store.HasKey(ProgressManager::TOWERS_INFO)) << "the panel saves";
}

TEST_F(OutcomeFixture, ALossBlocksInputPlaysTheFailureAndClearsTheLevelsExperienceWhateverItsReason) {
    for (LoseReason reason : {LoseReason::PlayerDied, LoseReason::FailByCheat}) {
        progress->LevelOutcomeDecided = false;  // a new level
        panelsLoaded.clear();
        inputBlocks.clear();
        // The log is never cleared between rounds, so the check compares against the count taken
        // before this loss.
        const int failures = tw->CountLogged("Haptics: Failure");
        PlayLevel(4, 6);
        progress->CollectedXp = 35.5f;
        progress->PlayerLevel = 4;
        Lose(reason);
        // Exactly one entry: the loss blocks input and does not release it again.
        EXPECT_EQ(inputBlocks, std::vector<bool>{true}) << static_cast<int>(reason);
        EXPECT_EQ(tw->CountLogged("Haptics: Failure"), failures + 1) << static_cast<int>(reason);
        EXPECT_EQ(progress->CollectedXp, 0.0f) << static_cast<int>(reason);
        EXPECT_EQ(progress->PlayerLevel, 0) << "the next attempt starts from the first player level";
        EXPECT_EQ(PanelLoads(SceneType::LosePanel), 1) << static_cast<int>(reason);
        EXPECT_EQ(progress->ChosenLevelNumToPlay, 4) << "the same level is offered again";
        EXPECT_EQ(progress->MaxPassedActualLevelNum, 6);
        EXPECT_EQ(progress->OpenedTowers, std::vector<TowerType>{TowerType::MachineGun});
        // The lose panel closes before the next attempt.
        Platform::SceneManager::Instance().UnloadSceneAsync("LosePanel");
        Get<GamePauseWithDelaySignal>()->Dispatch(false, 0.0f);
        tw->Frames(3);
    }
}

TEST_F(OutcomeFixture, ALevelEndsOnceWhateverComesAfterItsFirstOutcome) {
    struct Case {
        const char* what;
        std::vector<bool> outcomes;  // true: a win
        int winPanels, losePanels;
    };
    const Case cases[] = {
        {"a second win", {true, true}, 1, 0},
        {"a loss after a win", {true, false}, 1, 0},
        {"a win after a loss", {false, true}, 0, 1},
        {"a second loss", {false, false}, 0, 1},
    };
    for (const Case& c : cases) {
        progress->LevelOutcomeDecided = false;  // a new level
        for (const char* panel : {"WinPanel", "LosePanel"})
            if (SceneLoaded(panel)) Platform::SceneManager::Instance().UnloadSceneAsync(panel);
        Get<GamePauseWithDelaySignal>()->Dispatch(false, 0.0f);
        tw->Frames(3);
        panelsLoaded.clear();
        inputBlocks.clear();
        PlayLevel(3, 3);
        progress->OpenedTowers = {TowerType::MachineGun};
        progress->PlayerLevel = 2;
        const int failures = tw->CountLogged("Haptics: Failure");
        const bool firstIsWin = c.outcomes.front();

        for (size_t i = 0; i < c.outcomes.size(); ++i) {
            // The first outcome has already changed these values: a win at level 3 opens Mortar
            // and IonBeam, a loss sets the player level to 0. Putting them back makes any effect
            // of the second outcome visible in the checks below.
            if (i == 1) {
                // Towers the second win would open, had it counted.
                progress->OpenedTowers = {TowerType::MachineGun};
                progress->PlayerLevel = 2;
            }
            c.outcomes[i] ? Win() : Lose();
        }
        EXPECT_EQ(PanelLoads(SceneType::WinPanel), c.winPanels) << c.what;
        EXPECT_EQ(PanelLoads(SceneType::LosePanel), c.losePanels) << c.what;
        EXPECT_EQ(progress->OpenedTowers, std::vector<TowerType>{TowerType::MachineGun}) << c.what;
        EXPECT_EQ(progress->PlayerLevel, 2) << c.what << ": the later outcome clears nothing";
        EXPECT_EQ(tw->CountLogged("Haptics: Failure"), failures + (firstIsWin ? 0 : 1)) << c.what;
        EXPECT_EQ(inputBlocks.size(), firstIsWin ? 0u : 1u) << c.what;
        EXPECT_EQ(progress->MaxPassedActualLevelNum, 3) << c.what;
    }
    EXPECT_TRUE(tw->Logged("WinLevelCommand: the level has already ended; this win is ignored"));
    EXPECT_TRUE(tw->Logged("LoseLevelCommand: the level has already ended; this loss is ignored"));
    // The second outcome has to be stopped before it asks for a scene; a request turned down by
    // the loader would leave this message.
    EXPECT_FALSE(tw->Logged("ScenesLoader => Multiple scene load attempts are prohibited!"));
}

// Through the real start-up: a level that was won ends, and the reloaded level may end again.
TEST_F(GameFixture, AReloadedLevelCanEndAgain) {
    BootUntilInited();
    world->Seconds(3.0);
    auto* progress = Get<ProgressManager>();
    Get<WinLevelSignal>()->Dispatch();
    // The flag is set during the dispatch itself, so a second outcome in the same frame would
    // already be ignored.
    EXPECT_TRUE(progress->LevelOutcomeDecided);
    world->Seconds(1.0);
    Get<ScenesLoader>()->LoadScene(SceneType::LoadingScene);
    world->Seconds(3.0);
    ASSERT_TRUE(world->Logged("MainScene loaded, unloading LoadingScene..."));
    // The same progress object is read before and after the reload, so the flag has to be cleared
    // by the loading and not by a new object.
    EXPECT_FALSE(progress->LevelOutcomeDecided);
    progress->PlayerLevel = 2;
    Get<LoseLevelSignal>()->Dispatch(LoseReason::FailByCheat);
    // The level dropping from 2 to 0 shows that this loss was carried out.
    EXPECT_EQ(progress->PlayerLevel, 0);
    EXPECT_FALSE(world->Logged("has already ended"));
}
