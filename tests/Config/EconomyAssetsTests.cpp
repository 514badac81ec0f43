/*
 * Follows the economy data from JSON text to typed values, first with the shipped files and then
 * with hand-written texts, sound and broken. A chest or treasure configuration is read in two
 * steps: reading the file gives a list of paths, and Init then loads the definitions behind them,
 * so Init comes second. Direct reads report through the JsonReader, while Init and the tower
 * lookups report through the log, which a TestWorld gathers if it exists before the call. Broken
 * definitions for Init are served from memory under a path prefix of their own.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Options/Config.h"
#include "Platform/Resources.h"
#include "ScriptableObjects/BaseUpgradeConfig.h"
#include "ScriptableObjects/ChestsConfig.h"
#include "ScriptableObjects/CommonConfig.h"
#include "ScriptableObjects/SerializableItemData.h"
#include "ScriptableObjects/TreasuresConfig.h"
#include "TestWorld.h"
#include "Types/ItemData.h"
#include "Utils/JsonReader.h"

using namespace Hexhold;
using nlohmann::json;
using ::testing::HasSubstr;
using ::testing::StartsWith;

namespace {

// Reads assets/Config/<name>.json as the configuration root does; the error, or "".
template <class Asset>
std::string ReadConfigFile(const std::string& name, Asset& asset) {
    // An empty result means success. Comparing it with "" lets a failing test print the reader's
    // own error.
    std::string error;
    return Config::ReadAssetFile(name.c_str(), asset, error) ? "" : error;
}

// Gives readers of different types one plain function signature, so that a single table can hold
// them side by side. ReadDefinition does the same for types that read through FromJson.
template <class Asset>
bool ReadAsset(JsonReader& reader, const json& root) {
    Asset asset;
    return asset.Read(reader, root);
}

template <class Definition>
bool ReadDefinition(JsonReader& reader, const json& root) {
    Definition definition;
    return definition.FromJson(reader, root);
}

// Definition texts served from memory, so broken ones need no files.
std::map<std::string, std::string>& ServedTexts() {
    // Created on first use and kept until the program ends, so texts added by one test are still
    // there for later ones.
    static std::map<std::string, std::string> texts;
    // The initialiser of a local static runs once, so the provider is registered once however
    // often this function is called. The provider calls ServedTexts itself, so it must not run
    // during registration: that would enter this initialisation a second time.
    static const bool registered = [] {
        Platform::Resources::RegisterProvider("EconomyTest/", [](const std::string& path) {
            std::shared_ptr<Platform::Asset> asset;
            // The keys are full paths, prefix included. A path that is not in the map gives a null
            // asset, which Init reports as not found.
            if (auto it = ServedTexts().find(path); it != ServedTexts().end()) {
                auto text = std::make_shared<Platform::TextAsset>();
                text->text = it->second;
                asset = text;
            }
            return asset;
        });
        return true;
    }();
    (void)registered;
    return texts;
}

}  // namespace

TEST(EconomyAssets, ShippedCommonAndBaseUpgradeFilesRead) {
    CommonConfig common;
    ASSERT_EQ(ReadConfigFile("CommonConfig", common), "");
    EXPECT_GT(common.CameraPadding.Top, 0.0f);

    BaseUpgradeConfig base;
    ASSERT_EQ(ReadConfigFile("BaseUpgradeConfig", base), "");
    // Stops the test before the indexing below if the list is too short.
    ASSERT_GE(base.Levels.size(), 2u);
    EXPECT_EQ(base.Levels[0].PriceParts, 0);
    EXPECT_EQ(base.Levels[0].PriceMeta, 0);
    // Starts at 1 because the first level is free and has no level before it to be compared with.
    for (size_t i = 1; i < base.Levels.size(); ++i) {
        // Every level is worth buying: it costs something and raises the base's hit points.
        EXPECT_GT(base.Levels[i].PriceParts, 0) << i;
        EXPECT_GT(base.Levels[i].PriceMeta, 0) << i;
        EXPECT_GT(base.Levels[i].LevelHp, base.Levels[i - 1].LevelHp) << i;
        // Starting coins may stay the same from one level to the next, but hit points must rise.
        EXPECT_GE(base.Levels[i].LevelCoinsStart, base.Levels[i - 1].LevelCoinsStart) << i;
    }
    EXPECT_GT(base.IncomePeriod, 0.0f);
}

TEST(EconomyAssets, BaseUpgradeDefaultsApplyWhenOptionalMembersAreAbsent) {
    BaseUpgradeConfig base;
    JsonReader reader("assets/Config/BaseUpgradeConfig.json");
    // Leaves out the tutorial members and the income period. The level's own 90, 80 and 3 differ
    // from the defaults 100, 100 and 4, so a mix-up between the two sets would show.
    const json root = json::parse(R"({"levels": [{"price_parts": 0, "price_meta": 0, "level_hp": 90,
                                      "level_coins_start": 80, "level_coins_income": 3}]})");
    ASSERT_TRUE(base.Read(reader, root)) << reader.Error();
    EXPECT_EQ(base.TutorLevelHp, 100);
    EXPECT_EQ(base.TutorLevelCoinsStart, 100);
    EXPECT_EQ(base.TutorLevelCoinsIncome, 4);
    EXPECT_EQ(base.IncomePeriod, 5.0f);
    ASSERT_EQ(base.Levels.size(), 1u);
    EXPECT_EQ(base.Levels[0].LevelHp, 90);
    EXPECT_EQ(base.Levels[0].LevelCoinsIncome, 3);
}

TEST(EconomyAssets, ShippedChestsParseIntoDistinctTimedTypes) {
    // Has to exist before Init, so that the check for an empty log covers what Init writes.
    TestWorld t;
    ChestsConfig chests;
    ASSERT_EQ(ReadConfigFile("ChestsConfig", chests), "");
    ASSERT_GE(chests.chestsJsons.size(), 2u);
    ASSERT_TRUE(chests.Init());
    EXPECT_TRUE(t.lines.empty());
    // Equal counts mean that no definition was skipped on the way.
    ASSERT_EQ(chests.Chests.size(), chests.chestsJsons.size());

    std::set<int> ids;
    for (const ChestConfig& chest : chests.Chests) {
        // The set refuses an id it already holds, and the second part of the result is then false.
        EXPECT_TRUE(ids.insert(chest.ChestID).second) << "duplicate chest_id " << chest.ChestID;
        EXPECT_GT(chest.OpenTimerSec, 0);
        EXPECT_GT(chest.DropCount, 0);
        // A chest must list at least as many entries as it hands out.
        EXPECT_GE(static_cast<int>(chest.Rewards.size()), chest.DropCount);
        for (const RewardConfig& reward : chest.Rewards) {
            EXPECT_GT(reward.Weight, 0) << reward.Type;
            // Max lies one above the largest amount: min 5 and max 8 give 5 to 7. Equal bounds
            // would leave no amount to draw, so shipped chests must have max above min, although
            // the reader itself accepts equal ones.
            EXPECT_GT(reward.Max, reward.Min) << reward.Type;
            // A chest inside a chest would be shown but never added.
            EXPECT_NE(reward.GetItemType(), ItemType::Chest);
        }
    }
    // Init parses afresh rather than appending.
    ASSERT_TRUE(chests.Init());
    EXPECT_EQ(chests.Chests.size(), chests.chestsJsons.size());
}

// From common to rare: a chest that takes longer gives more entries and more gems, and the timers
// run from minutes to hours.
TEST(EconomyAssets, ShippedChestsRiseFromCommonToRare) {
    TestWorld t;
    ChestsConfig chests;
    ASSERT_EQ(ReadConfigFile("ChestsConfig", chests), "");
    ASSERT_TRUE(chests.Init());
    // Holds pointers into chests.Chests, so Init must not run again while they are in use.
    std::vector<const ChestConfig*> byTimer;
    for (const ChestConfig& chest : chests.Chests) byTimer.push_back(&chest);
    ASSERT_GE(byTimer.size(), 3u);
    // The order in the file does not matter: sorting by timer first makes the comparisons below
    // run from quickest to slowest.
    std::sort(byTimer.begin(), byTimer.end(), [](auto* a, auto* b) { return a->OpenTimerSec < b->OpenTimerSec; });
    EXPECT_LT(byTimer.front()->OpenTimerSec, 3600);
    // Three hours are 10800 seconds, while the quickest chest must stay under one hour.
    EXPECT_GE(byTimer.back()->OpenTimerSec, 3 * 3600);
    auto maxMeta = [](const ChestConfig& chest) {
        // Takes the best single gem entry, not the sum of them. The upper bound is not itself
        // paid, so max 8 counts as 7, and a chest without gems gives 0.
        int meta = 0;
        for (const RewardConfig& reward : chest.Rewards)
            if (reward.GetItemType() == ItemType::Meta) meta = std::max(meta, reward.Max - 1);
        return meta;
    };
    for (size_t i = 1; i < byTimer.size(); ++i) {
        // Two chests with equal timers fail here. The number of entries may stay level between
        // neighbours, but the time and the gems must both grow.
        EXPECT_GT(byTimer[i]->OpenTimerSec, byTimer[i - 1]->OpenTimerSec);
        EXPECT_GE(byTimer[i]->DropCount, byTimer[i - 1]->DropCount) << byTimer[i]->ChestID;
        EXPECT_GT(maxMeta(*byTimer[i]), maxMeta(*byTimer[i - 1])) << byTimer[i]->ChestID;
    }
}

TEST(EconomyAssets, ShippedTreasuresParseAndNameExistingChests) {
    TestWorld t;
    ChestsConfig chests;
    TreasuresConfig treasures;
    ASSERT_EQ(ReadConfigFile("ChestsConfig", chests), "");
    ASSERT_EQ(ReadConfigFile("TreasuresConfig", treasures), "");
    // The chests are loaded as well because their ids are needed below, to check the treasures
    // that hand out a chest.
    ASSERT_TRUE(chests.Init());
    ASSERT_TRUE(treasures.Init());
    EXPECT_TRUE(t.lines.empty());
    ASSERT_EQ(treasures.Treasures.size(), treasures.treasuresJsons.size());

    std::set<int> chestIds;
    for (const auto& chest : chests.Chests) chestIds.insert(chest.ChestID);
    std::set<int> ids;
    // Treasure ids must differ among themselves but may repeat a chest's id, since the two sets
    // are separate.
    for (const TreasureConfig& treasure : treasures.Treasures) {
        EXPECT_TRUE(ids.insert(treasure.TreasureID).second) << "duplicate treasure_id " << treasure.TreasureID;
        EXPECT_GT(treasure.DropCount, 0);
        for (const RewardConfig& reward : treasure.Rewards) {
            EXPECT_GT(reward.Weight, 0) << reward.Type;
            if (reward.GetItemType() == ItemType::Chest) {
                EXPECT_TRUE(chestIds.count(reward.ChestId)) << "treasure " << treasure.TreasureID;
                // One chest is added whatever the draw, so the line should read +1.
                EXPECT_EQ(reward.Min, 1);
                // With the upper bound left out of the draw, 1 to 2 can only give 1.
                EXPECT_EQ(reward.Max, 2);
            }
        }
    }
}

TEST(EconomyAssets, DefinitionsReadEveryMemberAndWriteThemBackInOrder) {
    // The first reward has no chest_id and the second gives it as 0. Both must be written back
    // with a 0, so leaving it out and writing 0 mean the same.
    const char* chestText = R"({"chest_id": 7, "art_id": 2, "open_timer_sec": 3600, "drop_count": 2,
        "rewards": [{"type": "Meta", "min": 5, "max": 8, "weight": 3},
                    {"type": "tower_part_tesla_lvl2", "min": 2, "max": 2, "weight": 1, "chest_id": 0}]})";
    JsonReader reader("assets/Chests/test.json");
    ChestConfig chest;
    ASSERT_TRUE(chest.FromJson(reader, json::parse(chestText))) << reader.Error();
    EXPECT_EQ(chest.ChestID, 7);
    EXPECT_EQ(chest.ArtID, 2);
    EXPECT_EQ(chest.OpenTimerSec, 3600);
    EXPECT_EQ(chest.DropCount, 2);
    ASSERT_EQ(chest.Rewards.size(), 2u);
    EXPECT_EQ(chest.Rewards[0].Type, "Meta");
    EXPECT_EQ(chest.Rewards[0].Min, 5);
    EXPECT_EQ(chest.Rewards[0].Max, 8);
    EXPECT_EQ(chest.Rewards[0].Weight, 3);
    EXPECT_EQ(chest.Rewards[1].GetItemType(), ItemType::TowerParts);
    EXPECT_EQ(chest.Rewards[1].GetTowerType(), TowerType::TeslaLVL2);
    // Compares text, so the order of the members counts too. It is the order of the definition:
    // chest_id stands before art_id, which sorting by name would turn around.
    EXPECT_EQ(chest.ToJson().dump(), R"({"chest_id":7,"art_id":2,"open_timer_sec":3600,"drop_count":2,"rewards":[)"
                                     R"({"type":"Meta","min":5,"max":8,"weight":3,"chest_id":0},)"
                                     R"({"type":"tower_part_tesla_lvl2","min":2,"max":2,"weight":1,"chest_id":0}]})");

    ChestConfig again;
    // Goes through text once more, to show that what is written can be read back without loss.
    ASSERT_TRUE(again.FromJson(reader, json::parse(chest.ToJson().dump())));
    EXPECT_EQ(again.ToJson(), chest.ToJson());

    TreasureConfig treasure;
    const char* treasureText = R"({"treasure_id": 4, "drop_count": 1,
        "rewards": [{"type": "Chest", "min": 1, "max": 2, "weight": 1, "chest_id": 3}]})";
    ASSERT_TRUE(treasure.FromJson(reader, json::parse(treasureText)));
    EXPECT_EQ(treasure.TreasureID, 4);
    ASSERT_EQ(treasure.Rewards.size(), 1u);
    EXPECT_EQ(treasure.Rewards[0].ChestId, 3);
    EXPECT_EQ(treasure.ToJson().dump(), R"({"treasure_id":4,"drop_count":1,"rewards":[)"
                                        R"({"type":"Chest","min":1,"max":2,"weight":1,"chest_id":3}]})");

    // Every member is optional: numbers 0, no rewards, an empty type.
    ChestConfig empty;
    ASSERT_TRUE(empty.FromJson(reader, json::parse("{}")));
    EXPECT_EQ(empty.ToJson().dump(), R"({"chest_id":0,"art_id":0,"open_timer_sec":0,"drop_count":0,"rewards":[]})");
    TreasureConfig emptyTreasure;
    // An empty entry is kept, and its empty type counts as coins. This differs from an entry that
    // asks for tower parts without naming a known tower, which is dropped on reading.
    ASSERT_TRUE(emptyTreasure.FromJson(reader, json::parse(R"({"rewards": [{}]})")));
    ASSERT_EQ(emptyTreasure.Rewards.size(), 1u);
    EXPECT_EQ(emptyTreasure.Rewards[0].Type, "");
    EXPECT_EQ(emptyTreasure.Rewards[0].GetItemType(), ItemType::Coin);
}

TEST(EconomyAssets, RewardTypeTextSelectsItemAndTower) {
    // The last field is compared only where tower is true; in the other rows it is just filler.
    struct Case {
        const char* type;
        ItemType item;
        bool tower;
        TowerType towerType;
    };
    // Text that matches nothing, such as "gold", "9" or an empty string, falls back to coins. The
    // prefix tower_part_ alone makes an entry tower parts, even when no tower is called "laser".
    // Case matters: "Tower_part_tesla" lacks the exact prefix and becomes coins.
    const Case cases[] = {
        {"Meta", ItemType::Meta, false, {}},
        {"2", ItemType::Meta, false, {}},
        {"Chest", ItemType::Chest, false, {}},
        {"BaseParts", ItemType::BaseParts, false, {}},
        {"Coin", ItemType::Coin, false, {}},
        {"gold", ItemType::Coin, false, {}},
        {"", ItemType::Coin, false, {}},
        {"9", ItemType::Coin, false, {}},
        {"TowerParts", ItemType::TowerParts, false, {}},
        {"tower_part_laser", ItemType::TowerParts, false, {}},
        {"tower_part_machine_gun", ItemType::TowerParts, true, TowerType::MachineGun},
        {"tower_part_tesla_lvl2", ItemType::TowerParts, true, TowerType::TeslaLVL2},
        {"tower_part_shotgun_lvl3", ItemType::TowerParts, true, TowerType::ShotgunLVL3},
        {"tower_part_base_not_use_this", ItemType::TowerParts, true, TowerType::BaseNOTUSETHIS},
        {"tower_part_ion_beam", ItemType::TowerParts, true, TowerType::IonBeam},
        {"Tower_part_tesla", ItemType::Coin, false, {}},
    };
    for (const Case& c : cases) {
        RewardConfig reward;
        reward.Type = c.type;
        EXPECT_EQ(reward.GetItemType(), c.item) << c.type;
        // Starts as a type that no row expects, so a match proves that the call wrote its answer.
        TowerType tower = TowerType::Sniper;
        EXPECT_EQ(reward.TryGetTowerType(tower), c.tower) << c.type;
        if (c.tower) {
            EXPECT_EQ(tower, c.towerType) << c.type;
        }
    }

    // The nineteen tower-part names cover every tower type once.
    std::set<TowerType> covered;
    // Two names leading to one type would make the set smaller than the list of types. A new tower
    // type also fails the count until its name is added here.
    for (const char* name :
         {"machine_gun", "shotgun", "mortar", "tesla", "overheat", "canon", "cluster_bomb", "sniper", "missile",
          "ion_beam", "base_not_use_this", "machine_gun_lvl2", "tesla_lvl2", "mortar_lvl2", "shotgun_lvl2",
          "machine_gun_lvl3", "tesla_lvl3", "mortar_lvl3", "shotgun_lvl3"}) {
        RewardConfig reward;
        reward.Type = std::string("tower_part_") + name;
        TowerType tower{};
        ASSERT_TRUE(reward.TryGetTowerType(tower)) << name;
        covered.insert(tower);
    }
    EXPECT_EQ(covered.size(), std::size(AllTowerTypes));

    TestWorld t;
    RewardConfig unknown;
    unknown.Type = "tower_part_laser";
    // TryGetTowerType reports an unknown name by returning false. This call has to return some
    // tower, so it falls back to the machine gun and logs the text it could not place.
    EXPECT_EQ(unknown.GetTowerType(), TowerType::MachineGun);
    EXPECT_TRUE(t.Logged("Unknown tower type string: tower_part_laser"));
}

TEST(EconomyAssets, InitLogsAndSkipsMissingOrBrokenDefinitions) {
    // Four texts: a sound chest, one with a word where a number belongs, one that breaks off in
    // the middle and a sound treasure. The missing.json listed below is left out here on purpose.
    ServedTexts()["EconomyTest/good.json"] = R"({"chest_id": 5, "open_timer_sec": 60})";
    ServedTexts()["EconomyTest/bad.json"] = R"({"chest_id": 6, "open_timer_sec": "soon"})";
    ServedTexts()["EconomyTest/garbled.json"] = R"({"treasure_id": )";
    ServedTexts()["EconomyTest/treasure.json"] = R"({"treasure_id": 9, "drop_count": 1})";
    TestWorld t;

    ChestsConfig chests;
    // The missing file stands in the middle, so the error about the last one proves that Init
    // carries on after a failure.
    chests.chestsJsons = {"EconomyTest/good.json", "EconomyTest/missing.json", "EconomyTest/bad.json"};
    // False means that at least one entry failed; the sound ones are kept all the same.
    EXPECT_FALSE(chests.Init());
    ASSERT_EQ(chests.Chests.size(), 1u);
    EXPECT_EQ(chests.Chests[0].ChestID, 5);
    EXPECT_TRUE(t.Logged("assets/EconomyTest/missing.json: not found"));
    // The position in the list is named as well, counted from 0, so the second path is entry 1.
    EXPECT_TRUE(t.Logged("chests_jsons[1]"));
    EXPECT_TRUE(
        t.Logged("assets/EconomyTest/bad.json: member \"open_timer_sec\": expected an integer, found \"soon\""));

    TreasuresConfig treasures;
    // The broken text comes first here, so the sound treasure is reached only if Init goes on past
    // it.
    treasures.treasuresJsons = {"EconomyTest/garbled.json", "EconomyTest/treasure.json"};
    EXPECT_FALSE(treasures.Init());
    ASSERT_EQ(treasures.Treasures.size(), 1u);
    EXPECT_EQ(treasures.Treasures[0].TreasureID, 9);
    EXPECT_TRUE(t.Logged("assets/EconomyTest/garbled.json: not valid JSON"));
}

TEST(EconomyAssets, MalformedInputNamesFileMemberAndValue) {
    using Reader = bool (*)(JsonReader&, const json&);
    // The file name is just handed to the reader for its messages, and nothing is loaded from it.
    // The expected parts are looked for separately, so the wording between them may change.
    struct Case {
        const char* file;
        Reader read;
        const char* text;
        std::vector<std::string> expected;
    };
    const char* chestFile = "assets/Chests/test.json";
    const char* treasureFile = "assets/Treasures/test.json";
    const char* levelsFile = "assets/Config/LevelsConfig.json";
    // Base levels that lack a member or have a negative one.
    const std::string rest = R"("price_meta": 50, "level_hp": 100, "level_coins_start": 100, "level_coins_income": 4)";
    // The first level is complete and the second lacks its hit points, so the error has to name
    // levels[1]. The table keeps bare pointers into this string and the next, so both must outlive
    // it.
    const std::string missingHp =
        R"({"levels": [{"price_parts": 10, )" + rest + R"(}, {"price_parts": 10, "price_meta": 50}]})";
    const std::string negativePrice = R"({"levels": [{"price_parts": -5, )" + rest + "}]}";
    // An empty object is refused for the configuration files in this table, which have a member
    // that must be there, while a chest or treasure may leave out anything. Unknown members are
    // errors too, and one that differs from a known name only in case gets that name as a hint. A
    // bad pair of bounds is reported at max, with both numbers.
    const Case cases[] = {
        {"assets/Config/ChestsConfig.json",
         &ReadAsset<ChestsConfig>,
         R"({"chests_jsons": "Chests/a.json"})",
         {"member \"chests_jsons\"", "found \"Chests/a.json\""}},
        {"assets/Config/ChestsConfig.json",
         &ReadAsset<ChestsConfig>,
         R"({"chests_jsons": ["Chests/a.json", ""]})",
         {"member \"chests_jsons[1]\"", "expected a resource path, found \"\""}},
        {"assets/Config/ChestsConfig.json",
         &ReadAsset<ChestsConfig>,
         R"({})",
         {"member \"chests_jsons\"", "is missing"}},
        {"assets/Config/TreasuresConfig.json",
         &ReadAsset<TreasuresConfig>,
         R"({"treasures_jsons": [1]})",
         {"member \"treasures_jsons[0]\"", "expected a string, found 1"}},
        {"assets/Config/BaseUpgradeConfig.json",
         &ReadAsset<BaseUpgradeConfig>,
         missingHp.c_str(),
         {"member \"levels[1].level_hp\"", "is missing"}},
        {"assets/Config/BaseUpgradeConfig.json",
         &ReadAsset<BaseUpgradeConfig>,
         negativePrice.c_str(),
         {"member \"levels[0].price_parts\"", "must not be negative, found -5"}},
        {"assets/Config/BaseUpgradeConfig.json",
         &ReadAsset<BaseUpgradeConfig>,
         R"({"income_period": "5", "levels": []})",
         {"member \"income_period\"", "expected a number, found \"5\""}},
        {"assets/Config/BaseUpgradeConfig.json",
         &ReadAsset<BaseUpgradeConfig>,
         R"({"income_period": 0, "levels": []})",
         {"member \"income_period\"", "must be positive, found 0"}},
        {"assets/Config/BaseUpgradeConfig.json",
         &ReadAsset<BaseUpgradeConfig>,
         R"({"levels": []})",
         {"member \"levels\"", "must hold at least one level"}},
        {"assets/Config/BaseUpgradeConfig.json",
         &ReadAsset<BaseUpgradeConfig>,
         R"({"tutor_level_hp": 100})",
         {"member \"levels\"", "is missing"}},
        {"assets/Config/CommonConfig.json",
         &ReadAsset<CommonConfig>,
         R"({"camera_padding": {"left": "1"}})",
         {"member \"camera_padding.left\"", "expected a number, found \"1\""}},
        {"assets/Config/CommonConfig.json",
         &ReadAsset<CommonConfig>,
         R"({"camera_padding": [1, 1, 1, 1]})",
         {"member \"camera_padding\"", "expected an object, found [1,1,1,1]"}},
        {"assets/Config/CommonConfig.json",
         &ReadAsset<CommonConfig>,
         R"({})",
         {"member \"camera_padding\"", "is missing"}},
        {chestFile,
         &ReadDefinition<ChestConfig>,
         R"({"chest_id": "one"})",
         {"member \"chest_id\"", "expected an integer, found \"one\""}},
        {chestFile,
         &ReadDefinition<ChestConfig>,
         R"({"open_timer_sec": -10})",
         {"member \"open_timer_sec\"", "must not be negative, found -10"}},
        {chestFile,
         &ReadDefinition<ChestConfig>,
         R"({"rewards": {"type": "Meta"}})",
         {"member \"rewards\"", "expected a list, found {\"type\":\"Meta\"}"}},
        {chestFile,
         &ReadDefinition<ChestConfig>,
         R"({"rewards": [{"type": "Meta", "min": 5, "max": 3}]})",
         {"member \"rewards[0].max\"", "3 is below \"min\" 5"}},
        {chestFile,
         &ReadDefinition<ChestConfig>,
         R"({"rewards": [{"type": "Meta", "weight": -1}]})",
         {"member \"rewards[0].weight\"", "must not be negative, found -1"}},
        {chestFile,
         &ReadDefinition<ChestConfig>,
         R"({"rewards": [{"type": 2}]})",
         {"member \"rewards[0].type\"", "expected a string, found 2"}},
        {chestFile, &ReadDefinition<ChestConfig>, R"({"chestId": 1})", {"member \"chestId\"", "is not a known member"}},
        {chestFile, &ReadDefinition<ChestConfig>, R"([{"chest_id": 1}])", {"expected an object, found"}},
        {treasureFile,
         &ReadDefinition<TreasureConfig>,
         R"({"treasure_id": 1.5})",
         {"member \"treasure_id\"", "expected an integer, found 1.5"}},
        {treasureFile,
         &ReadDefinition<TreasureConfig>,
         R"({"Treasure_ID": 1})",
         {"member \"Treasure_ID\"", "did you mean \"treasure_id\""}},
        {treasureFile,
         &ReadDefinition<TreasureConfig>,
         R"({"rewards": [{"type": "Chest", "chest_id": "2"}]})",
         {"member \"rewards[0].chest_id\"", "expected an integer, found \"2\""}},
        {levelsFile,
         &ReadAsset<SerializableItemData>,
         R"({"item_type": "Gem", "amount": 3})",
         {"member \"item_type\"", "\"Gem\" is not a known value"}},
        {levelsFile, &ReadAsset<SerializableItemData>, R"({"amount": 3})", {"member \"item_type\"", "is missing"}},
        {levelsFile,
         &ReadAsset<SerializableItemData>,
         R"({"item_type": "TowerParts", "info": "Laser"})",
         {"member \"info\"", "\"Laser\" is not a tower type"}},
        {levelsFile,
         &ReadAsset<SerializableItemData>,
         R"({"item_type": "Coin", "amount": "ten"})",
         {"member \"amount\"", "expected an integer, found \"ten\""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A new reader for each row, so that an error from one cannot show up in the next.
        JsonReader reader(c.file);
        json root;
        // The texts are all valid JSON. What is refused is their content, and that happens in the
        // typed read below.
        ASSERT_TRUE(reader.Parse(c.text, root));
        EXPECT_FALSE(c.read(reader, root));
        // The error opens with the file name, so a designer knows which file to open before
        // reading on.
        EXPECT_THAT(reader.Error(), StartsWith(std::string(c.file) + ": "));
        for (const auto& part : c.expected) EXPECT_THAT(reader.Error(), HasSubstr(part));
    }
}

// A tower-parts entry that names no tower is left out where the file is read, with one error
// naming the file, the entry and the value; the rest of the table is kept.
TEST(EconomyAssets, AnUnknownTowerPartEntryIsLeftOutWhenTheFileIsRead) {
    TestWorld t;
    // The first has the tower prefix but an unknown name. The second is a known item type that
    // does not say which tower. Both end the same way.
    for (const char* type : {"tower_part_laser", "TowerParts"}) {
        SCOPED_TRACE(type);
        // Clears the lines of the previous type, so that the count below belongs to this one.
        t.lines.clear();
        JsonReader reader("assets/Chests/test.json");
        ChestConfig chest;
        // The bad entry sits between two sound ones. Both neighbours must survive, and the error
        // must give its place in the file, 1, although the list that is kept has the tesla entry
        // there.
        const json root = {{"chest_id", 1},
                           {"rewards", json::array({{{"type", "Meta"}, {"weight", 1}},
                                                    {{"type", type}, {"weight", 1}},
                                                    {{"type", "tower_part_tesla"}, {"weight", 1}}})}};
        // Dropping an entry is not a failure: the read still succeeds and the problem goes to the
        // log.
        ASSERT_TRUE(chest.FromJson(reader, root)) << reader.Error();
        ASSERT_EQ(chest.Rewards.size(), 2u);
        EXPECT_EQ(chest.Rewards[0].Type, "Meta");
        EXPECT_EQ(chest.Rewards[1].Type, "tower_part_tesla");
        // Counted rather than just found, so that the same entry is not reported twice.
        EXPECT_EQ(t.CountLogged("assets/Chests/test.json: member \"rewards[1].type\": Unknown tower type string: " +
                                std::string(type)),
                  1);
    }
    JsonReader reader("assets/Treasures/test.json");
    TreasureConfig treasure;
    // With its one entry dropped, the treasure is still read and ends up with an empty list.
    ASSERT_TRUE(treasure.FromJson(reader, json::parse(R"({"rewards": [{"type": "tower_part_laser"}]})")));
    EXPECT_TRUE(treasure.Rewards.empty());
    EXPECT_TRUE(t.Logged("assets/Treasures/test.json: member \"rewards[0].type\": Unknown tower type string"));
}

TEST(EconomyAssets, LevelRewardItemsReadTowerPartsByNameOrNumber) {
    struct Case {
        const char* text;
        ItemType type;
        int amount;
        std::string info;
        int chestId;
    };
    // The info text is kept as written, so "Tesla" and "3" stay different there though both mean
    // the same tower. A missing info becomes "0", and a missing amount or chest id becomes 0.
    const Case cases[] = {
        {R"({"item_type": "TowerParts", "amount": 5, "info": "Tesla"})", ItemType::TowerParts, 5, "Tesla", 0},
        {R"({"item_type": "TowerParts", "amount": 5, "info": "3"})", ItemType::TowerParts, 5, "3", 0},
        {R"({"item_type": "Chest", "chest_id": 2})", ItemType::Chest, 0, "0", 2},
        {R"({"item_type": "Meta", "amount": 40})", ItemType::Meta, 40, "0", 0},
    };
    for (const Case& c : cases) {
        JsonReader reader("assets/Config/LevelsConfig.json");
        SerializableItemData item;
        ASSERT_TRUE(item.Read(reader, json::parse(c.text))) << reader.Error();
        EXPECT_EQ(item.itemType, c.type);
        EXPECT_EQ(item.Amount, c.amount);
        EXPECT_EQ(item.Info, c.info);
        EXPECT_EQ(item.ChestId, c.chestId);
        EXPECT_EQ(item.IsChest(), c.type == ItemType::Chest);
        EXPECT_EQ(item.IsTowerPart(), c.type == ItemType::TowerParts);
        if (item.IsTowerPart()) {
            // Both tower rows mean Tesla, so one expected value serves them. A row for another
            // tower would need a column of its own.
            EXPECT_EQ(item.GetTowerType(), TowerType::Tesla);
        }
    }
}

TEST(EconomyAssets, ItemDataTextFormFeedsTheChestAndTowerParsers) {
    // The four kinds of value an item can carry: nothing, a number, a tower type and a plain text.
    // Nothing turns into an empty text, not into "0".
    EXPECT_EQ(ToText(ItemDataValue{}), "");
    EXPECT_EQ(ToText(ItemDataValue{12}), "12");
    EXPECT_EQ(ToText(ItemDataValue{TowerType::MortarLVL2}), "MortarLVL2");
    EXPECT_EQ(ToText(ItemDataValue{std::string("unused")}), "unused");

    struct Case {
        const char* text;
        bool parses;
        TowerType type;
    };
    // Nineteen types are numbered from 0 to 18, so "19" is the first number refused. The whole
    // text has to match: "3a" is not taken as 3, and "tesla" fails for its small letter.
    for (const Case& c : {Case{"Tesla", true, TowerType::Tesla}, Case{"13", true, TowerType::MortarLVL2},
                          Case{"0", true, TowerType::MachineGun}, Case{"19", false, {}}, Case{"", false, {}},
                          Case{"3a", false, {}}, Case{"tesla", false, {}}}) {
        // No row expects this starting type, so a correct answer cannot be left over from it.
        TowerType parsed = TowerType::Sniper;
        EXPECT_EQ(TryParseNameOrNumber(c.text, parsed), c.parses) << c.text;
        if (c.parses) {
            EXPECT_EQ(parsed, c.type) << c.text;
        }
    }

    // An item made without values calls itself a chest, so code that builds one has to set the
    // type for anything else. Its data holds the empty alternative, which is not the same as a
    // number 0.
    const ItemData item;
    EXPECT_EQ(item.Type, ItemType::Chest);
    EXPECT_EQ(item.Amount, 0);
    EXPECT_TRUE(item.Icon.empty());
    EXPECT_TRUE(std::holds_alternative<std::monostate>(item.Data));
}
