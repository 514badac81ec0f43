/*
 * Boots the real game in a simulated world and checks its start-up, scene loading and pausing, and
 * how it handles bad configuration and saved data. A test that needs a save fills the fixture's
 * store before booting, so the values are there when the game starts. It then steps whole frames
 * and reads the outcome from the log, the loaded scenes, the clock and the managers held by the
 * game's context.
 */
#include "GameFixture.h"
#include "Managers/PauseManager.h"
#include "Managers/ScenesLoader.h"
#include "Managers/TreasureManager.h"
#include "Platform/Time.h"

#include <filesystem>
#include <fstream>
#include <map>

#include "Platform/Resources.h"

using namespace Hexhold;

// The store stays empty before the boot, and that alone makes this a first launch.
TEST_F(GameFixture, FreshInstallStartsTheTutorialLevelWithoutTheLobby) {
    BootUntilInited();
    EXPECT_TRUE(world->Logged("Measured Startup time: "));
    EXPECT_TRUE(store.HasKey("FIRST_LAUNCH_INFO")) << "the first launch writes its record";
    // Thirty more frames, so a lobby that loads shortly after initialisation would be caught too.
    world->Seconds(0.5);
    EXPECT_FALSE(SceneLoaded("LobbyPanel"));
}

// The loop gives up at 5 seconds of real time, so a first scene that never unloads fails the upper
// bound instead of hanging the test.
TEST_F(GameFixture, FirstSceneStaysAtLeastTwoSecondsAndAFifthAfterTheMainSceneLoadBegan) {
    Boot();
    // The preload starts the main scene's load at the end of its third frame.
    const double loadBegan = 3 * TestWorld::Step;
    while (SceneLoaded(Constants::FirstInitScene) && world->world.GetClock().realtime < 5.0) world->Frames(1);
    // Three steps of 1/60 s are 0.05 s, so a scene that leaves at 2.25 s on the clock counts as
    // shown for 2.2 s: the two seconds plus the fifth.
    const double shown = world->world.GetClock().realtime - loadBegan;
    // The small allowance absorbs rounding in the summed steps; the upper bound leaves three
    // frames, because the unload is only noticed between whole frames.
    EXPECT_GE(shown, 2.2 - 1e-4);
    EXPECT_LT(shown, 2.2 + 0.05);
    EXPECT_TRUE(SceneLoaded(Constants::MainSceneName));
}

// The additive load puts a second main scene beside the running one. Within five frames the first
// root must be the only one left and still be the registered instance.
TEST_F(GameFixture, ASecondMainSceneLeavesOneContextAndStartsNothingAgain) {
    BootUntilInited();
    MainContextRoot* root = MainContextRoot::Instance;
    world->world.Scenes().LoadSceneAsync(Constants::MainSceneName, Platform::LoadSceneMode::Additive);
    world->Frames(5);
    EXPECT_EQ(MainContextRoot::Instance, root);
    EXPECT_EQ(world->world.FindObjectsOfType<MainContextRoot>().size(), 1u);
    EXPECT_EQ(world->CountLogged("Game successfully Inited"), 1);
}

TEST_F(GameFixture, ASecondRequestWhileAPanelLoadsIsRefusedOrWaitsForTheUnpause) {
    // Past the tutorial, whose start would pause the game under the panels.
    store.SetString("LEVELS_INFO", R"({"level": 1})");
    store.SetString("DONT_SHOW_LOBBY_ON_RESTART_INFO", R"({"dontShowLobby": true})");
    BootUntilInited();
    auto* loader = Get<ScenesLoader>();
    std::map<SceneType, int> loaded;
    auto* signal = Get<OnSceneViewLoadedSignal>();
    // Registered under the fixture's address, the key by which the listener is removed at the end.
    signal->AddListener(this, [&](const SceneInfo* info) {
        if (info != nullptr) ++loaded[info->Type];
    });
    // A panel that does not pause: the second request is refused while the first loads.
    loader->LoadScene(SceneType::ChestReceivePanel);
    // No frame runs between the two calls, so the first load is still pending here.
    loader->LoadScene(SceneType::ChestReceivePanel);
    EXPECT_EQ(world->CountLogged("ScenesLoader => Multiple scene load attempts are prohibited!"), 1);
    world->Frames(5);
    EXPECT_EQ(loaded[SceneType::ChestReceivePanel], 1);

    // A pausing one: the second request waits until the game is unpaused, then loads (a second
    // level-up's panel follows the first).
    loader->LoadScene(SceneType::LevelUpPanel);
    loader->LoadScene(SceneType::LevelUpPanel);
    world->Frames(5);
    EXPECT_EQ(loaded[SceneType::LevelUpPanel], 1);
    // Still the one refusal from the chest panel: the second level-up request was held back, not
    // refused.
    EXPECT_EQ(world->CountLogged("ScenesLoader => Multiple scene load attempts are prohibited!"), 1);
    loader->UnloadScene(SceneType::LevelUpPanel);
    Get<GamePauseWithDelaySignal>()->Dispatch(false, 0.0f);
    world->Frames(5);
    EXPECT_EQ(loaded[SceneType::LevelUpPanel], 2);
    // The listener refers to the local `loaded`, while the game lives on until TearDown, so it has
    // to go before the test returns.
    signal->RemoveAllListeners(this);
}

TEST_F(GameFixture, APausingPanelPausesWhenRequestedAndLoadsWaitWhilePaused) {
    BootUntilInited();
    auto* loader = Get<ScenesLoader>();
    auto* pause = Get<PauseManager>();
    loader->LoadScene(SceneType::PausePanel);
    // Checked before any frame is stepped, so the pause can only come from the request itself.
    EXPECT_TRUE(pause->IsPause) << "pauses before the scene has loaded";
    EXPECT_EQ(Platform::Time::timeScale(), 0.0f);
    world->Frames(5);
    EXPECT_TRUE(SceneLoaded("PausePanel"));

    loader->LoadScene(SceneType::NewTowerPanel);  // requested while paused: waits for the unpause
    world->Frames(5);
    EXPECT_FALSE(SceneLoaded("NewTowerPanel"));
    Get<GamePauseWithDelaySignal>()->Dispatch(false, 0.0f);
    world->Frames(5);
    EXPECT_TRUE(SceneLoaded("NewTowerPanel"));
}

// Seconds() counts unscaled time, so it advances even at time scale 0. The first unpause is due at
// 1.0 s, but a new pause arrives at 0.5 s; at 1.5 s the game must still be paused, which shows
// that the pending unpause was dropped. The last one, due after 0.25 s, has taken effect by 0.3 s.
TEST_F(GameFixture, APauseDuringTheUnpauseDelayWins) {
    BootUntilInited();
    auto* signal = Get<GamePauseWithDelaySignal>();
    signal->Dispatch(true, 0.0f);
    signal->Dispatch(false, 1.0f);
    world->Seconds(0.5);
    EXPECT_EQ(Platform::Time::timeScale(), 0.0f) << "the delay runs in real time while paused";
    signal->Dispatch(true, 0.0f);
    world->Seconds(1.0);
    EXPECT_EQ(Platform::Time::timeScale(), 0.0f);
    signal->Dispatch(false, 0.25f);
    world->Seconds(0.3);
    EXPECT_EQ(Platform::Time::timeScale(), 1.0f);
}

TEST_F(GameFixture, TheLoadingSceneRestartsTheFlowAroundThePersistentContext) {
    BootUntilInited();
    // Outlasts the first scene's minimum of about 2.2 s, so the first start is over before the
    // flow is restarted.
    world->Seconds(3.0);
    MainContextRoot* root = MainContextRoot::Instance;
    bool sawEmptyInfo = false;
    auto* signal = Get<OnSceneViewLoadedSignal>();
    // The flag latches, because later loads that do carry scene info must not clear it.
    signal->AddListener(this, [&](const SceneInfo* info) { sawEmptyInfo = sawEmptyInfo || info == nullptr; });
    Get<ScenesLoader>()->LoadScene(SceneType::LoadingScene);
    world->Seconds(3.0);
    EXPECT_TRUE(sawEmptyInfo) << "the loading scene's load carries no scene info";
    EXPECT_TRUE(world->Logged("Game Initializer Init"));
    EXPECT_TRUE(world->Logged("MainScene loaded, unloading LoadingScene..."));
    EXPECT_TRUE(SceneLoaded(Constants::MainSceneName));
    EXPECT_FALSE(SceneLoaded(Constants::LoadingSceneName));
    EXPECT_EQ(MainContextRoot::Instance, root);
    EXPECT_EQ(world->CountLogged("Game successfully Inited"), 1) << "managers are never initialised again";
    signal->RemoveAllListeners(this);
}

TEST_F(GameFixture, ABrokenConfigurationFileStopsStartUpWithOneClearError) {
    namespace fs = std::filesystem;
    struct Case {
        const char* file;
        std::string text;
        const char* problem;
    };
    // One fault per kind of check: an unknown enum name, text cut off midway, a number beyond the
    // range of a double (about 1.8e308), and 11000 nested arrays.
    const Case cases[] = {
        {"PanelsConfig", R"({"panels_configs": [{"scene_type": "NoSuchPanel", "pause_on_open": true}]})",
         "NoSuchPanel"},
        {"TutorialStages", R"({"main_stages": [)", "not valid JSON"},
        {"BalanceConfig", R"({"unit_infos": [{"hp": 1e400}]})", "holds a number out of range"},
        {"LevelsConfig", "{\"levels\": " + std::string(11000, '[') + std::string(11000, ']') + "}",
         "nests arrays and objects deeper than 64 levels"},
    };
    const fs::path assets = fs::temp_directory_path() / "hexhold-broken-assets";
    const std::string root = Platform::Resources::Root();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // Each case starts from a clean copy: the previous case's broken file must not linger, and
        // a plain recursive copy reports an error for files that already exist.
        fs::remove_all(assets);
        fs::copy(root, assets, fs::copy_options::recursive);
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // the game boots.
        std::ofstream(assets / "Config" / (std::string(c.file) + ".json")) << c.text;
        // The quit request and exit code outlive a world, so the last case's result would
        // otherwise satisfy the checks below.
        Platform::Application::ResetQuit();
        Platform::Resources::SetRoot(assets.string());
        Boot();
        world->Frames(10);
        // The root is process-wide; it is put back so that the next copy's source and later tests
        // see the real assets.
        Platform::Resources::SetRoot(root);
        EXPECT_TRUE(Platform::Application::QuitRequested());
        EXPECT_EQ(Platform::Application::ExitCode(), 1);
        EXPECT_EQ(world->CountLogged("Configuration error: assets/Config/" + std::string(c.file) + ".json"), 1);
        EXPECT_TRUE(world->Logged(c.problem));
        EXPECT_FALSE(world->Logged("Game successfully Inited"));
        int errors = 0;
        for (const auto& [type, message] : world->lines) errors += type == Platform::LogType::Error ? 1 : 0;
        EXPECT_EQ(errors, 2) << "the error and the stop, nothing after them";
        // Boot() builds the new world before its assignment frees the old one, so without this two
        // would briefly exist together.
        world.reset();
    }
    fs::remove_all(assets);
}

// 2147483647 is the largest 32-bit int. Both levels must load as 0, and the rejected base upgrade
// text must survive unchanged under the _CORRUPT key. The expected messages stop before the upper
// limit, so resizing the tables does not break the test.
TEST_F(GameFixture, SavedLevelsBeyondTheUpgradeTablesAreKeptAsideWhenLoaded) {
    store.SetString("LEVELS_INFO", R"({"level": 1})");
    store.SetString("BASE_UPGRADE_LEVEL_INFO", R"({"baseUpgradeLevel": 2147483647})");
    store.SetString("TOWERS_INFO", R"({"towerLevels": {"MachineGun": 2147483647}})");
    BootUntilInited();
    const auto* progress = Get<ProgressManager>();
    EXPECT_EQ(progress->BaseUpgradeLevel, 0);
    // at() throws if the key is absent, so the rejected tower must still have an entry.
    EXPECT_EQ(progress->TowerLevels.at(TowerType::MachineGun), 0);
    EXPECT_TRUE(world->Logged("BASE_UPGRADE_LEVEL_INFO: member \"baseUpgradeLevel\": must be from 0 to "));
    EXPECT_TRUE(world->Logged("TOWERS_INFO: member \"towerLevels.MachineGun\": must be from 0 to "));
    EXPECT_EQ(store.GetString("BASE_UPGRADE_LEVEL_INFO_CORRUPT"), R"({"baseUpgradeLevel": 2147483647})");
}

TEST_F(GameFixture, ATreasureMissingFromItsLevelsTableNamesTheMapAndTheTable) {
    store.SetString("LEVELS_INFO", R"({"level": 1})");
    BootUntilInited();
    EXPECT_FALSE(Get<TreasureManager>()->CanSpawn(99));
    // The map name is read from the running game, so renaming the map leaves the test valid. With
    // level 1 saved, the message is expected to name table index 0.
    const std::string map = Get<ProgressManager>()->CurrentLevel().MapName;
    EXPECT_TRUE(world->Logged("TreasureManager: assets/Levels/" + map +
                              ".json: a cell holds treasure 99, but level 0 has no treasure 99 in its treasure table "
                              "(assets/Config/LevelsConfig.json, member \"levels[0].level_meta_info.treasures\")"));
}
