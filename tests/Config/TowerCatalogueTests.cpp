/*
 * Tests the tower kinds and the part of BalanceConfig that describes them: fixed numbers and
 * names, merge products, defaults, lookups by level, and the errors reported on loading. Most
 * BalanceConfig tests compose a small JSON text with BalanceText, read it with ReadBalance and
 * then query the config or compare the error. Others fill the structures directly, either to see
 * their defaults or to build a state that the reader would refuse. Lookups that miss are checked
 * through the log of a TestWorld, which has to exist before the lookup is made.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "ScriptableObjects/BalanceConfig.h"
#include "TestWorld.h"
#include "Types/TowerType.h"
#include "Utils/JsonReader.h"

using namespace Hexhold;
using ::testing::HasSubstr;

namespace {

// One entry for each unit kind the reader asks for. A text that lacks one is refused, as the "unit
// type missing" case shows, so a new unit type needs an entry here or the tests that use
// BalanceText fail.
const char* const UnitInfos = R"([
    {"unit_type": "Speedling"}, {"unit_type": "Brute"}, {"unit_type": "Normal"}, {"unit_type": "TowerDestroyer"},
    {"unit_type": "SpeedlingElite"}, {"unit_type": "BruteElite"}, {"unit_type": "NormalElite"}])";

// A machine gun with three levels, its two merge products, and a canon with one level.
const char* const TowerLevels = R"([
    {"item_type": "MachineGun", "win_level_to_unlock": 0, "levels_info": [
        {"tower_price": 10, "damage": 1}, {"tower_price": 12, "damage": 2, "bullet_type": "MachineGun"},
        {"tower_price": 14, "damage": 3, "upgrade_meta_price": 90}]},
    {"item_type": "MachineGunLVL2", "is_merged_tower": true, "basic_tower_type": "MachineGun", "damage_multiplier": 3},
    {"item_type": "MachineGunLVL3", "is_merged_tower": true, "basic_tower_type": "MachineGun"},
    {"item_type": "Canon", "win_level_to_unlock": 4, "levels_info": [{"bullet_type": "Canon", "range": 5}]}])";

// Builds a complete balance text in which a test replaces only the part it is about. The arguments
// are pasted in as raw JSON and not checked here. The extra text lands just before the closing
// brace, so it must begin with a comma.
std::string BalanceText(const std::string& towerLevels = TowerLevels,
                        const std::string& towersInUsing = R"(["MachineGun", "Canon"])",
                        const std::string& extra = "") {
    // The chain has to start with a std::string, because + cannot join a literal and a char
    // pointer.
    return std::string(R"({"unit_infos": )") + UnitInfos + R"(, "tower_levels": )" + towerLevels +
           R"(, "needed_xp_to_up_level": [10, 25], "towers_in_using": )" + towersInUsing + extra + "}";
}

// Returns "" on success or the reader's message. The path is only the prefix of that message, and
// Read is skipped if the text does not parse.
std::string ReadBalance(const std::string& text, BalanceConfig& config) {
    JsonReader reader("Config/BalanceConfig.json");
    nlohmann::json root;
    if (!reader.Parse(text, root) || !config.Read(reader, root)) return reader.Error();
    return "";
}

}  // namespace

// Fixes number, name and list position of each tower kind together, so renumbering, renaming or
// reordering one fails here.
TEST(TowerCatalogue, TowerTypeValuesAndNamesAreFixed) {
    const struct {
        TowerType type;
        int value;
        const char* name;
    } cases[] = {
        {TowerType::MachineGun, 0, "MachineGun"},
        {TowerType::Shotgun, 1, "Shotgun"},
        {TowerType::Mortar, 2, "Mortar"},
        {TowerType::Tesla, 3, "Tesla"},
        {TowerType::Overheat, 4, "Overheat"},
        {TowerType::Canon, 5, "Canon"},
        {TowerType::ClusterBomb, 6, "ClusterBomb"},
        {TowerType::Sniper, 7, "Sniper"},
        {TowerType::Missile, 8, "Missile"},
        {TowerType::IonBeam, 9, "IonBeam"},
        {TowerType::BaseNOTUSETHIS, 10, "BaseNOTUSETHIS"},
        {TowerType::MachineGunLVL2, 11, "MachineGunLVL2"},
        {TowerType::TeslaLVL2, 12, "TeslaLVL2"},
        {TowerType::MortarLVL2, 13, "MortarLVL2"},
        {TowerType::ShotgunLVL2, 14, "ShotgunLVL2"},
        {TowerType::MachineGunLVL3, 15, "MachineGunLVL3"},
        {TowerType::TeslaLVL3, 16, "TeslaLVL3"},
        {TowerType::MortarLVL3, 17, "MortarLVL3"},
        {TowerType::ShotgunLVL3, 18, "ShotgunLVL3"},
    };
    // Comes before the loop because the loop indexes both arrays with one counter. A new tower
    // kind fails here until it gets a row.
    ASSERT_EQ(std::size(AllTowerTypes), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        // The rows are in numeric order, so this also requires AllTowerTypes to list the kinds by
        // rising value, from 0 to 18.
        EXPECT_EQ(AllTowerTypes[i], cases[i].type);
        EXPECT_EQ(static_cast<int>(cases[i].type), cases[i].value);
        EXPECT_STREQ(ToString(cases[i].type), cases[i].name);
        // Set anew for each row, so a result cannot carry over from the row before. For the
        // BaseNOTUSETHIS row itself only the returned bool shows that parsing worked.
        TowerType parsed = TowerType::BaseNOTUSETHIS;
        EXPECT_TRUE(TryParse(cases[i].name, parsed));
        EXPECT_EQ(parsed, cases[i].type);
    }
    // TryParse takes exact names only: other letter case and a number given as text are both
    // refused, and the target keeps its old value.
    TowerType parsed = TowerType::Canon;
    EXPECT_FALSE(TryParse("machinegun", parsed));
    EXPECT_FALSE(TryParse("0", parsed));
    EXPECT_EQ(parsed, TowerType::Canon);
}

TEST(TowerCatalogue, MergeProducts) {
    const struct {
        // A plain int, so the table can also hold 19 and 250, which are not members of the
        // enumeration.
        int type;
        TowerType product;
    } cases[] = {
        {0, TowerType::MachineGunLVL2},  {1, TowerType::ShotgunLVL2},     {2, TowerType::MortarLVL2},
        {3, TowerType::TeslaLVL2},       {4, TowerType::BaseNOTUSETHIS},  {5, TowerType::BaseNOTUSETHIS},
        {6, TowerType::BaseNOTUSETHIS},  {7, TowerType::BaseNOTUSETHIS},  {8, TowerType::BaseNOTUSETHIS},
        {9, TowerType::BaseNOTUSETHIS},  {10, TowerType::BaseNOTUSETHIS}, {11, TowerType::MachineGunLVL3},
        {12, TowerType::TeslaLVL3},      {13, TowerType::MortarLVL3},     {14, TowerType::ShotgunLVL3},
        {15, TowerType::BaseNOTUSETHIS}, {16, TowerType::BaseNOTUSETHIS}, {17, TowerType::BaseNOTUSETHIS},
        {18, TowerType::BaseNOTUSETHIS}, {19, TowerType::BaseNOTUSETHIS}, {250, TowerType::BaseNOTUSETHIS},
    };
    // BaseNOTUSETHIS is the answer for "cannot be merged". Following the table, MachineGun (0)
    // gives MachineGunLVL2 (11), that gives MachineGunLVL3 (15), and there the chain ends. Canon
    // (5) has no product from the start, and numbers outside the enumeration get the same answer.
    for (const auto& c : cases) EXPECT_EQ(GetMergeProduct(static_cast<TowerType>(c.type)), c.product) << c.type;
}

TEST(TowerCatalogue, TowerInfoDefaultsAndDerivedProperties) {
    // These are the values a level keeps for members its JSON leaves out, so changing a default
    // changes each configuration that relies on it.
    const TowerInfo info;
    EXPECT_EQ(info.BulletType, BulletType::MachineGun);
    EXPECT_EQ(info.UpgradeTowerPartsPrice, 5);
    EXPECT_EQ(info.UpgradeMetaPrice, 5);
    EXPECT_EQ(info.TowerPrice, 5);
    EXPECT_FLOAT_EQ(info.FireRate, 0.5f);
    EXPECT_FLOAT_EQ(info.Damage, 0.5f);
    EXPECT_EQ(info.Range, 3);
    EXPECT_EQ(info.BulletSpeed, 0.0f);
    EXPECT_EQ(info.BulletsToSpawn, 1);
    EXPECT_EQ(info.AngleOfConeOffset, 0.0f);
    EXPECT_FALSE(info.ExplodeOnHit);
    EXPECT_EQ(info.ExplosionRadius, 0.0f);
    EXPECT_EQ(info.MaxTeslaAttacks, 3);
    EXPECT_EQ(info.DamageReducingPerEnemyInPercent, 0.0f);
    EXPECT_FLOAT_EQ(info.JumpRadius, 3.0f);
    EXPECT_FALSE(info.IsBulletsMoreThanOne());
    EXPECT_FALSE(info.IsTesla());

    // Two is the smallest count for which IsBulletsMoreThanOne holds; the default of 1 above does
    // not. IsTesla is tested by changing the bullet type alone.
    TowerInfo fan;
    fan.BulletsToSpawn = 2;
    fan.BulletType = BulletType::Tesla;
    EXPECT_TRUE(fan.IsBulletsMoreThanOne());
    EXPECT_TRUE(fan.IsTesla());

    const TowerConfig config;
    EXPECT_EQ(config.ItemType, TowerType::MachineGun);
    EXPECT_EQ(config.WinLevelToUnlock, 0);
    EXPECT_FALSE(config.IsMergedTower);
    EXPECT_TRUE(config.LevelsInfo.empty());
    // A merged kind that names no multiplier gets 2. MachineGunLVL3 in TowerLevels does so, and
    // the next test reads that value back.
    EXPECT_FLOAT_EQ(config.DamageMultiplier, 2.0f);
    EXPECT_FLOAT_EQ(config.FireRateMultiplier, 2.0f);
    EXPECT_FLOAT_EQ(config.RadiusMultiplier, 2.0f);
}

// Levels count from 0 in the order of levels_info, so level 1 of the machine gun is its second
// entry, with damage 2.
TEST(TowerCatalogue, GetTowerInfoByLevelTakesTheKindsEntryAtThatLevel) {
    BalanceConfig config;
    ASSERT_EQ(ReadBalance(BalanceText(), config), "");
    EXPECT_EQ(config.GetTowerInfoByLevel(TowerType::MachineGun, 0).TowerPrice, 10);
    EXPECT_FLOAT_EQ(config.GetTowerInfoByLevel(TowerType::MachineGun, 1).Damage, 2.0f);
    EXPECT_EQ(config.GetTowerInfoByLevel(TowerType::MachineGun, 2).UpgradeMetaPrice, 90);
    EXPECT_EQ(config.GetTowerInfoByLevel(TowerType::MachineGun, 2).UpgradeTowerPartsPrice, 5);  // default kept
    EXPECT_EQ(config.GetTowerInfoByLevel(TowerType::Canon, 0).BulletType, BulletType::Canon);
    EXPECT_EQ(config.GetTowerInfoByLevel(TowerType::Canon, 0).Range, 5);
    // MaxLevel is the highest index, not the number of levels: three entries give 2.
    EXPECT_EQ(config.GetTowerConfig(TowerType::MachineGun)->MaxLevel(), 2);
    EXPECT_EQ(config.GetTowerConfig(TowerType::Canon)->WinLevelToUnlock, 4);
    // TowerLevels has no Tesla entry. This lookup returns null for that, while GetTowerInfoByLevel
    // returns a reference or value and has to fall back on defaults.
    EXPECT_EQ(config.GetTowerConfig(TowerType::Tesla), nullptr);

    // A merged kind takes its statistics from its base kind, scaled by its own multipliers.
    EXPECT_EQ(config.GetStatisticsTowerType(TowerType::MachineGunLVL2), TowerType::MachineGun);
    // The third stage leads straight to the machine gun and not to the second stage, because its
    // basic_tower_type names the base kind.
    EXPECT_EQ(config.GetStatisticsTowerType(TowerType::MachineGunLVL3), TowerType::MachineGun);
    EXPECT_EQ(config.GetStatisticsTowerType(TowerType::Canon), TowerType::Canon);
    EXPECT_FLOAT_EQ(config.GetTowerConfig(TowerType::MachineGunLVL2)->DamageMultiplier, 3.0f);
    EXPECT_FLOAT_EQ(config.GetTowerConfig(TowerType::MachineGunLVL3)->DamageMultiplier, 2.0f);
}

TEST(TowerCatalogue, FirstMatchingConfigIsTheOneLookedUp) {
    BalanceConfig config;
    // Filled by hand, since the reader refuses a kind that is configured twice and could not
    // produce this state.
    TowerConfig first;
    first.ItemType = TowerType::Sniper;
    first.LevelsInfo.resize(1);
    first.LevelsInfo[0].TowerPrice = 1;
    // The copy has its own list of levels, so the new price below leaves first at 1 and the two
    // can be told apart.
    TowerConfig second = first;
    second.LevelsInfo[0].TowerPrice = 2;
    config.TowerLevels = {first, second};
    EXPECT_EQ(config.GetTowerInfoByLevel(TowerType::Sniper, 0).TowerPrice, 1);
}

TEST(TowerCatalogue, LookupOutsideTheConfigurationIsLoggedNotACrash) {
    TestWorld world;
    BalanceConfig config;
    ASSERT_EQ(ReadBalance(BalanceText(), config), "");
    // A kind without a config yields a default TowerInfo, so the price is 5, and the miss is only
    // logged.
    EXPECT_EQ(config.GetTowerInfoByLevel(TowerType::Tesla, 0).TowerPrice, TowerInfo{}.TowerPrice);
    EXPECT_TRUE(world.Logged("BalanceConfig: no tower config for Tesla"));
    // Called only for its log message. Three levels end at index 2, so 3 is the first one too
    // high; -1 below tests the other end.
    config.GetTowerInfoByLevel(TowerType::MachineGun, 3);
    EXPECT_TRUE(world.Logged("BalanceConfig: MachineGun has no level 3 (levels 0 to 2)"));
    config.GetTowerInfoByLevel(TowerType::MachineGun, -1);
    EXPECT_TRUE(world.Logged("MachineGun has no level -1"));
}

TEST(TowerCatalogue, ConfigurationErrorsAreReportedWhenTheAssetLoads) {
    // Many texts use a lone Canon because it has no merge product, so a single entry is enough to
    // reach the error under test. Mortar has one, which is why the first case fails for want of
    // MortarLVL2.
    const struct {
        const char* label;
        // Owns its characters, because BalanceText returns a temporary string that a plain pointer
        // would outlive.
        std::string text;
        // The whole message after the file name. In the xp case the text holds
        // needed_xp_to_up_level twice; the parser keeps the later value, so the message reports 1
        // and not the list [10, 25].
        const char* message;
    } cases[] = {
        {"merge product missing", BalanceText(R"([{"item_type": "Mortar", "levels_info": [{}]}])", R"(["Mortar"])"),
         "member \"towers_in_using[0]\": \"Mortar\" needs a tower_levels entry for \"MortarLVL2\""},
        {"slot kind missing", BalanceText(TowerLevels, R"(["MachineGun", "Sniper"])"),
         "member \"towers_in_using[1]\": \"Sniper\" needs a tower_levels entry for \"Sniper\""},
        {"merged kind in the panel", BalanceText(TowerLevels, R"(["MachineGunLVL2"])"),
         "member \"towers_in_using[0]\": \"MachineGunLVL2\" cannot be built from the panel"},
        {"unknown kind in the panel", BalanceText(TowerLevels, R"(["MachineGun", "Laser"])"),
         "member \"towers_in_using[1]\": \"Laser\" is not a known value"},
        {"kind configured twice",
         BalanceText(R"([{"item_type": "Canon", "levels_info": [{}]}, {"item_type": "Canon", "levels_info": [{}]}])",
                     R"(["Canon"])"),
         "member \"tower_levels[1].item_type\": \"Canon\" is configured twice"},
        {"base kind without levels", BalanceText(R"([{"item_type": "Canon", "levels_info": []}])", R"(["Canon"])"),
         "member \"tower_levels[0].levels_info\": needs at least one level, found []"},
        {"base kind levels missing", BalanceText(R"([{"item_type": "Canon"}])", R"(["Canon"])"),
         "member \"tower_levels[0].levels_info\": is missing"},
        {"merged kind without its base",
         BalanceText(R"([{"item_type": "Canon", "levels_info": [{}]},
                         {"item_type": "TeslaLVL2", "is_merged_tower": true, "basic_tower_type": "Tesla"}])",
                     R"(["Canon"])"),
         "member \"tower_levels[1].basic_tower_type\": \"Tesla\" is not a configured base tower kind"},
        {"level member of the wrong type",
         BalanceText(R"([{"item_type": "Canon", "levels_info": [{}, {"explode_on_hit": 1}]}])", R"(["Canon"])"),
         "member \"tower_levels[0].levels_info[1].explode_on_hit\": expected true or false, found 1"},
        {"unknown bullet type",
         BalanceText(R"([{"item_type": "Canon", "levels_info": [{"bullet_type": "Laser"}]}])", R"(["Canon"])"),
         "member \"tower_levels[0].levels_info[0].bullet_type\": \"Laser\" is not a known value"},
        {"tower member in other letter case",
         BalanceText(R"([{"item_type": "Canon", "Levels_Info": [{}]}])", R"(["Canon"])"),
         "member \"tower_levels[0].Levels_Info\": is not a known member (members are matched exactly: did you mean "
         "\"levels_info\"?); its value is [{}]"},
        {"unit type missing", R"({"unit_infos": [{"unit_type": "Brute"}], "tower_levels": [],
                                   "needed_xp_to_up_level": [], "towers_in_using": []})",
         "member \"unit_infos\": has no entry for unit type \"Speedling\""},
        {"xp thresholds not a list", BalanceText(TowerLevels, R"(["MachineGun"])", R"(, "needed_xp_to_up_level": 1)"),
         "member \"needed_xp_to_up_level\": expected a list of integers, found 1"},
        {"merge switch as text", BalanceText(TowerLevels, R"(["MachineGun"])", R"(, "merge_allowed": "yes")"),
         "member \"merge_allowed\": expected true or false, found \"yes\""},
    };
    for (const auto& c : cases) {
        // A new config for each case, so entries read before one failure cannot mix with the next
        // text.
        BalanceConfig config;
        // Compares the complete text, so any change of wording in the reader has to be made here
        // too. A text that was wrongly accepted gives "" and fails as well.
        EXPECT_EQ(ReadBalance(c.text, config), std::string("Config/BalanceConfig.json: ") + c.message) << c.label;
    }
}
