/*
 * Pins down the stored form of the player's progress: which key holds which JSON text, how it is
 * read back, and what happens when it is incomplete or broken. Fill and Records are two views of
 * the same values, fields on one side and exact text on the other, so a change to one needs the
 * other. An absent record is passed over silently, a partial one is applied, and a broken one
 * changes no field but is copied to a _CORRUPT key with one logged error. The last test swaps in a
 * store on disk to see when the file itself changes.
 */
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "ProgressFixture.h"

using namespace Hexhold;

namespace {

// A null unlockTime leaves the field at its initial value, which is written as
// "0001-01-01T00:00:00". The parse sits inside an EXPECT so that a mistyped time fails the test
// instead of quietly leaving that initial value.
ChestData Chest(int id, bool started, const char* unlockTime, bool opened) {
    ChestData chest;
    chest.ChestID = id;
    chest.TimerStarted = started;
    if (unlockTime != nullptr) {
        EXPECT_TRUE(Platform::DateTime::TryParse(unlockTime, chest.UnlockTime));
    }
    chest.OpenedToReceive = opened;
    return chest;
}

// Every stored field away from its initial value.
void Fill(ProgressManager& p) {
    p.IsFirstLaunchCompleted = true;
    p.MaxPassedActualLevelNum = 7;
    p.LevelsPassedBeforeDebug = -1;
    // Just two types are listed, and the expected text holds just those two. Adding the remaining
    // types is the work of Init, which the round trip does not call.
    p.TowerLevels = {{TowerType::MachineGun, 2}, {TowerType::Tesla, 1}};
    p.TowerParts = {{TowerType::MachineGun, 5}, {TowerType::TeslaLVL2, 0}};
    p.NewTowersShown = {TowerType::MachineGun, TowerType::Tesla};
    // The two lists are stored as enum numbers, here 0, 3 and 12, while the level and part maps
    // use the type names as keys. Renumbering TowerType would therefore change the meaning of
    // stored lists.
    p.OpenedTowers = {TowerType::MachineGun, TowerType::Tesla, TowerType::TeslaLVL2};
    p.Currencies = {{CurrencyType::Coin, 150}, {CurrencyType::Meta, 20}};
    // Id 2 stands before id 1, so sorting the chests by id on the way would be noticed. The half
    // second and the +02:00 offset must also come back out as they went in.
    p.Chests = {Chest(2, false, nullptr, false), Chest(1, true, "2024-03-05T10:00:00.5+02:00", true)};
    // The empty second map has to survive as {}, because the position in the list is what tells
    // one level's treasures from another's.
    p.TreasuresOnLevels = {{{0, true}, {1, false}}, {}};
    p.ShownLobbyTutor = true;
    p.DontShowLobbyOnRestart = true;
    p.BaseParts = 12;
    p.BaseUpgradeLevel = 3;
    p.ShowedTreasureTip = true;
    p.ShowedChallengeTip = false;
}

// Ties a store key to the name that the log uses for the same record and to the exact text
// expected, including its two-space indentation.
struct Record {
    const char* key;
    const char* logName;
    const char* text;  // as Fill's values are written
};

// The order matters: the round trip compares it entry by entry with the order in which SaveAll
// logs its records. A new record needs an entry at the matching place and a value in Fill.
const Record Records[] = {
    {"FIRST_LAUNCH_INFO", "FirstLaunchInfo", R"({
  "firstLaunchCompleted": true
})"},
    {"LEVELS_INFO", "LevelsInfo", R"({
  "level": 7,
  "levels_before_debug": -1
})"},
    {"TOWERS_INFO", "TowersInfo", R"({
  "towerLevels": {
    "MachineGun": 2,
    "Tesla": 1
  },
  "towerParts": {
    "MachineGun": 5,
    "TeslaLVL2": 0
  },
  "towersShownToken": [
    0,
    3
  ],
  "towersOpenedToken": [
    0,
    3,
    12
  ]
})"},
    {"CURRENCIES_INFO", "CurrenciesInfo", R"({
  "currencies": {
    "Coin": 150,
    "Meta": 20
  }
})"},
    {"CHESTS_INFO", "ChestsInfo", R"({
  "chests": [
    {
      "ChestID": 2,
      "TimerStarted": false,
      "UnlockTime": "0001-01-01T00:00:00",
      "OpenedToReceive": false
    },
    {
      "ChestID": 1,
      "TimerStarted": true,
      "UnlockTime": "2024-03-05T10:00:00.5+02:00",
      "OpenedToReceive": true
    }
  ]
})"},
    {"TREASURES_INFO", "TreasuresInfo", R"({
  "treasures": [
    {
      "0": true,
      "1": false
    },
    {}
  ]
})"},
    {"SHOWN_LOBBY_TUTOR_INFO", "ShownLobbyTutorInfo", R"({
  "lobbyTutor": true
})"},
    {"DONT_SHOW_LOBBY_ON_RESTART_INFO", "DontShowLobbyOnRestartInfo", R"({
  "dontShowLobby": true
})"},
    {"BASE_PARTS_INFO", "BasePartsInfo", R"({
  "baseParts": 12
})"},
    {"BASE_UPGRADE_LEVEL_INFO", "BaseUpgradeLevelInfo", R"({
  "baseUpgradeLevel": 3
})"},
    {"TIPS_INFO", "TipsInfo", R"({
  "treasureTip": true,
  "challengeTip": false
})"},
};

// The log shows records on one line while the store keeps them indented. ordered_json keeps the
// members in written order; plain json would sort them and put challengeTip before treasureTip, so
// the comparison with the log would fail.
std::string Compact(const char* text) { return nlohmann::ordered_json::parse(text).dump(); }

}  // namespace

TEST_F(ProgressTest, EveryRecordIsWrittenExactlyAndReadBack) {
    ProgressManager written;
    Fill(written);
    written.SaveAll();
    EXPECT_TRUE(Logged("ProgressManager.SaveAll"));
    // Collects the record names from the log in the order they were saved. In "[ProgressManager]
    // LevelsInfo has been saved: ..." the bracket is at 16 and " has been" at 28, so the name
    // starts at 18 and is 28 - 16 - 2 = 10 characters long.
    std::vector<std::string> savedOrder;
    for (const auto& [type, message] : lines)
        if (auto at = message.find(" has been saved: "); at != std::string::npos)
            savedOrder.push_back(message.substr(message.find("] ") + 2, at - message.find("] ") - 2));
    // Has to be an ASSERT, because the loop below indexes savedOrder by the position in Records
    // and would read past its end if a record had not been saved. It also catches a record saved
    // twice.
    ASSERT_EQ(savedOrder.size(), std::size(Records));
    for (size_t i = 0; i < std::size(Records); ++i) {
        const Record& r = Records[i];
        SCOPED_TRACE(r.key);
        EXPECT_EQ(store.GetString(r.key), r.text);
        EXPECT_EQ(savedOrder[i], r.logName);  // saved in load order
        EXPECT_TRUE(Logged(std::string("[ProgressManager] ") + r.logName + " has been saved: " + Compact(r.text)));
    }

    // A second manager, so that the values checked below can come only from the store and not from
    // what Fill left behind. LoadAll is used rather than Init, which would add the missing tower
    // types and make the maps differ.
    ProgressManager read;
    read.LoadAll();
    EXPECT_TRUE(Logged("ProgressManager.LoadAll"));
    for (const Record& r : Records)
        EXPECT_TRUE(Logged(std::string("[ProgressManager] ") + r.logName + " has been loaded: " + Compact(r.text)))
            << r.key;
    EXPECT_EQ(read.IsFirstLaunchCompleted, true);
    EXPECT_EQ(read.MaxPassedActualLevelNum, 7);
    // The chosen level has no member of its own in the record and Fill never sets it; loading
    // takes it from "level".
    EXPECT_EQ(read.ChosenLevelNumToPlay, 7);
    EXPECT_EQ(read.LevelsPassedBeforeDebug, -1);
    EXPECT_EQ(read.TowerLevels, written.TowerLevels);
    EXPECT_EQ(read.TowerParts, written.TowerParts);
    EXPECT_EQ(read.NewTowersShown, written.NewTowersShown);
    EXPECT_EQ(read.OpenedTowers, written.OpenedTowers);
    EXPECT_EQ(read.Currencies, written.Currencies);
    EXPECT_EQ(read.Chests, written.Chests);
    EXPECT_EQ(read.TreasuresOnLevels, written.TreasuresOnLevels);
    EXPECT_TRUE(read.ShownLobbyTutor);
    EXPECT_TRUE(read.DontShowLobbyOnRestart);
    EXPECT_EQ(read.BaseParts, 12);
    EXPECT_EQ(read.BaseUpgradeLevel, 3);
    EXPECT_TRUE(read.ShowedTreasureTip);
    EXPECT_FALSE(read.ShowedChallengeTip);
    EXPECT_EQ(ErrorCount(), 0);
}

// With an empty store, Init leaves the initial values alone, adds the tower types in memory only
// and logs no load. Only the explicit save puts a record into the store.
TEST_F(ProgressTest, FreshInstallKeepsInitialValuesAndWritesEveryTowerType) {
    ProgressManager progress;
    progress.Init();
    EXPECT_EQ(ProgressManager::Instance, &progress);
    EXPECT_FALSE(Logged("has been loaded"));  // nothing stored, nothing said
    EXPECT_EQ(progress.MaxPassedActualLevelNum, 0);
    EXPECT_EQ(progress.LevelsPassedBeforeDebug, -1);
    EXPECT_TRUE(progress.Chests.empty());
    EXPECT_TRUE(progress.Currencies.empty());
    EXPECT_TRUE(store.Keys().empty());  // the fresh install writes nothing by itself

    progress.SaveTowersInfo();
    std::string levels, parts;
    // The names stand in the order of their enum numbers, not of the alphabet: TeslaLVL2, stored
    // as 12 elsewhere, is at position 12 counting from 0. A new tower type has to be added here at
    // its place.
    for (const char* name : {"MachineGun", "Shotgun", "Mortar", "Tesla", "Overheat", "Canon", "ClusterBomb", "Sniper",
                             "Missile", "IonBeam", "BaseNOTUSETHIS", "MachineGunLVL2", "TeslaLVL2", "MortarLVL2",
                             "ShotgunLVL2", "MachineGunLVL3", "TeslaLVL3", "MortarLVL3", "ShotgunLVL3"})
        levels += std::string(levels.empty() ? "" : ",\n") + "    \"" + name + "\": 0";
    // Levels and parts are both all zeros on a fresh install, so one list of lines serves for
    // both. The single 0 in each token list is MachineGun, the tower known and opened from the
    // start.
    const std::string expected =
        "{\n  \"towerLevels\": {\n" + levels + "\n  },\n  \"towerParts\": {\n" + levels +
        "\n  },\n  \"towersShownToken\": [\n    0\n  ],\n  \"towersOpenedToken\": [\n    0\n  ]\n}";
    EXPECT_EQ(store.GetString("TOWERS_INFO"), expected);
}

TEST_F(ProgressTest, InitAddsMissingTowerTypesAndKeepsStoredOnes) {
    store.SetString("TOWERS_INFO", R"({"towerLevels": {"Tesla": 2}, "towerParts": {"Tesla": 4, "Sniper": 1}})");
    ProgressManager progress;
    progress.Init();
    // The sizes are checked before the lookups below, because [] on a map adds a missing key with
    // 0 and would hide a type that Init had left out.
    EXPECT_EQ(progress.TowerLevels.size(), std::size(AllTowerTypes));
    EXPECT_EQ(progress.TowerParts.size(), std::size(AllTowerTypes));
    EXPECT_EQ(progress.TowerLevels[TowerType::Tesla], 2);
    EXPECT_EQ(progress.TowerLevels[TowerType::ShotgunLVL3], 0);
    EXPECT_EQ(progress.TowerParts[TowerType::Sniper], 1);
    EXPECT_EQ(progress.TowerParts[TowerType::Tesla], 4);
    EXPECT_EQ(progress.OpenedTowers, std::vector<TowerType>{TowerType::MachineGun});  // absent list keeps its default
    // Init completes the maps in memory but leaves the stored text as it was; the added types
    // appear there only after the save below.
    EXPECT_EQ(store.GetString("TOWERS_INFO"),
              R"({"towerLevels": {"Tesla": 2}, "towerParts": {"Tesla": 4, "Sniper": 1}})");
    progress.SaveTowersInfo();
    EXPECT_NE(store.GetString("TOWERS_INFO").find("\"ShotgunLVL3\": 0"), std::string::npos);
}

// Loads one incomplete record over a manager already filled with other values. That shows which
// fields are reset by a missing member and which are kept.
TEST_F(ProgressTest, PartialRecordsLoadWhatIsThere) {
    struct Case {
        const char* key;
        const char* text;
        // Runs after the load and looks at the manager. A plain function pointer is enough because
        // the lambdas in the table capture nothing.
        void (*check)(const ProgressManager&);
    };
    const Case cases[] = {
        // Missing plain members become 0 or false, whatever the field held before.
        {"FIRST_LAUNCH_INFO", "{}", [](const ProgressManager& p) { EXPECT_FALSE(p.IsFirstLaunchCompleted); }},
        {"LEVELS_INFO", R"({"level": 5})",
         [](const ProgressManager& p) {
             EXPECT_EQ(p.MaxPassedActualLevelNum, 5);
             EXPECT_EQ(p.ChosenLevelNumToPlay, 5);
             // Fill left -1 here, so the 0 comes from the missing member. Init must for that
             // reason take 0, like -1, as no debug unlock to undo.
             EXPECT_EQ(p.LevelsPassedBeforeDebug, 0);
         }},
        {"LEVELS_INFO", R"({"level": 6.0})",  // a whole number may be written with a zero fraction
         [](const ProgressManager& p) { EXPECT_EQ(p.MaxPassedActualLevelNum, 6); }},
        {"LEVELS_INFO", R"({"levels_before_debug": 3})",
         [](const ProgressManager& p) {
             // Fill had set 7, so a record without "level" does reset the number, and the chosen
             // level with it.
             EXPECT_EQ(p.MaxPassedActualLevelNum, 0);
             EXPECT_EQ(p.ChosenLevelNumToPlay, 0);
             EXPECT_EQ(p.LevelsPassedBeforeDebug, 3);
         }},
        {"TIPS_INFO", R"({"challengeTip": true})",
         [](const ProgressManager& p) {
             EXPECT_FALSE(p.ShowedTreasureTip);
             EXPECT_TRUE(p.ShowedChallengeTip);
         }},
        {"BASE_PARTS_INFO", "{ \"baseParts\" :\n\t12 , \"extra\": [1] }",  // any layout, unknown members ignored
         [](const ProgressManager& p) { EXPECT_EQ(p.BaseParts, 12); }},
        {"BASE_UPGRADE_LEVEL_INFO", "{}", [](const ProgressManager& p) { EXPECT_EQ(p.BaseUpgradeLevel, 0); }},
        {"SHOWN_LOBBY_TUTOR_INFO", "{}", [](const ProgressManager& p) { EXPECT_FALSE(p.ShownLobbyTutor); }},
        {"DONT_SHOW_LOBBY_ON_RESTART_INFO", "{}",
         [](const ProgressManager& p) { EXPECT_FALSE(p.DontShowLobbyOnRestart); }},
        // Missing maps and lists keep what the field held.
        {"TOWERS_INFO", R"({"towersOpenedToken": [0, 5]})",
         [](const ProgressManager& p) {
             // Token 5 is Canon. The list in the record replaces the one from Fill, whose Tesla
             // and TeslaLVL2 are gone, while the shown list and the levels, absent from the
             // record, stay.
             EXPECT_EQ(p.OpenedTowers, (std::vector<TowerType>{TowerType::MachineGun, TowerType::Canon}));
             EXPECT_EQ(p.NewTowersShown, (std::vector<TowerType>{TowerType::MachineGun, TowerType::Tesla}));
             EXPECT_EQ(p.TowerLevels.at(TowerType::MachineGun), 2);
         }},
        {"CURRENCIES_INFO", R"({"currencies": {"Meta": 9}})",
         [](const ProgressManager& p) {
             // A map that is present replaces the old one as a whole instead of being merged into
             // it: the 150 coins from Fill are gone.
             EXPECT_EQ(p.Currencies, (std::map<CurrencyType, int>{{CurrencyType::Meta, 9}}));
         }},
        {"CURRENCIES_INFO", "{}",
         [](const ProgressManager& p) { EXPECT_EQ(p.Currencies.at(CurrencyType::Coin), 150); }},
        {"CHESTS_INFO", "{}", [](const ProgressManager& p) { EXPECT_EQ(p.Chests.size(), 2u); }},
        {"CHESTS_INFO", R"({"chests": [{"ChestID": 4}]})",
         [](const ProgressManager& p) {
             // An ASSERT, since the next line reads element 0 and an empty list would make that
             // undefined.
             ASSERT_EQ(p.Chests.size(), 1u);
             // Inside a chest the missing members take the initial values of a new ChestData;
             // nothing is carried over from the chests that were held before.
             EXPECT_EQ(p.Chests[0], Chest(4, false, nullptr, false));
         }},
        {"TREASURES_INFO", "{}", [](const ProgressManager& p) { EXPECT_EQ(p.TreasuresOnLevels.size(), 2u); }},
        {"TREASURES_INFO", R"({"treasures": [{"2": false, "0": true}]})",
         [](const ProgressManager& p) {
             EXPECT_EQ(p.TreasuresOnLevels, (std::vector<std::map<int, bool>>{{{0, true}, {2, false}}}));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.text);
        // Without this, the record of the previous case would be loaded as well and could change
        // fields that the current check expects to come from Fill.
        store.DeleteAll();
        lines.clear();
        store.SetString(c.key, c.text);
        ProgressManager progress;
        Fill(progress);
        progress.LoadAll();
        c.check(progress);
        EXPECT_EQ(ErrorCount(), 0);
        // The log repeats the record as it was read, not the fields that result: "{}" is logged as
        // {} even where a map was kept, and the ignored "extra" member is still shown.
        EXPECT_TRUE(Logged(" has been loaded: " + nlohmann::ordered_json::parse(c.text).dump()));
    }
}

// Runs each kind of broken text through LoadAll. A record is applied completely or not at all, and
// a broken one must not keep the others from loading.
TEST_F(ProgressTest, CorruptRecordIsKeptAsideAndTheRestLoads) {
    struct Case {
        const char* key;
        // A std::string and not a literal pointer, because the deeply nested case is put together
        // at run time.
        std::string text;
        const char* problem;
    };
    // The brackets match, so this is well-formed JSON that has to be refused for its depth alone:
    // 11000 levels against the 64 named in the error.
    const std::string deep = std::string(11000, '[') + std::string(11000, ']');
    // The expected message gives the path to the bad value, with list positions counted from 0, as
    // in chests[1].UnlockTime for the second chest. Several texts put a good value before the bad
    // one, such as MachineGun 3 before Laser, so a loader that assigns values while still reading
    // would be caught by the comparisons below.
    const Case cases[] = {
        {"LEVELS_INFO", "{\"level\": 5", "LEVELS_INFO: not valid JSON"},
        {"LEVELS_INFO", R"({"level": 1e400})", "LEVELS_INFO: holds a number out of range"},
        {"TOWERS_INFO", R"({"towerParts": {"Tesla": -1e400}})", "TOWERS_INFO: holds a number out of range"},
        {"LEVELS_INFO", "{\"level\": 1, \"note\": " + deep + "}",
         "LEVELS_INFO: nests arrays and objects deeper than 64 levels"},
        {"LEVELS_INFO", R"({"level": 2147483647})",
         "LEVELS_INFO: member \"level\": must be from 0 to 1000000, found 2147483647"},
        {"LEVELS_INFO", R"({"level": -3})", "LEVELS_INFO: member \"level\": must be from 0 to 1000000, found -3"},
        {"LEVELS_INFO", R"({"level": 4, "levels_before_debug": -2})",
         "LEVELS_INFO: member \"levels_before_debug\": must be from -1 to 1000000, found -2"},
        {"TOWERS_INFO", R"({"towerParts": {"Tesla": -1}})",
         "TOWERS_INFO: member \"towerParts.Tesla\": must be from 0 to 2147483647, found -1"},
        {"TOWERS_INFO", R"({"towerLevels": {"Tesla": -1}})",
         "TOWERS_INFO: member \"towerLevels.Tesla\": must be from 0 to 2147483647, found -1"},
        {"CURRENCIES_INFO", R"({"currencies": {"Coin": 1, "Meta": -50}})",
         "CURRENCIES_INFO: member \"currencies.Meta\": must be from 0 to 2147483647, found -50"},
        {"BASE_PARTS_INFO", R"({"baseParts": -1})",
         "BASE_PARTS_INFO: member \"baseParts\": must be at least 0, found -1"},
        {"LEVELS_INFO", "[1, 2]", "LEVELS_INFO: expected a JSON object, found [1,2]"},
        {"LEVELS_INFO", R"({"level": "5"})", "LEVELS_INFO: member \"level\": expected an integer, found \"5\""},
        {"LEVELS_INFO", R"({"level": 2.5})", "LEVELS_INFO: member \"level\": expected an integer"},
        {"FIRST_LAUNCH_INFO", R"({"firstLaunchCompleted": null})",
         "FIRST_LAUNCH_INFO: member \"firstLaunchCompleted\": expected true or false"},
        {"TIPS_INFO", R"({"treasureTip": true, "challengeTip": 1})",
         "TIPS_INFO: member \"challengeTip\": expected true or false, found 1"},
        {"TOWERS_INFO", R"({"towerLevels": {"MachineGun": 3, "Laser": 1}})",
         "TOWERS_INFO: member \"towerLevels.Laser\": \"Laser\" is not a TowerType"},
        {"TOWERS_INFO", R"({"towerLevels": {"MachineGun": 3}, "towerParts": {"Tesla": "x"}})",
         "TOWERS_INFO: member \"towerParts.Tesla\": expected an integer"},
        {"TOWERS_INFO", R"({"towersOpenedToken": [0, 42]})",
         "TOWERS_INFO: member \"towersOpenedToken[1]\": 42 is not a TowerType"},
        {"TOWERS_INFO", R"({"towersShownToken": ["MachineGun"]})",
         "TOWERS_INFO: member \"towersShownToken[0]\": expected a tower type number"},
        {"TOWERS_INFO", R"({"towersShownToken": 0})", "TOWERS_INFO: member \"towersShownToken\": expected a list"},
        {"CURRENCIES_INFO", R"({"currencies": {"Coin": 1, "Gems": 1}})",
         "CURRENCIES_INFO: member \"currencies.Gems\": \"Gems\" is not a CurrencyType"},
        {"CURRENCIES_INFO", R"({"currencies": [1, 2]})", "CURRENCIES_INFO: member \"currencies\": expected an object"},
        {"CHESTS_INFO", R"({"chests": [{"ChestID": 1}, {"UnlockTime": "yesterday"}]})",
         "CHESTS_INFO: member \"chests[1].UnlockTime\": \"yesterday\" is not a date and time"},
        {"CHESTS_INFO", R"({"chests": [{"TimerStarted": "yes"}]})",
         "CHESTS_INFO: member \"chests[0].TimerStarted\": expected true or false"},
        {"CHESTS_INFO", R"({"chests": [3]})", "CHESTS_INFO: member \"chests[0]\": expected a chest object"},
        {"TREASURES_INFO", R"({"treasures": [{"0": true}, {"first": true}]})",
         "TREASURES_INFO: member \"treasures[1].first\": \"first\" is not a treasure id"},
        {"TREASURES_INFO", R"({"treasures": [{"0": 1}]})",
         "TREASURES_INFO: member \"treasures[0].0\": expected true or false"},
        {"BASE_PARTS_INFO", R"({"baseParts": 99999999999})",
         "BASE_PARTS_INFO: member \"baseParts\": integer out of range"},
    };
    for (const Case& c : cases) {
        // Cut to 80 characters because the nested case is over 22000 long and would flood the
        // output of a failure.
        SCOPED_TRACE(std::string(c.key) + " = " + c.text.substr(0, 80));
        store.DeleteAll();
        lines.clear();
        // Gives the other keys an empty but valid record, so that they do load and the broken one
        // is the only source of errors. The text of the case must be stored last, or this loop
        // would overwrite it.
        for (const Record& r : Records) store.SetString(r.key, "{}");
        // The healthy record that proves loading went on. No case may use this key, since its
        // value 4 is expected after every one of them.
        store.SetString("BASE_UPGRADE_LEVEL_INFO", R"({"baseUpgradeLevel": 4})");
        store.SetString(c.key, c.text);

        ProgressManager progress;
        progress.LoadAll();
        EXPECT_TRUE(ErrorLogged(c.problem)) << (lines.empty() ? "" : lines.back().second);
        EXPECT_TRUE(ErrorLogged(std::string("kept under ") + c.key + "_CORRUPT"));
        // One error in total, although two texts were looked for above: the problem and the key of
        // the copy must be in the same message.
        EXPECT_EQ(ErrorCount(), 1);
        EXPECT_EQ(store.GetString(std::string(c.key) + "_CORRUPT"), c.text);
        EXPECT_EQ(store.GetString(c.key), c.text);  // not rewritten by the load
        for (const Record& r : Records)
            if (std::string(r.key) == c.key) {
                EXPECT_FALSE(Logged(std::string(r.logName) + " has been loaded"));
            }
        // The broken record changed nothing; the others loaded.
        ProgressManager fresh;
        // Covers records whose first member was good, too: level 4 beside a levels_before_debug of
        // -2 must leave 0 here, not 4.
        EXPECT_EQ(progress.MaxPassedActualLevelNum, 0);
        EXPECT_EQ(progress.TowerLevels, fresh.TowerLevels);
        EXPECT_EQ(progress.OpenedTowers, fresh.OpenedTowers);
        EXPECT_EQ(progress.Currencies, fresh.Currencies);
        EXPECT_TRUE(progress.Chests.empty());
        EXPECT_TRUE(progress.TreasuresOnLevels.empty());
        EXPECT_EQ(progress.BaseParts, 0);
        EXPECT_EQ(progress.BaseUpgradeLevel, 4);
        EXPECT_TRUE(Logged("BaseUpgradeLevelInfo has been loaded: {\"baseUpgradeLevel\":4}"));
    }
}

// Follows one key through two different breakages with a normal save in between. A copy, once
// made, stays as it is; different broken text gets the next numbered key.
TEST_F(ProgressTest, CorruptCopyOutlivesTheFreshSaveAndIsNeverOverwritten) {
    store.SetString("LEVELS_INFO", "level five");
    ProgressManager progress;
    progress.Init();
    progress.Init();  // the same broken text again: no second copy
    EXPECT_EQ(store.GetString("LEVELS_INFO_CORRUPT"), "level five");
    EXPECT_FALSE(store.HasKey("LEVELS_INFO_CORRUPT_2"));
    // The broken text also stays under its own key until something is saved, which is why the
    // second Init meets it again.
    EXPECT_EQ(store.GetString("LEVELS_INFO"), "level five");

    progress.MaxPassedActualLevelNum = 2;
    progress.SaveLevelsInfo();
    // The levels_before_debug of -1 is the manager's initial value, as nothing was taken from the
    // broken record.
    EXPECT_EQ(store.GetString("LEVELS_INFO"), "{\n  \"level\": 2,\n  \"levels_before_debug\": -1\n}");
    EXPECT_EQ(store.GetString("LEVELS_INFO_CORRUPT"), "level five");

    // A later, different breakage keeps the earlier copy too.
    store.SetString("LEVELS_INFO", "{\"level\": true}");
    progress.LoadAll();
    EXPECT_EQ(store.GetString("LEVELS_INFO_CORRUPT"), "level five");
    EXPECT_EQ(store.GetString("LEVELS_INFO_CORRUPT_2"), "{\"level\": true}");
    EXPECT_TRUE(ErrorLogged("kept under LEVELS_INFO_CORRUPT_2"));
    // The 2 set before the save is still there: a failed load leaves the values in memory, not
    // just the initial ones of a new manager.
    EXPECT_EQ(progress.MaxPassedActualLevelNum, 2);

    // A number where the record's text belongs.
    store.SetInt("TIPS_INFO", 7);
    progress.LoadTipsInfo();
    EXPECT_TRUE(ErrorLogged("TIPS_INFO: holds the integer 7 instead of a JSON text"));
    // The copy keeps the type of the value, so it is read as an integer. The fallback -1 differs
    // from 7 and would show a missing copy.
    EXPECT_EQ(store.GetInt("TIPS_INFO_CORRUPT", -1), 7);
}

TEST_F(ProgressTest, EverySaveReachesTheStoreFileAtOnce) {
    namespace fs = std::filesystem;
    // The process id keeps test runs going on at the same time out of each other's directory; the
    // removal below clears what an earlier run with the same id may have left.
    const fs::path dir = fs::temp_directory_path() / ("hexhold_progress_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    Platform::KeyValueStore disk;
    // Asserted before the world is switched over, so that a failure to open returns while the
    // fixture's own store is still in use.
    ASSERT_TRUE(disk.Open(dir.string()));
    world.UseStore(&disk);

    // Opens the file anew on each call, so it sees what was really written and not what the store
    // object holds in memory. With exceptions turned off, a missing or half-written file parses to
    // a value that is not an object and gives "(absent)". The contains check is needed because []
    // on a const json must not be given a missing key.
    const auto fileValue = [&](const char* key) {
        std::ifstream in(dir / "store.json");
        std::stringstream text;
        text << in.rdbuf();
        const auto root = nlohmann::json::parse(text.str(), nullptr, false);
        return root.is_object() && root.contains(key) ? root[key].get<std::string>() : std::string("(absent)");
    };
    ProgressManager progress;
    progress.BaseParts = 3;
    progress.SaveBasePartsInfo();
    EXPECT_EQ(fileValue("BASE_PARTS_INFO"), "{\n  \"baseParts\": 3\n}");
    // Nothing has saved the tips yet, so saving one record must not write the others along with
    // it.
    EXPECT_EQ(fileValue("TIPS_INFO"), "(absent)");
    progress.SaveTipsInfo();
    EXPECT_EQ(fileValue("TIPS_INFO"), "{\n  \"treasureTip\": false,\n  \"challengeTip\": false\n}");

    // A corrupt record's copy is on disk as soon as it is made.
    disk.SetString("LEVELS_INFO", "garbage");
    // The load itself writes the copy to disk; no save is called in between.
    progress.LoadLevelsInfo();
    EXPECT_EQ(fileValue("LEVELS_INFO_CORRUPT"), "garbage");

    // In a batch (an opened chest: its parts granted, the chest removed) the records reach the
    // file together when the outermost batch closes, so a crash between them loses neither.
    {
        // The batch works by scope: while it lives, saves are held back from the file, and its end
        // writes them out.
        ProgressManager::SaveBatch batch(progress);
        progress.BaseParts = 9;
        progress.SaveBasePartsInfo();
        {
            ProgressManager::SaveBatch inner(progress);
            progress.Chests.clear();
            progress.SaveChests();
        }
        // The inner batch has already closed here, yet the file still holds the old 3 and no
        // chests. Only the end of the outer scope may write.
        EXPECT_EQ(fileValue("BASE_PARTS_INFO"), "{\n  \"baseParts\": 3\n}");
        EXPECT_EQ(fileValue("CHESTS_INFO"), "(absent)");
    }
    EXPECT_EQ(fileValue("BASE_PARTS_INFO"), "{\n  \"baseParts\": 9\n}");
    // The list of chests is empty by now, but its record must still be written, or a removed chest
    // would return on the next load.
    EXPECT_NE(fileValue("CHESTS_INFO"), "(absent)");

    // disk is a local of this test, so the world has to go back to the fixture's store before disk
    // is destroyed.
    world.UseStore(&store);
    fs::remove_all(dir);
}
