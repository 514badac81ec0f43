/*
 * Boots the whole game and checks that the level's map appears in the main scene, can be played
 * and is rebuilt cleanly. Tests that need a certain save write it to the store before booting; the
 * others start as a fresh install and get the tutorial. Since the map arrives some frames after
 * boot, they run frames until HexManager holds cells and then compare it with the shipped map
 * file. One test sends its tap through a play script, and the last goes through the loading scene.
 */
#include <string>

#include "Managers/HexManager.h"
#include "Managers/ScenesLoader.h"
#include "Managers/TutorManager.h"
#include "Platform/Camera.h"
#include "Platform/PlayScript/PlayScript.h"
#include "Platform/Resources.h"
#include "Platform/Time.h"
#include "ScriptableObjects/LevelMapData.h"
#include "Startup/GameFixture.h"
#include "Views/FieldHex.h"
#include "Views/HexMapView.h"
#include "Views/LevelBuilderView.h"

using namespace Hexhold;

namespace {
// Reads a map file from the game's assets, to give the expected values. The checks are EXPECT
// because a fatal ASSERT cannot be used in a function that returns a value; on failure the caller
// goes on with whatever data was filled.
LevelMapData ShippedMap(const std::string& mapName) {
    std::string text, error;
    LevelMapData data;
    EXPECT_TRUE(Platform::Resources::ReadText("Levels/" + mapName + ".json", text));
    EXPECT_TRUE(LevelMapData::FromText(mapName, text, data, error)) << error;
    return data;
}

// Writes a save with the first launch completed. It must be called before the game boots, so that
// the game starts from these values.
void PrepareSave(Platform::KeyValueStore& store, int levelsPassed, bool dontShowLobby) {
    store.SetString("FIRST_LAUNCH_INFO", R"({"isFirstLaunchCompleted": true})");
    store.SetString("LEVELS_INFO", "{\"level\": " + std::to_string(levelsPassed) + "}");
    store.SetString("DONT_SHOW_LOBBY_ON_RESTART_INFO",
                    std::string("{\"dontShowLobby\": ") + (dontShowLobby ? "true" : "false") + "}");
}
}  // namespace

class LevelBuildingTest : public GameFixture {
protected:
    HexMapView* Map() const { return world->world.FindObjectOfType<HexMapView>(); }
    // Runs until the level's map has started, or a few seconds have passed.
    void UntilMapStarted() {
        // The cap of 300 frames keeps a map that never starts from hanging the run. Reaching it is
        // not reported here, so callers must check for themselves that the map is there.
        for (int i = 0; i < 300 && Get<HexManager>()->AllHexes.empty(); ++i) world->Frames(1);
    }
};

TEST_F(LevelBuildingTest, AFreshInstallBuildsTheTutorialMapInTheMainScene) {
    BootUntilInited();
    UntilMapStarted();
    const LevelMapData tutorial = ShippedMap("Tutorial");
    auto* hexManager = Get<HexManager>();
    ASSERT_EQ(hexManager->AllHexes.size(), tutorial.Cells.size());
    ASSERT_NE(Map(), nullptr);
    EXPECT_EQ(Map()->gameObject()->name, "Tutorial");
    EXPECT_EQ(Map()->gameObject()->scene()->name(), Constants::MainSceneName);
    FieldHex* base = hexManager->PlayerBaseHex;
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(base->CoordinatesX, tutorial.BaseCol);
    EXPECT_EQ(base->CoordinatesY, tutorial.BaseRow);
    EXPECT_EQ(base->SpawnHexType(), HexType::PlayerBase);
    EXPECT_EQ(base->VisibilityState(), HexVisibilityState::Purchased);
    for (FieldHex* neighbour : hexManager->GetNeighbours(base))
        EXPECT_EQ(neighbour->VisibilityState(), HexVisibilityState::Purchased);
    world->Frames(5);
    EXPECT_TRUE(SceneLoaded("GamePanel")) << "the in-level HUD follows the map";
    ASSERT_NE(Platform::Camera::main(), nullptr);
    EXPECT_FALSE(Platform::Camera::main()->orthographic) << "a perspective camera looks down at the map";

    // Leaves time for the first scene to be unloaded. A map created in that scene would vanish
    // with it, so the map and its cell count are checked again afterwards.
    world->Seconds(3.0);
    EXPECT_FALSE(SceneLoaded(Constants::FirstInitScene));
    ASSERT_NE(Map(), nullptr) << "the map belongs to the main scene, not to the first one";
    EXPECT_EQ(hexManager->AllHexes.size(), tutorial.Cells.size());
}

TEST_F(LevelBuildingTest, APlayScriptBuysATutorialCellByTappingIt) {
    BootUntilInited();
    UntilMapStarted();
    auto* hexManager = Get<HexManager>();
    // Picks the first cell on sale that the grid also returns for its own coordinates. The script
    // names a cell by column and row, so the tap has to reach this very object.
    FieldHex* offered = nullptr;
    for (FieldHex* hex : hexManager->AllHexes)
        if (offered == nullptr && hex->VisibilityState() == HexVisibilityState::CanBePurchased &&
            hexManager->Grid()->Get(hex->CoordinatesX, hex->CoordinatesY) == hex)
            offered = hex;
    ASSERT_NE(offered, nullptr);
    Get<ProgressManager>()->Currencies[CurrencyType::Coin] = 1000;
    // The cell can be bought only in its own tutorial step, so the current stage is set to that
    // step.
    Get<TutorManager>()->CurrentStageInfo.StageNum = offered->cabBuyOnTutorStep;

    Platform::PlayScript script;
    std::string error;
    const std::string line =
        "tap-cell " + std::to_string(offered->CoordinatesX) + " " + std::to_string(offered->CoordinatesY);
    ASSERT_TRUE(script.LoadText(line + "\n", "tap.script", error)) << error;
    // Each script step is fed in before the frame that handles it. The loop stops when the script
    // finishes or fails, and after ten rounds at the latest.
    for (int i = 0; i < 10 && !script.Finished() && !script.Failed(); ++i) {
        script.BeforeFrame(TestWorld::Step);
        world->Frames(1);
    }
    // Gives the tap time to take effect after the script's last step.
    world->Frames(2);
    ASSERT_FALSE(script.Failed()) << script.Failure();
    EXPECT_EQ(offered->VisibilityState(), HexVisibilityState::Purchased);
    EXPECT_EQ(Get<ProgressManager>()->Currencies[CurrencyType::Coin], 1000 - offered->Price());
}

TEST_F(LevelBuildingTest, TapCellFailsTheScriptForACellThatIsNotOnTheMap) {
    BootUntilInited();
    UntilMapStarted();
    Platform::PlayScript script;
    std::string error;
    // A command with too few numbers is refused when the script is loaded. Coordinates that are
    // merely off the map load well and fail only when the command runs.
    EXPECT_FALSE(script.LoadText("tap-cell 1\n", "bad.script", error));
    ASSERT_TRUE(script.LoadText("tap-cell 900 900\n", "off.script", error)) << error;
    for (int i = 0; i < 5 && !script.Finished() && !script.Failed(); ++i) {
        script.BeforeFrame(TestWorld::Step);
        world->Frames(1);
    }
    ASSERT_TRUE(script.Failed());
    EXPECT_NE(script.Failure().find("tap-cell 900 900: the map has no cell there"), std::string::npos);
}

TEST_F(LevelBuildingTest, AfterTheTutorialTheLevelWaitsForTheLobbysStart) {
    // One level passed and the lobby wanted: the state in which the builder has to wait for the
    // start signal.
    PrepareSave(store, 1, false);
    BootUntilInited();
    // Time enough for a map to appear if the builder did not wait; without it the null check would
    // prove little.
    world->Seconds(1.0);
    EXPECT_EQ(Map(), nullptr) << "nothing is built before the lobby's start button";
    EXPECT_TRUE(SceneLoaded("LobbyPanel"));
    Get<LevelStartedSignal>()->Dispatch();
    UntilMapStarted();
    ASSERT_NE(Map(), nullptr);
    EXPECT_EQ(Map()->gameObject()->name, "Level1");
    EXPECT_EQ(world->world.FindObjectsOfType<HexMapView>().size(), 1u);
}

TEST_F(LevelBuildingTest, TheLoadingSceneRebuildsTheLevelOnTheResetMapManager) {
    BootUntilInited();
    UntilMapStarted();
    world->Seconds(3.0);
    auto* hexManager = Get<HexManager>();
    // Keeps the ID and not a pointer, since the first map is gone by the time of the comparison.
    const int firstMap = Map()->gameObject()->GetInstanceID();
    Get<ProgressManager>()->Currencies[CurrencyType::Coin] = 1000;
    // The count is zero only until the first purchase, so the loop buys a single cell. That leaves
    // a trace which the reload must wipe out.
    for (FieldHex* hex : hexManager->AllHexes)
        if (hex->VisibilityState() == HexVisibilityState::CanBePurchased && hexManager->BoughtHexesCount == 0)
            hexManager->BuyHex(hex, false);
    ASSERT_EQ(hexManager->BoughtHexesCount, 1);

    Get<ScenesLoader>()->LoadScene(SceneType::LoadingScene);
    world->Seconds(4.0);
    ASSERT_NE(Map(), nullptr);
    EXPECT_NE(Map()->gameObject()->GetInstanceID(), firstMap);
    EXPECT_EQ(world->world.FindObjectsOfType<HexMapView>().size(), 1u);
    EXPECT_EQ(hexManager->BoughtHexesCount, 0);
    ASSERT_EQ(hexManager->AllHexes.size(), ShippedMap("Tutorial").Cells.size());
    // Looks each cell's object up by its ID in the live world. A cell left over from the destroyed
    // map would not be found there, even if the total number were right.
    for (FieldHex* hex : hexManager->AllHexes)
        EXPECT_EQ(world->world.FindObject(hex->gameObject()->GetInstanceID()), hex->gameObject());
    EXPECT_EQ(hexManager->PlayerBaseHex->VisibilityState(), HexVisibilityState::Purchased);
}
