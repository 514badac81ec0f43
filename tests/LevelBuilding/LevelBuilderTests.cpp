/*
 * Checks when LevelBuilderView builds its map: at once, or only after LevelStartedSignal. Each
 * case sets the progress first, then creates the builder and lets a few frames pass, since the
 * decision depends on what progress holds when the builder starts. The signals it raises are
 * recorded and compared along with the map. Two more tests cover a map that cannot be loaded and
 * an empty prefab path.
 */
#include <string>
#include <vector>

#include "MapManager/MapFixture.h"
#include "Platform/Resources.h"
#include "Views/HexMapView.h"
#include "Views/LevelBuilderView.h"

using namespace Hexhold;

// One row of the decision table: the progress the builder finds, then the signals and the map
// expected from it. With no level passed the map is "Tutorial", with one passed it is "Level1".
struct BuildDecision {
    const char* name;
    int levelsPassed;
    bool dontShowLobby;
    bool builtAtOnce;
    bool levelStartedRaised;
    bool unpaused;
    const char* mapName;
};

class LevelBuilderDecisionTest : public MapFixture, public ::testing::WithParamInterface<BuildDecision> {};

TEST_P(LevelBuilderDecisionTest, DecidesWhenTheLevelIsBuilt) {
    const BuildDecision& c = GetParam();
    progress->MaxPassedActualLevelNum = c.levelsPassed;
    progress->ChosenLevelNumToPlay = c.levelsPassed;
    progress->DontShowLobbyOnRestart = c.dontShowLobby;
    int levelStarted = 0;
    std::vector<std::pair<bool, float>> pauses;
    // The listeners are added before the builder exists; otherwise a signal raised at its start
    // would be missed.
    Get<LevelStartedSignal>()->AddListener(this, [&] { ++levelStarted; });
    Get<GamePauseWithDelaySignal>()->AddListener(this,
                                                 [&](bool pause, float delay) { pauses.emplace_back(pause, delay); });

    auto* builder = Platform::GameObject::Create("LevelBuilder")->AddComponent<LevelBuilderView>();
    tw->Frames(5);
    // Checked before the test dispatches the signal itself, because that dispatch would be counted
    // too.
    EXPECT_EQ(levelStarted, c.levelStartedRaised ? 1 : 0);
    using Pauses = std::vector<std::pair<bool, float>>;
    const Pauses expectedPauses = c.unpaused ? Pauses{{false, 0.0f}} : Pauses{};
    EXPECT_EQ(pauses, expectedPauses);
    EXPECT_EQ(builder->SpawnedMap() != nullptr, c.builtAtOnce);
    if (!c.builtAtOnce) {
        EXPECT_TRUE(hexManager->AllHexes.empty());
        Get<LevelStartedSignal>()->Dispatch();  // the lobby's start button
        tw->Frames(5);
    }
    ASSERT_NE(builder->SpawnedMap(), nullptr);
    EXPECT_EQ(builder->SpawnedMap()->name, c.mapName);
    EXPECT_EQ(builder->SpawnedMap()->transform()->parent(), nullptr) << "at the scene root";
    EXPECT_FALSE(hexManager->AllHexes.empty()) << "the map has started";
    EXPECT_EQ(tw->world.FindObjectsOfType<HexMapView>().size(), 1u);
    // The listeners hold references to local variables of this test, so they must be gone before
    // it returns.
    Get<LevelStartedSignal>()->RemoveAllListeners(this);
    Get<GamePauseWithDelaySignal>()->RemoveAllListeners(this);
}

INSTANTIATE_TEST_SUITE_P(
    Starts, LevelBuilderDecisionTest,
    ::testing::Values(BuildDecision{"TutorialLevelAtOnce", 0, false, true, true, false, "Tutorial"},
                      BuildDecision{"RestartWithoutLobbyAtOnceAndUnpaused", 1, true, true, false, true, "Level1"},
                      BuildDecision{"OtherwiseOnTheLobbysStart", 1, false, false, false, false, "Level1"}),
    [](const ::testing::TestParamInfo<BuildDecision>& info) { return std::string(info.param.name); });

TEST_F(MapFixture, ALevelWhoseMapCannotBeLoadedIsLeftWithoutAMap) {
    // With no level passed the builder takes TutorLevel, so that is the entry whose map name has
    // to be spoiled.
    progress->MaxPassedActualLevelNum = 0;
    config->levelsConfig.TutorLevel.MapName = "NoSuchMap";
    auto* builder = Platform::GameObject::Create("LevelBuilder")->AddComponent<LevelBuilderView>();
    tw->Frames(5);
    EXPECT_EQ(builder->SpawnedMap(), nullptr);
    EXPECT_TRUE(hexManager->AllHexes.empty());
    // One failure gives two messages, each logged once: the first names the missing file, the
    // second comes from the load task.
    EXPECT_EQ(tw->CountLogged("assets/Levels/NoSuchMap.json: the map file is missing"), 1);
    EXPECT_EQ(tw->CountLogged("[ResourceLoadTask] Failed to load resource of type GameObject"), 1);
}

TEST_F(MapFixture, AnEmptyTemplatePathIsReported) {
    auto load = LevelBuilderView::LoadPrefabFromPathAsync("");
    // No frame has run here, so an empty path must finish the task at once with a null result and
    // not leave the caller waiting.
    EXPECT_TRUE(load.Task().IsCompleted());
    EXPECT_EQ(load.Task().Result(), nullptr);
    EXPECT_EQ(tw->CountLogged("Prefab path is null or empty."), 1);
}
