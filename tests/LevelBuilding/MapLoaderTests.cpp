/*
 * Feeds map texts in JSON to the loader and checks the cells, the barracks and the log messages
 * that come out. Most tests pass the text directly with a file path that serves only to name the
 * file in messages, while the last one reads real files through the resource system. Faults fall
 * into two groups. An unknown member or a bad barrack script is reported and the map is still
 * built, whereas a fault in the layout or the values gives one error and no map. Log tests note
 * the line count first, so that only new lines are judged.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Managers/EnemiesManager.h"
#include "MapManager/MapFixture.h"
#include "Platform/Physics/HexPrismCollider.h"
#include "Platform/Physics/LayerMask.h"
#include "Platform/Resources.h"
#include "ScriptableObjects/LevelMapData.h"
#include "Views/EnemyBarracksView.h"
#include "Views/HexMapView.h"

using namespace Hexhold;

TEST_F(MapFixture, TheLoaderPlacesEveryCellAtItsLatticePointWithItsColliderOnTheCellLayer) {
    // The four cells differ on purpose: the base, a special kind next to it, a distant cell with a
    // state of its own, and one with treasure and tutorial values. The order in the file is not
    // sorted, so a loader that sorted the cells would be noticed.
    Platform::GameObject* map = LoadMap(R"({
  "cells": [
    {"col": 0, "row": 0}, {"col": 1, "row": 0, "kind": "GoldMine"}, {"col": 3, "row": 3, "state": "Visible"},
    {"col": 1, "row": 1, "kind": "Treasure", "treasure_id": 2, "buy_on_tutor_step": 1, "build_on_tutor_step": 4}
  ],
  "base": {"col": 0, "row": 0}
})");
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->name, "Test");
    ASSERT_NE(map->GetComponent<HexMapView>(), nullptr);
    const std::vector<FieldHex*> cells = map->GetComponentsInChildren<FieldHex>();
    ASSERT_EQ(cells.size(), 4u);
    EXPECT_EQ(hexManager->AllHexes, cells) << "in file order";
    // The coordinates in the order of the file. The later checks by index rely on it: 1 is the
    // mine, 2 the distant cell and 3 the treasure.
    const int expected[][2] = {{0, 0}, {1, 0}, {3, 3}, {1, 1}};
    for (size_t i = 0; i < cells.size(); ++i) {
        EXPECT_EQ(cells[i]->CoordinatesX, expected[i][0]);
        EXPECT_EQ(cells[i]->CoordinatesY, expected[i][1]);
        const Platform::Vector3 p = cells[i]->transform()->position();
        // The expected place comes from the map's own conversion, so the test asks that loader and
        // view agree and repeats no formula. Only x and z are compared, so the height of a cell is
        // left free.
        const Platform::Vector3 lattice = HexMapView::CoordinatesToWorld(expected[i][0], expected[i][1]);
        EXPECT_NEAR(p.x, lattice.x, 1e-6);
        EXPECT_NEAR(p.z, lattice.z, 1e-6);
        auto* collider = cells[i]->gameObject()->GetComponentInChildren<Platform::HexPrismCollider>();
        ASSERT_NE(collider, nullptr);
        EXPECT_NE(collider->gameObject(), cells[i]->gameObject()) << "the collider is on a child of the cell";
        // The layer is set on the child that carries the collider, so it is read there and not
        // from the cell's own object.
        EXPECT_EQ(collider->gameObject()->layer(), Platform::LayerMask::NameToLayer("Cell"));
        EXPECT_NE(cells[i]->towerContainer, nullptr);
    }
    EXPECT_EQ(cells[1]->SpawnHexType(), HexType::GoldMine);
    EXPECT_EQ(cells[3]->SpawnHexType(), HexType::Treasure);
    EXPECT_EQ(cells[3]->TreasureId, 2);
    EXPECT_EQ(cells[3]->LocalTreasureId(), 0);
    EXPECT_TRUE(cells[3]->CanBuyDuringTutorStep(1));
    EXPECT_TRUE(cells[3]->CanBuildDuringTutorStep(4));
    // Cell 1 has no tutorial members in the file, so it shows what a left-out member becomes.
    EXPECT_TRUE(cells[1]->CanBuyDuringTutorStep(-1)) << "the tutorial stages default to -1";
    EXPECT_EQ(cells[1]->VisibilityState(), HexVisibilityState::Purchased) << "the base's ring opens whatever its kind";
    // The states fall off with distance from the base: (1, 0) touches it and is purchased, (1, 1)
    // lies one step further and is on sale, and (3, 3) is out of reach and keeps what the file
    // says.
    EXPECT_EQ(cells[3]->VisibilityState(), HexVisibilityState::CanBePurchased);
    EXPECT_EQ(cells[2]->VisibilityState(), HexVisibilityState::Visible) << "the designer's state";
    EXPECT_EQ(cells[2]->MeshRenderer.Material, cells[2]->greyMaterial) << "and its look";
}

TEST_F(MapFixture, UnknownMembersAreWarningsNamingFileAndMemberAndTheMapIsBuilt) {
    // Lines logged before this point belong to the fixture's own start and must not be counted.
    const size_t before = tw->lines.size();
    const auto prefab = LevelMapLoader::FromText("assets/Levels/Notes.json", "Notes", R"({
  "cells": [{"col": 0, "row": 0, "Kind": "Hole"}, {"col": 0, "row": 1}],
  "base": {"col": 0, "row": 0}, "designer_note": "first draft"
})");
    ASSERT_NE(prefab, nullptr);
    std::vector<std::string> warnings;
    for (size_t i = before; i < tw->lines.size(); ++i) {
        EXPECT_EQ(tw->lines[i].first, Platform::LogType::Warning) << tw->lines[i].second;
        warnings.push_back(tw->lines[i].second);
    }
    // The unknown member of the root is reported before the one inside a cell, although it comes
    // later in the text. "Kind" differs from "kind" only in its capital letter; it earns a hint,
    // but its value is still ignored.
    EXPECT_EQ(warnings, (std::vector<std::string>{
                            "assets/Levels/Notes.json: member \"designer_note\" is not a known member; its value is "
                            "\"first draft\"; it is ignored",
                            "assets/Levels/Notes.json: member \"cells[0].Kind\" is not a known member (members are "
                            "matched exactly: did you mean \"kind\"?); its value is \"Hole\"; it is ignored"}));
}

TEST_F(MapFixture, ABarrackWithAMissingScriptIsSkippedAndTheOthersAreSetUp) {
    // Three barracks, of which only the last can work: the first names no script, the second names
    // one that does not exist, and the third is complete. The good one comes last, so a loader
    // that gave up at the first fault would fail here.
    LoadMap(R"({
  "cells": [
    {"col": 0, "row": 0}, {"col": 0, "row": 1}, {"col": 0, "row": 2}, {"col": 0, "row": 3, "kind": "EnemyHex"},
    {"col": 0, "row": 4, "kind": "EnemyHex"}, {"col": 0, "row": -1, "kind": "EnemyHex"}
  ],
  "base": {"col": 0, "row": 0},
  "barracks": [
    {"col": 0, "row": 3, "barrack_type": "EnemyBarack"},
    {"col": 0, "row": 4, "barrack_type": "EnemyBarack", "wave_script": "Waves/NoSuchScript"},
    {"col": 0, "row": -1, "barrack_type": "EnemyBarack", "wave_script": "Waves/EnemyBarack"}
  ]
})");
    EXPECT_EQ(tw->CountLogged("assets/Levels/Test.json: Missing config file on EnemyBarack (0, 3) barrack!"), 1);
    EXPECT_EQ(tw->CountLogged("Missing config file on EnemyBarack (0, 4) barrack!"), 1);
    // A wrong script name is reported with the member's place in the file, and that barrack also
    // gets the general message about a missing config.
    EXPECT_TRUE(
        tw->Logged("assets/Levels/Test.json: member \"barracks[1].wave_script\": no wave script "
                   "\"Waves/NoSuchScript\" among the assets"));
    EXPECT_TRUE(tw->Logged("EnemyBarack (0, -1) barrack, attempt to load config file... EnemyBarack"));
    const auto& barracks = Get<EnemiesManager>()->EnemyBarracks;
    // The skipped barracks must not be registered at all, so index 0 is the one on (0, -1).
    ASSERT_EQ(barracks.size(), 1u);
    EXPECT_EQ(barracks[0]->GetFieldHex(), Cell(0, -1));
    // The path holds both ends, the barrack's own cell first and the base last. As these two are
    // neighbours, it has no cell in between.
    EXPECT_EQ(barracks[0]->PathToPlayerBase, (std::vector<FieldHex*>{Cell(0, -1), Cell(0, 0)}));
    EXPECT_FALSE(barracks[0]->BarrackConfig.SpawnWaves.empty());
}

// One broken map text with the whole error line it must cause, compared word for word.
struct MalformedMap {
    const char* name;
    const char* text;
    const char* message;
};

// Runs the check below once for each broken text, each time with a fresh fixture.
class MalformedMapTest : public MapFixture, public ::testing::WithParamInterface<MalformedMap> {};

TEST_P(MalformedMapTest, LogsOneClearErrorAndBuildsNothing) {
    const MalformedMap& c = GetParam();
    const size_t before = tw->lines.size();
    EXPECT_EQ(LevelMapLoader::FromText("assets/Levels/Broken.json", "Broken", c.text), nullptr);
    // Exactly one new line: the loader stops at the first fault. Several of the texts hold a
    // second one, such as a base that is not among the cells because the only cell has a bad
    // column, and that one must stay silent.
    ASSERT_EQ(tw->lines.size(), before + 1);
    EXPECT_EQ(tw->lines.back().first, Platform::LogType::Error);
    EXPECT_EQ(tw->lines.back().second, c.message);
}

// The index in a message points to the later of two entries in conflict: with cells 1 and 2 both
// on (0, 1), cells[2] is at fault and cells[1] is named as the first. The column 2147483647 still
// fits a 32-bit int and is stopped by the limit of 1000, and row -1001 is one past it. The number
// 1e400 is too large for a double, so parsing itself fails and the message names no member.
INSTANTIATE_TEST_SUITE_P(
    MapFiles, MalformedMapTest,
    ::testing::Values(
        MalformedMap{"UnknownKind",
                     R"({"cells": [{"col": 0, "row": 0, "kind": "Lava"}], "base": {"col": 0, "row": 0}})",
                     "assets/Levels/Broken.json: member \"cells[0].kind\": \"Lava\" is not a known value"},
        MalformedMap{"TwoCellsOnOnePoint",
                     R"({"cells": [{"col": 0, "row": 0}, {"col": 0, "row": 1}, {"col": 0, "row": 1, "kind": "Hole"}],
                         "base": {"col": 0, "row": 0}})",
                     "assets/Levels/Broken.json: member \"cells[2]\": stands on (0, 1), where cells[1] stands already"},
        MalformedMap{
            "OneBarrackListedTwice",
            R"({"cells": [{"col": 0, "row": 0}, {"col": 0, "row": 1}], "base": {"col": 0, "row": 0},
                         "barracks": [{"col": 0, "row": 1, "barrack_type": "EnemyBarack"},
                                      {"col": 0, "row": 1, "barrack_type": "EnemyBarack"}]})",
            "assets/Levels/Broken.json: member \"barracks[1]\": stands on (0, 1), where barracks[0] stands already"},
        MalformedMap{
            "ExtremeColumn", R"({"cells": [{"col": 2147483647, "row": 0}], "base": {"col": 0, "row": 0}})",
            "assets/Levels/Broken.json: member \"cells[0].col\": must be from -1000 to 1000, found 2147483647"},
        MalformedMap{"FarRow", R"({"cells": [{"col": 0, "row": -1001}], "base": {"col": 0, "row": 0}})",
                     "assets/Levels/Broken.json: member \"cells[0].row\": must be from -1000 to 1000, found -1001"},
        MalformedMap{"HugeNumber", R"({"cells": [{"col": 0, "row": 1e400}], "base": {"col": 0, "row": 0}})",
                     "assets/Levels/Broken.json: holds a number out of range ([json.exception.out_of_range.406] number "
                     "overflow parsing '1e400')"},
        MalformedMap{"MissingRow", R"({"cells": [{"col": 0}], "base": {"col": 0, "row": 0}})",
                     "assets/Levels/Broken.json: member \"cells[0].row\": is missing"},
        MalformedMap{"BaseOffTheMap", R"({"cells": [{"col": 0, "row": 0}], "base": {"col": 3, "row": 0}})",
                     "assets/Levels/Broken.json: member \"base\": stands on (3, 0), which is not a listed cell"},
        MalformedMap{"NoBase", R"({"cells": [{"col": 0, "row": 0}]})",
                     "assets/Levels/Broken.json: member \"base\": is missing"},
        MalformedMap{
            "NoCells", R"({"cells": [], "base": {"col": 0, "row": 0}})",
            "assets/Levels/Broken.json: member \"cells\": holds no cell; a map needs at least the base's cell"},
        MalformedMap{"BarrackOffTheMap",
                     R"({"cells": [{"col": 0, "row": 0}], "base": {"col": 0, "row": 0},
                         "barracks": [{"col": 5, "row": 5, "barrack_type": "EnemyBarack"}]})",
                     "assets/Levels/Broken.json: member \"barracks[0]\": stands on (5, 5), which is not a listed cell"},
        MalformedMap{"UnknownBarrackType",
                     R"({"cells": [{"col": 0, "row": 0}], "base": {"col": 0, "row": 0},
                         "barracks": [{"col": 0, "row": 0, "barrack_type": "Castle"}]})",
                     "assets/Levels/Broken.json: member \"barracks[0].barrack_type\": \"Castle\" is not a known value"},
        MalformedMap{"WrongType", R"({"cells": [{"col": "zero", "row": 0}], "base": {"col": 0, "row": 0}})",
                     "assets/Levels/Broken.json: member \"cells[0].col\": expected an integer, found \"zero\""}),
    [](const ::testing::TestParamInfo<MalformedMap>& info) { return std::string(info.param.name); });

// The parser's own wording follows "not valid JSON (": only the start is fixed here.
TEST_F(MapFixture, AMapFileThatIsNotJsonIsNamedInItsMessage) {
    // The text breaks off inside the array, so it fails as JSON before any member is looked at.
    EXPECT_EQ(LevelMapLoader::FromText("assets/Levels/Broken.json", "Broken", "{\"cells\": ["), nullptr);
    EXPECT_EQ(tw->CountLogged("assets/Levels/Broken.json: not valid JSON ("), 1);
}

TEST_F(MapFixture, TheLevelsResourcePathReadsTheMapFilesAndReportsABrokenOneOnce) {
    namespace fs = std::filesystem;
    // The folder has a fixed name, so remains of an earlier run that broke off are removed before
    // it is filled.
    const fs::path assets = fs::temp_directory_path() / "hexhold-map-loader-assets";
    fs::remove_all(assets);
    fs::create_directories(assets / "Levels");
    // The stream is a temporary that closes at the end of the statement, so the file is completely
    // written before it is loaded.
    std::ofstream(assets / "Levels" / "Good.json") << CorridorMap();
    std::ofstream(assets / "Levels" / "Broken.json")
        << R"({"cells": [{"col": 0, "row": 0}], "base": {"col": 1, "row": 0}})";
    // The root is shared by the whole process, so the old value is kept and put back later.
    const std::string root = Platform::Resources::Root();
    Platform::Resources::SetRoot(assets.string());
    LevelMapLoader::Register();
    auto good = Platform::Resources::Load<Platform::Prefab>("Levels/Good");
    // Counted after the good map has loaded, so that the two lines expected below can come only
    // from the broken and the missing one.
    const size_t before = tw->lines.size();
    auto broken = Platform::Resources::Load<Platform::Prefab>("Levels/Broken");
    auto missing = Platform::Resources::Load<Platform::Prefab>("Levels/Nowhere");
    // The root is restored and the folder deleted before the first assertion. A failing ASSERT
    // returns at once, and later tests would then look for their assets in the wrong place.
    Platform::Resources::SetRoot(root);
    fs::remove_all(assets);

    ASSERT_NE(good, nullptr);
    EXPECT_EQ(good->name, "Good");
    EXPECT_EQ(broken, nullptr);
    EXPECT_EQ(missing, nullptr);
    ASSERT_EQ(tw->lines.size(), before + 2);
    // The messages come in the order of the two loads, and each failure gives a single line. The
    // path in them starts with "assets/" and not with the temporary folder.
    EXPECT_EQ(tw->lines[before].second,
              "assets/Levels/Broken.json: member \"base\": stands on (1, 0), which is not a listed cell");
    EXPECT_EQ(tw->lines[before + 1].second, "assets/Levels/Nowhere.json: the map file is missing");
    // The files are already deleted here, so the prefab must carry all it needs to build its ten
    // cells by itself.
    Platform::GameObject* map = good->Instantiate();
    EXPECT_EQ(map->GetComponentsInChildren<FieldHex>().size(), 10u);
}
