#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "Options/Config.h"
#include "Platform/Resources.h"
#include "ScriptableObjects/BalanceConfig.h"
#include "ScriptableObjects/EnemyBarrackConfig.h"
#include "ScriptableObjects/LevelsConfig.h"
#include "ScriptableObjects/SpawnWave.h"
#include "Utils/JsonReader.h"

using namespace Hexhold;

namespace {

// The shipped configuration, read by the configuration root itself.
const Config& Shipped() {
    static Config config;
    static const bool loaded = [] {
        std::string error;
        const bool ok = config.LoadAssets(error);
        EXPECT_TRUE(ok) << error;
        return ok;
    }();
    (void)loaded;
    return config;
}

}  // namespace

TEST(ShippedConfig, BalanceConfigCoversEveryKind) {
    const BalanceConfig& config = Shipped().BalanceConfig();

    for (UnitType type : AllUnitTypes) EXPECT_NE(config.GetUnitInfo(type), nullptr) << ToString(type);

    // Every kind but the marker has its table, a base kind five levels or more; a merge product
    // takes its levels from its base kind.
    for (TowerType type : AllTowerTypes) {
        if (type == TowerType::BaseNOTUSETHIS) continue;
        const TowerConfig* tower = config.GetTowerConfig(type);
        ASSERT_NE(tower, nullptr) << ToString(type);
        const TowerConfig* base = tower->IsMergedTower ? config.GetTowerConfig(tower->BasicTowerType) : tower;
        ASSERT_NE(base, nullptr) << ToString(type);
        EXPECT_FALSE(base->IsMergedTower) << ToString(type);
        EXPECT_GE(base->LevelsInfo.size(), 5u) << ToString(type);
    }
    // The build panel offers base kinds only, each once.
    EXPECT_FALSE(config.TowersInUsing.empty());
    std::set<TowerType> offered;
    for (TowerType type : config.TowersInUsing) {
        EXPECT_TRUE(offered.insert(type).second) << ToString(type);
        const TowerConfig* tower = config.GetTowerConfig(type);
        ASSERT_NE(tower, nullptr) << ToString(type);
        EXPECT_FALSE(tower->IsMergedTower) << ToString(type);
    }
    // A fresh install opens only the machine gun, so it is the one kind no win unlocks.
    EXPECT_LE(config.GetTowerConfig(TowerType::MachineGun)->WinLevelToUnlock, 0);
    EXPECT_FALSE(config.NeededXpToUpLevel.empty());
    EXPECT_TRUE(config.MergeAllowed);

    std::set<std::string> playerClasses;
    for (const auto& skill : config.AllSkills) playerClasses.insert(skill->TypeName());
    // The base takes the parameters of these skills from the configured list.
    for (const char* required : {"BaseShieldInfo", "BaseAutoShootInfo", "BaseAutoHealInfo"})
        EXPECT_TRUE(playerClasses.count(required)) << required;
    EXPECT_FALSE(config.HexSkills.empty());
}

TEST(ShippedConfig, LevelsConfigNamesTheTutorialAndEveryLevel) {
    const LevelsConfig& config = Shipped().LevelsConfig();
    EXPECT_FALSE(config.Levels.empty());
    EXPECT_GE(config.LevelNames.size(), config.Levels.size() + 1);  // the tutorial's name first
    EXPECT_FALSE(config.TutorLevel.MapName.empty());
    for (const LevelInfo& level : config.Levels) EXPECT_FALSE(level.MapName.empty());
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
