/*
 * Feeds small JSON texts through JsonReader into LevelsConfig and checks the values read, the
 * defaults and the error messages. Level and Config assemble a valid text into which a test
 * splices the member it cares about, and ReadLevels parses it and returns the error, or an empty
 * string on success. Two further tests skip JSON and fill the structs directly to check the rules
 * for wave countdowns and for replayed levels.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "ScriptableObjects/LevelsConfig.h"
#include "Utils/JsonReader.h"

using namespace Hexhold;

namespace {

// Each count is required, as the case with an empty object below shows, so levels meant to be
// valid carry this block.
const char* const Meta = R"({"barracks": 2, "gold_mines": 1, "challenges": 1, "hexes": 61, "treasures": 3})";

// The extra members are pasted straight after the meta info, so the text must be empty or begin
// with a comma. A member given again there, such as the empty "map_name" below, comes after the
// first one and is the one that counts.
std::string Level(const std::string& members) {
    return std::string(R"({"map_name": "Level1", "delay_to_start_wave": [30, 20, 10], "level_meta_info": )") + Meta +
           members + "}";
}

// The default names fit one level: the list needs one for the tutorial plus one per level. A test
// that changes the number of levels has to pass its own names, or the name count becomes a second
// error.
std::string Config(const std::string& level, const std::string& names = R"(["Tutorial", "One"])") {
    return R"({"tutor_level": )" + Level("") + R"(, "levels": [)" + level + R"(], "level_names": )" + names + "}";
}

// Read runs only if parsing succeeded, so the error returned belongs to the first step that
// failed.
std::string ReadLevels(const std::string& text, LevelsConfig& config) {
    JsonReader reader("Config/LevelsConfig.json");
    nlohmann::json root;
    if (!reader.Parse(text, root) || !config.Read(reader, root)) return reader.Error();
    return "";
}

}  // namespace

TEST(LevelsConfig, OptionalMembersKeepTheirDefaults) {
    LevelsConfig config;
    ASSERT_EQ(ReadLevels(Config(Level("")), config), "");
    // An assertion rather than an expectation, because the next line indexes the list.
    ASSERT_EQ(config.Levels.size(), 1u);
    const LevelInfo& level = config.Levels[0];
    EXPECT_EQ(level.MapName, "Level1");
    EXPECT_FLOAT_EQ(level.HPMultiplier, 1.0f);
    EXPECT_FLOAT_EQ(level.EXPMultiplier, 1.0f);
    EXPECT_FLOAT_EQ(level.EnemySpeedMultiplier, 1.0f);
    EXPECT_FLOAT_EQ(level.BaseDamageMultiplier, 1.0f);
    EXPECT_FLOAT_EQ(level.LoseMultiplier, 0.1f);
    EXPECT_TRUE(level.RewardItems.empty());
    EXPECT_EQ(level.Tip, "");
    EXPECT_FLOAT_EQ(config.LoopedHpGrowth, 1.0f);
    // Zero stands for "no multiplier of its own", which makes Looped fall back on the last level.
    // Writing 0 in the file is an error, so only leaving the member out gives this state.
    EXPECT_FLOAT_EQ(level.LoopedHPMultiplier, 0.0f);
    EXPECT_EQ(level.LevelMetaInfo, (LevelMetaInfo{2, 1, 1, 61, 3}));
    EXPECT_EQ(config.LevelNames, (std::vector<std::string>{"Tutorial", "One"}));
    EXPECT_EQ(config.TutorLevel.MapName, "Level1");
}

TEST(LevelsConfig, ReadsMultipliersAndRewards) {
    LevelsConfig config;
    // The multipliers mix whole numbers and fractions, since a JSON integer such as 2 must be
    // accepted for a float member.
    ASSERT_EQ(ReadLevels(Config(Level(R"(, "hp_multiplier": 2, "exp_multiplier": 1.5, "enemy_speed_multiplier": 1.25,
        "base_damage_multiplier": 3, "looped_hp_multiplier": 7.5, "lose_multiplier": 0.5, "tip": "Sappers blow up towers.",
        "reward_items": [{"item_type": "Meta", "amount": 40}, {"item_type": "TowerParts", "amount": 5, "info": "Tesla"}])")),
                         config),
              "");
    const LevelInfo& level = config.Levels[0];
    EXPECT_FLOAT_EQ(level.HPMultiplier, 2.0f);
    EXPECT_FLOAT_EQ(level.EXPMultiplier, 1.5f);
    EXPECT_FLOAT_EQ(level.EnemySpeedMultiplier, 1.25f);
    EXPECT_FLOAT_EQ(level.BaseDamageMultiplier, 3.0f);
    EXPECT_FLOAT_EQ(level.LoopedHPMultiplier, 7.5f);
    EXPECT_FLOAT_EQ(level.LoseMultiplier, 0.5f);
    ASSERT_EQ(level.RewardItems.size(), 2u);
    EXPECT_EQ(level.RewardItems[0].itemType, ItemType::Meta);
    EXPECT_EQ(level.RewardItems[0].Amount, 40);
    // For tower parts the tower is named by the text in "info", which GetTowerType turns into the
    // enum value.
    EXPECT_EQ(level.RewardItems[1].GetTowerType(), TowerType::Tesla);
    EXPECT_EQ(level.Tip, "Sappers blow up towers.");
}

// Waves count from 0. With three entries, wave 2 takes the last one and waves 3 to 5 stay on its
// 10; a single entry serves every wave.
TEST(LevelsConfig, WaveCountdownRepeatsTheLastEntry) {
    LevelInfo level;
    level.DelayToStartWave = {30, 20, 10};
    const int expected[] = {30, 20, 10, 10, 10, 10};
    for (int wave = 0; wave < 6; ++wave) EXPECT_EQ(level.GetDelayToStartWave(wave), expected[wave]) << wave;
    level.DelayToStartWave = {7};
    EXPECT_EQ(level.GetDelayToStartWave(0), 7);
    EXPECT_EQ(level.GetDelayToStartWave(5), 7);
}

// A player on a later pass has won every level, so a level comes back at least as tough as the
// last one (its own multiplier for returning where it has one), and each pass after grows it.
TEST(LevelsConfig, LoopedLevelsStartFromTheEndOfTheListAndGrowEachPass) {
    LevelsConfig config;
    config.LoopedHpGrowth = 1.5f;
    // The experience multiplier is the same for all levels, so the check at the end shows that
    // looping leaves it unchanged.
    auto level = [](const char* map, float hp, float speed, float damage, float looped) {
        LevelInfo info;
        info.MapName = map;
        info.HPMultiplier = hp;
        info.EnemySpeedMultiplier = speed;
        info.BaseDamageMultiplier = damage;
        info.LoopedHPMultiplier = looped;
        info.EXPMultiplier = 1.25f;
        return info;
    };
    // Each level covers one path: "First" has its own returning multiplier, "Fast" has none but is
    // quicker than the last level, and "Last" is the level the others are measured against.
    config.Levels = {level("First", 1, 1, 1, 6), level("Fast", 2, 1.3f, 1, 0), level("Last", 4, 1.1f, 1.6f, 0)};
    // Pass 0 uses the level as written. From pass 1 the health starts at the level's own looped
    // multiplier, or at the last level's 4, and is multiplied by the growth of 1.5 for each later
    // pass: 6 then 9 for "First", and 4, 6, 9 for "Last". Speed and damage take the larger of the
    // level's and the last level's value and do not grow, so "Fast" keeps 1.3 but rises to 1.6
    // damage.
    const struct {
        int index, pass;
        float hp, speed, damage;
    } cases[] = {
        {0, 0, 1, 1, 1},       {2, 0, 4, 1.1f, 1.6f},  // the first pass as designed
        {0, 1, 6, 1.1f, 1.6f}, {0, 2, 9, 1.1f, 1.6f},  // its own multiplier for returning
        {1, 1, 4, 1.3f, 1.6f}, {1, 2, 6, 1.3f, 1.6f},  // none: the last level's, its own speed kept
        {2, 1, 4, 1.1f, 1.6f}, {2, 2, 6, 1.1f, 1.6f},  // the last level itself
        {2, 3, 9, 1.1f, 1.6f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.index) + " on pass " + std::to_string(c.pass));
        const LevelInfo played = config.Looped(c.index, c.pass);
        // Only the difficulty is borrowed from the last level; the map stays that of the requested
        // one.
        EXPECT_EQ(played.MapName, config.Levels[static_cast<size_t>(c.index)].MapName);
        EXPECT_FLOAT_EQ(played.HPMultiplier, c.hp);
        EXPECT_FLOAT_EQ(played.EnemySpeedMultiplier, c.speed);
        EXPECT_FLOAT_EQ(played.BaseDamageMultiplier, c.damage);
        EXPECT_FLOAT_EQ(played.EXPMultiplier, 1.25f);
    }
}

TEST(LevelsConfig, MalformedConfigurationsNameFileMemberAndValue) {
    // Each text is meant to show one fault, and the message gives the full path to the member,
    // with list indexes counted from 0. The case without a map name also has empty meta info, so
    // it fixes the order too: the map name is reported first. The loop growth case inserts its
    // member at position 1, just behind the opening brace, which puts it at the top level instead
    // of inside a level.
    const struct {
        const char* label;
        std::string text;
        const char* message;
    } cases[] = {
        {"not JSON", "{\"levels\": [", "not valid JSON"},
        {"map name missing", Config(R"({"delay_to_start_wave": [1], "level_meta_info": {}})"),
         "member \"levels[0].map_name\": is missing"},
        {"map name empty", Config(Level(R"(, "map_name": "")")), "member \"levels[0].map_name\": must name a map"},
        {"multiplier as text", Config(Level(R"(, "hp_multiplier": "2")")),
         "member \"levels[0].hp_multiplier\": expected a number, found \"2\""},
        {"countdown empty",
         Config(R"({"map_name": "A", "delay_to_start_wave": [], "level_meta_info": )" + std::string(Meta) + "}"),
         "member \"levels[0].delay_to_start_wave\": needs at least one entry, found []"},
        {"countdown fraction",
         Config(R"({"map_name": "A", "delay_to_start_wave": [5, 2.5], "level_meta_info": )" + std::string(Meta) + "}"),
         "member \"levels[0].delay_to_start_wave[1]\": expected an integer, found 2.5"},
        {"meta info count missing", Config(R"({"map_name": "A", "delay_to_start_wave": [5], "level_meta_info": {}})"),
         "member \"levels[0].level_meta_info.barracks\": is missing"},
        {"reward of unknown kind", Config(Level(R"(, "reward_items": [{"item_type": "Gems", "amount": 1}])")),
         "member \"levels[0].reward_items[0].item_type\": \"Gems\" is not a known value"},
        {"member in other letter case", Config(Level(R"(, "HP_multiplier": 2)")),
         "member \"levels[0].HP_multiplier\": is not a known member (members are matched exactly: did you mean "
         "\"hp_multiplier\"?)"},
        {"no levels", R"({"tutor_level": )" + Level("") + R"(, "levels": [], "level_names": ["T"]})",
         "member \"levels\": needs at least one level, found []"},
        {"too few names", Config(Level(""), R"(["Tutorial"])"),
         "member \"level_names\": needs 2 names (the tutorial and every level), found 1"},
        {"name not text", Config(Level(""), R"(["Tutorial", 1])"),
         "member \"level_names[1]\": expected a string, found 1"},
        {"loop growth of 0", Config(Level("")).insert(1, R"("looped_hp_growth": 0, )"),
         "member \"looped_hp_growth\": must be above 0"},
        {"looped multiplier of 0", Config(Level(R"(, "looped_hp_multiplier": 0)")),
         "member \"levels[0].looped_hp_multiplier\": must be above 0, found 0"},
        {"tip not text", Config(Level(R"(, "tip": 3)")), "member \"levels[0].tip\": expected a string, found 3"},
        {"tutorial missing", R"({"levels": [)" + Level("") + R"(], "level_names": ["T", "A"]})",
         "member \"tutor_level\": is missing"},
    };
    for (const auto& c : cases) {
        // A fresh config per case keeps values read by an earlier one from affecting the next.
        LevelsConfig config;
        // Only the start of the message is compared, so details after it, such as the parser's own
        // description of broken JSON, are free to vary.
        EXPECT_THAT(ReadLevels(c.text, config),
                    ::testing::StartsWith(std::string("Config/LevelsConfig.json: ") + c.message))
            << c.label;
    }
}
