/*
 * Loads the JSON assets that ship with the game and checks that they are complete enough to play
 * with, not just readable. Configuration assets go through LoadConfig, which returns an empty
 * string or the error, while wave scripts are read as text and passed to the FromText function of
 * their class. Several expected counts are exact, so adding a tower or a level to the assets means
 * changing the numbers here too.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "Platform/Resources.h"
#include "ScriptableObjects/BalanceConfig.h"
#include "ScriptableObjects/EnemyBarrackConfig.h"
#include "ScriptableObjects/LevelsConfig.h"
#include "ScriptableObjects/SpawnWave.h"
#include "Utils/JsonReader.h"

using namespace Hexhold;

namespace {

// Loads an asset the way the configuration root does: "assets/Config/<AssetName>.json".
template <class Asset>
std::string LoadConfig(const std::string& name, Asset& asset) {
    std::string text;
    // A missing file is reported here, before any reader exists, so its message has the short form
    // "BalanceConfig: missing" without the assets path.
    if (!Platform::Resources::ReadText("Config/" + name + ".json", text)) return name + ": missing";
    JsonReader reader("assets/Config/" + name + ".json");
    nlohmann::json root;
    if (!reader.Parse(text, root) || !asset.Read(reader, root)) return reader.Error();
    return "";
}

}  // namespace

TEST(ShippedConfig, BalanceConfigCoversEveryKind) {
    BalanceConfig config;
    ASSERT_EQ(LoadConfig("BalanceConfig", config), "");

    for (UnitType type : AllUnitTypes) EXPECT_NE(config.GetUnitInfo(type), nullptr) << ToString(type);

    int baseKinds = 0;
    int mergedKinds = 0;
    for (const TowerConfig& tower : config.TowerLevels) {
        if (tower.IsMergedTower) {
            ++mergedKinds;
            // A merged tower is judged by the levels of its base kind. The unchecked dereference
            // relies on the load above, which refuses a merged entry whose base kind is not
            // configured.
            EXPECT_GE(config.GetTowerConfig(tower.BasicTowerType)->LevelsInfo.size(), 5u) << ToString(tower.ItemType);
        } else {
            ++baseKinds;
            EXPECT_GE(tower.LevelsInfo.size(), 5u) << ToString(tower.ItemType);
        }
    }
    EXPECT_EQ(baseKinds, 10);
    EXPECT_EQ(mergedKinds, 8);
    EXPECT_EQ(config.TowersInUsing.size(), 10u);
    // A fresh install opens only the machine gun, so it is the one kind no win unlocks.
    EXPECT_LE(config.GetTowerConfig(TowerType::MachineGun)->WinLevelToUnlock, 0);
    EXPECT_FALSE(config.NeededXpToUpLevel.empty());
    EXPECT_TRUE(config.MergeAllowed);

    // Collects class names in a set, so several skills of one class count once and the lookup
    // below yields 0 or 1.
    std::set<std::string> playerClasses;
    for (const auto& skill : config.AllSkills) playerClasses.insert(skill->TypeName());
    // The base takes the parameters of these skills from the configured list.
    for (const char* required : {"BaseShieldInfo", "BaseAutoShootInfo", "BaseAutoHealInfo"})
        EXPECT_TRUE(playerClasses.count(required)) << required;
    EXPECT_FALSE(config.HexSkills.empty());
}

TEST(ShippedConfig, LevelsConfigNamesTheTutorialAndEveryLevel) {
    LevelsConfig config;
    ASSERT_EQ(LoadConfig("LevelsConfig", config), "");
    EXPECT_EQ(config.Levels.size(), 6u);
    // One more than the levels: six levels and the tutorial make seven names.
    EXPECT_EQ(config.LevelNames.size(), 7u);
    EXPECT_FALSE(config.TutorLevel.MapName.empty());
}

TEST(ShippedConfig, WaveScriptsRead) {
    // The flag selects the format: a single-wave script holds one bare SpawnWave, the others a
    // whole barrack with its health and a list of waves.
    const struct {
        const char* path;
        bool singleWave;
    } scripts[] = {
        {"Waves/EnemyBarack.json", false}, {"Waves/Challenge.json", false}, {"Waves/EnemyBarackReactive.json", true}};
    for (const auto& s : scripts) {
        std::string text;
        ASSERT_TRUE(Platform::Resources::ReadText(s.path, text)) << s.path;
        std::string error;
        if (s.singleWave) {
            SpawnWave wave;
            EXPECT_TRUE(SpawnWave::FromText(s.path, text, wave, error)) << error;
            EXPECT_FALSE(wave.enemyStages.empty()) << s.path;
        } else {
            EnemyBarrackConfig config;
            EXPECT_TRUE(EnemyBarrackConfig::FromText(s.path, text, config, error)) << error;
            EXPECT_FALSE(config.SpawnWaves.empty()) << s.path;
            EXPECT_GT(config.startHp, 0.0f) << s.path;
        }
    }
}
