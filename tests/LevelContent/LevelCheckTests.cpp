/*
 * Runs the level checker on small maps, level tables and wave scripts that are built as JSON text
 * in memory. Map and Table assemble the text, while Content plays the resource loader and holds
 * the units and treasures that count as defined. Map tests go through CheckMapText, which parses
 * one map and turns its problems into strings; table tests call CheckLevels, which fetches the
 * maps and scripts through the same Content. The tests of WriteMetaInfo edit a table's text and
 * compare the whole result. Many expected messages quote cell indexes and counts, so a change to
 * the grid or its order in Map has to be carried into them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "LevelCheck.h"

using namespace Hexhold;
using ::testing::HasSubstr;

namespace {

// A small level: columns 1 to 3, rows 0 to 3, the base at the bottom of column 2, a barrack at
// the top of it. `extraCells` are listed after these (a second cell on a taken point stays the
// second); `kinds` overrides the kind of cells of the grid by point.
std::string Map(const std::map<std::pair<int, int>, std::string>& kinds = {}, const std::string& barracks = "",
                const std::string& extraCells = "", const std::string& base = R"("base": {"col": 2, "row": 0},)") {
    // Each piece is pasted into the JSON as it stands, so the caller supplies the punctuation:
    // `extraCells` starts with a comma, `base` ends with one, and `barracks` is the inside of the
    // array without its brackets.
    std::string cells;
    // The column is the outer loop, so a cell's index in the list is (col - 1) * 4 + row. Cell (3,
    // 1) is therefore cells[9], and the first extra cell is cells[12]; the test of two cells on
    // one point relies on both numbers.
    for (int col = 1; col <= 3; ++col)
        for (int row = 0; row <= 3; ++row) {
            // The default barrack needs a cell of kind EnemyHex under it, which is why (2, 3)
            // differs from the rest. A test that puts a portal there has to override this kind
            // too, or the mismatch is reported.
            std::string kind = col == 2 && row == 3 ? "EnemyHex" : "Empty";
            if (const auto it = kinds.find({col, row}); it != kinds.end()) kind = it->second;
            if (!cells.empty()) cells += ", ";
            cells += R"({"col": )" + std::to_string(col) + R"(, "row": )" + std::to_string(row) + R"(, "kind": ")" +
                     kind + R"("})";
        }
    // A list passed in replaces the default barrack and is not added to it, so a test that wants a
    // second barrack has to repeat the first.
    const std::string barrackList =
        barracks.empty() ? R"({"col": 2, "row": 3, "barrack_type": "EnemyBarack", "wave_script": "Waves/Ok"})"
                         : barracks;
    // With `base` empty the text is still valid JSON and merely lacks the member, which is how the
    // case of a map without a base is made.
    return R"({"cells": [)" + cells + extraCells + "], " + base + R"( "barracks": [)" + barrackList + "]}";
}

// A barrack script wraps its stages in waves under spawnWaves, while the reactive script below has
// enemyStages at the top. One is thus not accepted in place of the other, and a case below uses
// this script as a reactive one to show it.
const char* OkScript =
    R"({"spawnWaves": [{"enemyStages": [{"unitType": "Normal", "spawnRate": 1, "amountToSpawn": 3}]}], "startHp": 50})";
const char* OkReactive = R"({"enemyStages": [{"unitType": "Speedling", "spawnRate": 2, "amountToSpawn": 4}]})";

// The content of one test: resources by path, as the game's resource loader finds them.
struct Content {
    // Keys carry the extension, while maps and tables name resources without it.
    std::map<std::string, std::string> files = {{"Waves/Ok.json", OkScript}, {"Waves/Reactive.json", OkReactive}};
    std::set<UnitType> units = {std::begin(AllUnitTypes), std::end(AllUnitTypes)};
    // Id 0 is left out on purpose: Map writes no treasure_id, so its treasure cells are read with
    // id 0 and are reported unless a test adds that id.
    std::set<int> treasures = {1, 2};

    LevelCheck::Context Context() const {
        LevelCheck::Context context;
        // The lambda holds a pointer to this Content, so the Content must outlive the context and
        // every check that uses it.
        context.ReadResource = [this](const std::string& path, std::string& text, std::string& file) {
            // The bare path is tried first, then each extension. "Waves/Ok" misses as it stands,
            // matches "Waves/Ok.json" and is given back as the file "assets/Waves/Ok.json", the
            // name that the expected messages begin with.
            for (const char* ext : {"", ".json", ".txt"}) {
                const auto it = files.find(path + ext);
                if (it == files.end()) continue;
                text = it->second;
                file = "assets/" + it->first;
                return true;
            }
            return false;
        };
        context.KnownUnits = units;
        context.TreasureIds = treasures;
        return context;
    }
};

// Gives the problems of one map as strings, in the order in which CheckMap returns them. A map
// that does not parse gives a single "unreadable" entry instead of an empty list, so a typing slip
// in a test's JSON cannot pass for a map without problems.
std::vector<std::string> CheckMapText(const std::string& text, const Content& content, bool tutorial = false) {
    LevelMapData map;
    std::string error;
    if (!LevelMapData::FromText("assets/Levels/Test.json", text, map, error)) return {"unreadable: " + error};
    std::vector<std::string> messages;
    for (const LevelProblem& problem :
         LevelCheck::CheckMap(map, "assets/Levels/Test.json", "level 1 (map Test)", tutorial, content.Context()))
        messages.push_back(problem.ToString());
    return messages;
}

// A level table of the tutorial and one level, both on the map "Levels/<map>".
std::string Table(const std::string& map, const std::string& names, const std::string& meta) {
    // The same level text serves as the tutorial and as level 1, so a fault in the map or in the
    // counts shows up once for each of them.
    const std::string level =
        R"({"map_name": ")" + map + R"(", "delay_to_start_wave": [20], "level_meta_info": )" + meta + "}";
    return R"({"tutor_level": )" + level + R"(, "levels": [)" + level + R"(], "level_names": )" + names + "}";
}

// These counts fit the plain grid of 3 columns by 4 rows. TutorialReadyMap has two cells more, 14
// in all, so with that map the 12 here is out of date, which the tests of stale counts depend on.
const char* TestMapMeta = R"({"barracks": 1, "gold_mines": 0, "challenges": 0, "hexes": 12, "treasures": 0})";

// The tutorial needs cells for the stages that build towers; the test map gives them.
std::string TutorialReadyMap() {
    // Both cells lie in column 0, outside the grid, so they double no point. They give no kind and
    // still pass as empty cells that can take a tower.
    return Map({}, "",
               R"(, {"col": 0, "row": 0, "build_on_tutor_step": 3}, {"col": 0, "row": 1, "build_on_tutor_step": 7})");
}

}  // namespace

TEST(LevelCheck, AWellFormedMapHasNoProblemsAndIsCounted) {
    Content content;
    // The second map has a treasure cell, which is read with id 0, so that id has to be defined
    // here for the map to pass.
    content.treasures.insert(0);
    EXPECT_THAT(CheckMapText(Map(), content), ::testing::IsEmpty());

    // Uses the legal form of what the broken cases get wrong: a portal on a cell of kind
    // Challenge, a barrack on one of kind EnemyHex, and a reactive script on the barrack and not
    // on the portal.
    const std::string map = Map(
        {{{1, 0}, "GoldMine"}, {{3, 0}, "GoldMine"}, {{1, 2}, "Treasure"}, {{3, 3}, "Challenge"}},
        R"({"col": 2, "row": 3, "barrack_type": "EnemyBarack", "wave_script": "Waves/Ok", "reactive_wave_script": "Waves/Reactive"},
               {"col": 3, "row": 3, "barrack_type": "Challenge", "wave_script": "Waves/Ok"})");
    EXPECT_THAT(CheckMapText(map, content), ::testing::IsEmpty());
    LevelMapData data;
    std::string error;
    ASSERT_TRUE(LevelMapData::FromText("Test.json", map, data, error)) << error;
    // The members are barracks, gold mines, challenges, hexes and treasures, in that order. The
    // portal counts twice, as one of the 2 barracks and as the 1 challenge; the 12 hexes are all
    // the cells, whatever their kind.
    EXPECT_EQ(LevelCheck::CollectMetaInfo(data), (LevelMetaInfo{2, 2, 1, 12, 1}));
}

// Each case breaks a single rule and must give exactly one message, so this also checks that one
// fault does not set off follow-up messages from other rules.
TEST(LevelCheck, EachBrokenMapGivesItsOneProblem) {
    struct Case {
        const char* name;
        std::string map;
        // Added to the default scripts by path; a case that leaves it empty runs with those alone.
        std::map<std::string, std::string> files;
        // A part of the message is enough, so a case quotes the stretch that tells its rule from
        // the others.
        std::string expected;
        bool tutorial = false;
    };
    // Cases about the content of a script share this barrack and supply their own Waves/Bad.json.
    const std::string bad = R"({"col": 2, "row": 3, "barrack_type": "EnemyBarack", "wave_script": "Waves/Bad"})";
    // Column 2 closed off below the barrack in two ways: holes, and cells enemies cannot enter.
    const std::map<std::pair<int, int>, std::string> holes = {{{1, 2}, "Hole"}, {{2, 2}, "Hole"}, {{3, 2}, "Hole"}};
    // Row 2 is shut by two gold mines and a hole. The expected message is the same as for holes
    // alone, so the path search must treat gold mines as closed to enemies.
    const std::map<std::pair<int, int>, std::string> mines = {
        {{1, 2}, "GoldMine"}, {{2, 2}, "GoldMine"}, {{3, 2}, "Hole"}, {{1, 3}, "GoldMine"}};
    // The start of a message shows which file is blamed. A script that cannot be found is reported
    // under the map that names it, while a script that is found but faulty is reported under its
    // own file, with the level added so that the user of the script can be traced.
    const Case cases[] = {
        {"barrack behind holes", Map(holes), {}, "barracks[0] at (2, 3) has no path to the base at (2, 0)"},
        {"barrack behind gold mines", Map(mines), {}, "barracks[0] at (2, 3) has no path to the base"},
        {"base walled in",
         Map({{{1, 0}, "Hole"}, {{1, 1}, "Hole"}, {{2, 1}, "Hole"}, {{3, 0}, "Hole"}, {{3, 1}, "Hole"}}),
         {},
         "has no path to the base"},
        {"two cells on one point",
         Map({}, "", R"(, {"col": 3, "row": 1})"),
         {},
         "member \"cells[12]\": stands on (3, 1), where cells[9] stands already"},
        {"base on a hole", Map({{{2, 0}, "Hole"}}), {}, "the base stands on a cell of kind Hole at (2, 0)"},
        {"second base cell",
         Map({{{1, 0}, "PlayerBase"}}),
         {},
         "the PlayerBase cell at (1, 0) is not where the base stands"},
        {"barrack on an empty cell",
         Map({{{2, 3}, "Empty"}}),
         {},
         "is of type EnemyBarack but stands on a cell of kind Empty; it needs one of kind EnemyHex"},
        {"portal on a barrack cell",
         Map({}, R"({"col": 2, "row": 3, "barrack_type": "Challenge", "wave_script": "Waves/Ok"})"),
         {},
         "is of type Challenge but stands on a cell of kind EnemyHex; it needs one of kind Challenge"},
        {"barrack cell without barrack",
         Map({{{3, 3}, "EnemyHex"}}),
         {},
         "the cell of kind EnemyHex at (3, 3) has no barrack on it"},
        {"two barracks on one cell",
         Map({}, R"({"col": 2, "row": 3, "barrack_type": "EnemyBarack", "wave_script": "Waves/Ok"},
                    {"col": 2, "row": 3, "barrack_type": "EnemyBarack", "wave_script": "Waves/Ok"})"),
         {},
         "member \"barracks[1]\": stands on (2, 3), where barracks[0] stands already"},
        {"no wave script",
         Map({}, R"({"col": 2, "row": 3, "barrack_type": "EnemyBarack"})"),
         {},
         "barracks[0] at (2, 3) has no wave script"},
        {"missing wave script",
         Map({}, R"({"col": 2, "row": 3, "barrack_type": "EnemyBarack", "wave_script": "Waves/Nope"})"),
         {},
         "assets/Levels/Test.json: level 1 (map Test): wave script \"Waves/Nope\" of barracks[0] at (2, 3) is missing"},
        {"script not JSON",
         Map({}, bad),
         {{"Waves/Bad.json", R"({"spawnWaves": [)"}},
         "assets/Waves/Bad.json: level 1 (map Test): not valid JSON"},
        {"wave without stages",
         Map({}, bad),
         {{"Waves/Bad.json", R"({"spawnWaves": [{}]})"}},
         "assets/Waves/Bad.json: level 1 (map Test): member \"spawnWaves[0].enemyStages\": is missing"},
        {"script without waves", Map({}, bad), {{"Waves/Bad.json", "{}"}}, "the script has no waves"},
        {"unknown unit type",
         Map({}, bad),
         {{"Waves/Bad.json", R"({"spawnWaves": [{"enemyStages": [{"unitType": "Normal"}, {"unitType": "Goblin"}]}]})"}},
         "unknown unit type \"Goblin\" at spawnWaves[0].enemyStages[1].unitType"},
        {"unit type in other letter case",
         Map({}, bad),
         {{"Waves/Bad.json", R"({"spawnWaves": [{"enemyStages": [{"unitType": "brute"}]}]})"}},
         "unknown unit type \"brute\""},
        {"unit type without statistics",
         Map({}, bad),
         {{"Waves/Bad.json", R"({"spawnWaves": [{"enemyStages": [{"unitType": "BruteElite"}]}]})"}},
         "unknown unit type \"BruteElite\" at spawnWaves[0].enemyStages[0].unitType: the balance table has no "
         "statistics"},
        {"missing reactive script",
         Map({},
             R"({"col": 2, "row": 3, "barrack_type": "EnemyBarack", "wave_script": "Waves/Ok", "reactive_wave_script": "Waves/Gone"})"),
         {},
         "reactive-wave script \"Waves/Gone\" of barracks[0] at (2, 3) is missing"},
        {"reactive script that is a barrack script",
         Map({},
             R"({"col": 2, "row": 3, "barrack_type": "EnemyBarack", "wave_script": "Waves/Ok", "reactive_wave_script": "Waves/Ok"})"),
         {},
         "assets/Waves/Ok.json: level 1 (map Test): member \"enemyStages\": is missing"},
        {"reactive wave on a portal",
         Map({{{2, 3}, "Challenge"}},
             R"({"col": 2, "row": 3, "barrack_type": "Challenge", "wave_script": "Waves/Ok", "reactive_wave_script": "Waves/Reactive"})"),
         {},
         "is a challenge portal, which takes no damage and so never plays its reactive wave"},
        {"treasure nobody defines",
         Map({{{3, 1}, "Treasure"}}),
         {},
         "the treasure cell at (3, 1) names treasure_id 0, which no treasure definition carries"},
        {"tutorial without a second build",
         Map({}, "", R"(, {"col": 0, "row": 0, "build_on_tutor_step": 3})"),
         {},
         "no empty cell takes a tower at tutorial stage 7",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Content content;
        // Leaves one real unit type without statistics. BruteElite is then a name the game knows
        // but the balance table lacks, unlike "Goblin", which is no unit type at all. The default
        // scripts do not use it, so the other cases are unaffected.
        content.units.erase(UnitType::BruteElite);
        for (const auto& [path, text] : c.files) content.files[path] = text;
        // ElementsAre with one matcher demands a list of exactly one entry, so an extra problem
        // fails the case just as a missing one does.
        EXPECT_THAT(CheckMapText(c.map, content, c.tutorial), ::testing::ElementsAre(HasSubstr(c.expected)));
    }
}

TEST(LevelCheck, EachScriptIsReportedOnceHoweverManyBarracksUseIt) {
    Content content;
    // The cell at (3, 3) has to become an EnemyHex for the second barrack, or a problem about its
    // kind would join the list.
    const std::string map = Map({{{3, 3}, "EnemyHex"}},
                                R"({"col": 2, "row": 3, "barrack_type": "EnemyBarack", "wave_script": "Waves/Nope"},
                                   {"col": 3, "row": 3, "barrack_type": "EnemyBarack", "wave_script": "Waves/Nope"})");
    // Both barracks name the same missing script; the one message names the first barrack in the
    // list.
    EXPECT_THAT(CheckMapText(map, content), ::testing::ElementsAre(HasSubstr("of barracks[0] at (2, 3) is missing")));
}

// Covers what CheckLevels adds to the check of a single map: reading the table, finding each map,
// the level names and the stored counts. Problems come tutorial first, then level by level.
TEST(LevelCheck, TheLevelTableIsCheckedLevelByLevel) {
    struct Case {
        const char* name;
        std::string table;
        std::map<std::string, std::string> files;
        // When true, stored counts that differ from the map are not a problem, as they are about
        // to be replaced.
        bool ignoreStoredMeta;
        std::vector<std::string> expected;  // every problem, in order
    };
    const std::string names = R"(["Tutorial", "One"])";
    // Says 12 hexes where the map has 14. The same table is used twice below, and only the flag
    // decides whether the difference is reported.
    const std::string good = Table("Test", names, TestMapMeta);
    const std::string map = TutorialReadyMap();
    const std::string meta14 = R"({"barracks": 1, "gold_mines": 0, "challenges": 0, "hexes": 14, "treasures": 0})";
    // Entry 0 of level_names belongs to the tutorial and entry 1 to level 1, so a list with one
    // name leaves level 1 without one, and an empty string counts as no name. A map that is
    // missing or does not read gives one problem per level, with no complaint about the counts on
    // top.
    const Case cases[] = {
        {"all well", Table("Test", names, meta14), {{"Levels/Test.json", map}}, false, {}},
        {"stale counts",
         good,
         {{"Levels/Test.json", map}},
         false,
         {"assets/Config/LevelsConfig.json: tutorial level (map Test): level_meta_info is {\"barracks\": 1, "
          "\"gold_mines\": 0, \"challenges\": 0, \"hexes\": 12, \"treasures\": 0} but the map gives {\"barracks\": 1, "
          "\"gold_mines\": 0, \"challenges\": 0, \"hexes\": 14, \"treasures\": 0}",
          "level 1 (map Test): level_meta_info is"}},
        {"stale counts about to be written", good, {{"Levels/Test.json", map}}, true, {}},
        {"a level without a name",
         Table("Test", R"(["Tutorial"])", meta14),
         {{"Levels/Test.json", map}},
         false,
         {"assets/Config/LevelsConfig.json: level 1 (map Test): has no name in level_names (entry 1)"}},
        {"an empty name",
         Table("Test", R"(["", "One"])", meta14),
         {{"Levels/Test.json", map}},
         false,
         {"tutorial level (map Test): has no name in level_names (entry 0)"}},
        {"missing map",
         Table("Nope", names, meta14),
         {},
         false,
         {"tutorial level (map Nope): its map template \"Levels/Nope\" is missing",
          "level 1 (map Nope): its map template \"Levels/Nope\" is missing"}},
        {"map without a base",
         Table("Test", names, meta14),
         {{"Levels/Test.json", Map({}, "", "", "")}},
         false,
         {"assets/Levels/Test.json: tutorial level (map Test): the map has no base (member \"base\" is missing)",
          "assets/Levels/Test.json: level 1 (map Test): the map has no base"}},
        {"map that does not read",
         Table("Test", names, meta14),
         {{"Levels/Test.json", R"({"cells": [{"col": 1}], "base": {"col": 1, "row": 0}})"}},
         false,
         {"assets/Levels/Test.json: tutorial level (map Test): member \"cells[0].row\": is missing",
          "level 1 (map Test): member \"cells[0].row\": is missing"}},
        {"table that does not read",
         R"({"levels": []})",
         {},
         false,
         {"assets/Config/LevelsConfig.json: level table: member \"tutor_level\": is missing"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Content content;
        for (const auto& [path, text] : c.files) content.files[path] = text;
        const LevelCheck::Report report =
            LevelCheck::CheckLevels("assets/Config/LevelsConfig.json", c.table, content.Context(), c.ignoreStoredMeta);
        const std::vector<LevelProblem> problems = report.AllProblems();
        // This has to stop the test on a mismatch, because the loop below indexes `expected` by
        // the position of each problem.
        ASSERT_EQ(problems.size(), c.expected.size());
        for (size_t i = 0; i < problems.size(); ++i) EXPECT_THAT(problems[i].ToString(), HasSubstr(c.expected[i]));
        // Ok must agree with the list: true when there are no problems and false otherwise.
        EXPECT_EQ(report.Ok(), c.expected.empty());
    }
}

TEST(LevelCheck, ResultsCarryTheComputedAndStoredCounts) {
    Content content;
    content.files["Levels/Test.json"] = TutorialReadyMap();
    // The table stores 12 hexes and the map has 14. Passing true keeps the report free of
    // problems, while both numbers can still be read from the result.
    const LevelCheck::Report report = LevelCheck::CheckLevels(
        "LevelsConfig.json", Table("Test", R"(["Tutorial", "One"])", TestMapMeta), content.Context(), true);
    ASSERT_TRUE(report.Ok());
    ASSERT_EQ(report.Levels.size(), 2u);
    // Index 0 is the tutorial, so the first level of the table is at 1.
    EXPECT_EQ(report.Levels[1].Name, "One");
    // The file name is the one ReadResource gave back, with folder and extension, not the path
    // asked for.
    EXPECT_EQ(report.Levels[1].MapFile, "assets/Levels/Test.json");
    EXPECT_TRUE(report.Levels[1].MapRead);
    EXPECT_EQ(report.Levels[1].Computed, (LevelMetaInfo{1, 0, 0, 14, 0}));
    EXPECT_EQ(report.Levels[1].Stored, (LevelMetaInfo{1, 0, 0, 12, 0}));
}

TEST(LevelCheck, WritingCountsChangesOnlyTheCountMembers) {
    // Hand formatting, a member order of its own and text that looks like the members elsewhere.
    const std::string before = R"({
  "levels": [
    {"map_name": "A \"level_meta_info\" [", "level_meta_info": {"barracks": 0, "gold_mines": 0, "challenges": 0, "hexes": 0, "treasures": 0},
     "delay_to_start_wave": [30, 20]},
    {
      "level_meta_info":   {
        "barracks": 9, "gold_mines": 9, "challenges": 9, "hexes": 9, "treasures": 9
      },
      "map_name": "B", "delay_to_start_wave": [10]
    }
  ],
  "level_names": ["T", "A", "B"],
  "tutor_level": {"map_name": "T", "delay_to_start_wave": [40], "level_meta_info": {"barracks": 5, "gold_mines": 5, "challenges": 5, "hexes": 5, "treasures": 5}}
}
)";
    std::string text = before, error;
    // The tutorial's counts are passed apart from the levels', although its entry comes last in
    // the text. The places must therefore be found by member name and not by their order in the
    // file.
    const LevelMetaInfo tutorial{1, 0, 0, 37, 0};
    // One entry per level, in the order of the table's levels array.
    const std::vector<LevelMetaInfo> levels = {{1, 1, 0, 61, 1}, {2, 1, 1, 80, 2}};
    ASSERT_TRUE(LevelCheck::WriteMetaInfo(text, tutorial, levels, error)) << error;

    // Just the braces of each count object and what lies between them are replaced. The object
    // spread over three lines comes back on one line, while the three spaces after its colon stay,
    // as does the map name that contains the member's name.
    const std::string expected = R"({
  "levels": [
    {"map_name": "A \"level_meta_info\" [", "level_meta_info": {"barracks": 1, "gold_mines": 1, "challenges": 0, "hexes": 61, "treasures": 1},
     "delay_to_start_wave": [30, 20]},
    {
      "level_meta_info":   {"barracks": 2, "gold_mines": 1, "challenges": 1, "hexes": 80, "treasures": 2},
      "map_name": "B", "delay_to_start_wave": [10]
    }
  ],
  "level_names": ["T", "A", "B"],
  "tutor_level": {"map_name": "T", "delay_to_start_wave": [40], "level_meta_info": {"barracks": 1, "gold_mines": 0, "challenges": 0, "hexes": 37, "treasures": 0}}
}
)";
    EXPECT_EQ(text, expected);

    // The written table reads back with the new counts.
    Content content;
    // One plain map serves all three levels; it only has to be readable, as the counts compared
    // below come from the table.
    content.files["Levels/A.json"] = content.files["Levels/B.json"] = content.files["Levels/T.json"] = Map();
    const LevelCheck::Report report = LevelCheck::CheckLevels("LevelsConfig.json", text, content.Context(), true);
    // Ok is not asked for here, because the plain map has no cells for the tutorial's building
    // stages. Only the reading of the table matters.
    ASSERT_TRUE(report.TableRead);
    EXPECT_EQ(report.Levels[0].Stored, tutorial);
    // The report puts the tutorial first, so its entry 2 is the second level, levels[1] of the
    // counts that were written.
    EXPECT_EQ(report.Levels[2].Stored, levels[1]);

    // Writing the same counts again changes nothing.
    std::string again = text;
    // The first run already left each object in the one-line form, so a second run finds the same
    // places and puts in identical text.
    ASSERT_TRUE(LevelCheck::WriteMetaInfo(again, tutorial, levels, error));
    EXPECT_EQ(again, text);
}

// A refusal has to name the first obstacle and leave the text as it was.
TEST(LevelCheck, WritingCountsRefusesATableWithoutTheirPlaces) {
    const LevelMetaInfo meta{1, 0, 0, 10, 0};
    const struct {
        const char* text;
        // How many level counts are passed in. The third case has two levels in the table but
        // passes one count, so the second level would have nothing to receive.
        size_t levels;
        const char* error;
    } cases[] = {
        {R"({"tutor_level": {"level_meta_info": {}}, "levels": [{"map_name": "A"}]})", 1,
         "the level table has no member \"levels[0].level_meta_info\""},
        {R"({"levels": []})", 0, "the level table has no member \"tutor_level.level_meta_info\""},
        {R"({"tutor_level": {"level_meta_info": {}}, "levels": [{"level_meta_info": {}}, {"level_meta_info": {}}]})", 1,
         "the level table has more levels than counts were given"},
        {R"({"tutor_level": )", 0, "the level table is not valid JSON"},
    };
    for (const auto& c : cases) {
        std::string text = c.text, error;
        EXPECT_FALSE(LevelCheck::WriteMetaInfo(text, meta, std::vector<LevelMetaInfo>(c.levels, meta), error))
            << c.text;
        EXPECT_EQ(error, c.error);
        // In the first case the tutorial's place exists and only the level's is absent, so this
        // also shows that nothing is written halfway before the refusal.
        EXPECT_EQ(text, c.text);
    }
}
