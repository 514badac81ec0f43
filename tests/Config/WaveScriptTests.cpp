/*
 * Feeds JSON wave scripts to the config reader and checks the values read, the defaults, the JSON
 * written back and the wording of errors and warnings. ReadScript passes the fixed name
 * "Waves/Test.json" to the reader, so the messages expected from it begin with that path.
 * FullScript serves both the value test and the round trip, so changing a number in it means
 * changing the expectations of the first. Messages are compared as text, which makes their wording
 * part of what is tested.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Log.h"
#include "ScriptableObjects/EnemyBarrackConfig.h"
#include "ScriptableObjects/SpawnWave.h"
#include "Types/UnitType.h"

using namespace Hexhold;
using ::testing::HasSubstr;

namespace {

// Works in two modes. Without an error pointer a failed read marks the test as failed, but the
// config is still returned and the test goes on. With a pointer nothing is asserted: the caller
// gets the message, or an empty string when the read succeeded, so comparing with "" is the test
// for acceptance.
EnemyBarrackConfig ReadScript(const std::string& text, std::string* error = nullptr) {
    EnemyBarrackConfig config;
    std::string message;
    const bool ok = EnemyBarrackConfig::FromText("Waves/Test.json", text, config, message);
    if (error != nullptr)
        *error = ok ? "" : message;
    else
        EXPECT_TRUE(ok) << message;
    return config;
}

// Covers several input shapes at once: the second stage writes startDelay as the integer 2, and
// the second wave's stage leaves it out. The rate 0.1 is chosen with care, because it has no exact
// binary form: as a float widened to double it would print as 0.10000000149011612.
const char* const FullScript = R"({
  "spawnWaves": [
    {"enemyStages": [{"unitType": "Normal", "startDelay": 0.5, "spawnRate": 1.5, "amountToSpawn": 4},
                     {"unitType": "Brute", "startDelay": 2, "spawnRate": 0.1, "amountToSpawn": 1}]},
    {"enemyStages": [{"unitType": "NormalElite", "spawnRate": 3, "amountToSpawn": 7}]}
  ],
  "waveNumberToStart": 2,
  "destroyReward": 40,
  "lastWaveEnemiesAmountMultiplier": 1.5,
  "lastWaveEnemiesHPMultiplier": 1.25,
  "startHp": 150
})";

}  // namespace

TEST(WaveScript, ReadsEveryMember) {
    const EnemyBarrackConfig config = ReadScript(FullScript);
    // The sizes are asserted rather than expected, because the lines below index into these lists
    // and must not run past their end.
    ASSERT_EQ(config.SpawnWaves.size(), 2u);
    ASSERT_EQ(config.SpawnWaves[0].enemyStages.size(), 2u);
    const EnemyStage& first = config.SpawnWaves[0].enemyStages[0];
    EXPECT_EQ(first.UnitType, UnitType::Normal);
    EXPECT_FLOAT_EQ(first.StartDelay, 0.5f);
    EXPECT_FLOAT_EQ(first.SpawnRate, 1.5f);
    EXPECT_EQ(first.AmountToSpawn, 4);
    EXPECT_EQ(config.SpawnWaves[0].enemyStages[1].UnitType, UnitType::Brute);
    // An integer literal in a float member is converted.
    EXPECT_FLOAT_EQ(config.SpawnWaves[0].enemyStages[1].StartDelay, 2.0f);
    EXPECT_FLOAT_EQ(config.SpawnWaves[1].enemyStages[0].StartDelay, 0.0f);  // absent
    EXPECT_EQ(config.waveNumberToStart, 2);
    EXPECT_EQ(config.destroyReward, 40);
    EXPECT_FLOAT_EQ(config.lastWaveEnemiesAmountMultiplier, 1.5f);
    EXPECT_FLOAT_EQ(config.lastWaveEnemiesHPMultiplier, 1.25f);
    EXPECT_FLOAT_EQ(config.startHp, 150.0f);
}

// The top-level members may all be absent, unlike "enemyStages" in a wave or "unitType" in a
// stage, whose absence is an error. An absent multiplier reads as 0, not 1.
TEST(WaveScript, EmptyObjectIsABarrackWithNothing) {
    const EnemyBarrackConfig config = ReadScript("{}");
    EXPECT_TRUE(config.SpawnWaves.empty());
    EXPECT_EQ(config.waveNumberToStart, 0);
    EXPECT_EQ(config.destroyReward, 0);
    EXPECT_EQ(config.lastWaveEnemiesAmountMultiplier, 0.0f);
    EXPECT_EQ(config.lastWaveEnemiesHPMultiplier, 0.0f);
    EXPECT_EQ(config.startHp, 0.0f);
}

TEST(WaveScript, RoundTripKeepsEveryValueAndTheKeyOrder) {
    const EnemyBarrackConfig config = ReadScript(FullScript);
    // An ordered_json keeps its keys in insertion order, whereas the plain nlohmann::json sorts
    // them. With the plain type the two key order checks below would fail.
    const nlohmann::ordered_json written = config.ToJson();

    std::vector<std::string> keys;
    for (const auto& item : written.items()) keys.push_back(item.key());
    EXPECT_EQ(keys,
              (std::vector<std::string>{"spawnWaves", "waveNumberToStart", "destroyReward",
                                        "lastWaveEnemiesAmountMultiplier", "lastWaveEnemiesHPMultiplier", "startHp"}));
    std::vector<std::string> stageKeys;
    for (const auto& item : written["spawnWaves"][0]["enemyStages"][0].items()) stageKeys.push_back(item.key());
    EXPECT_EQ(stageKeys, (std::vector<std::string>{"unitType", "startDelay", "spawnRate", "amountToSpawn"}));
    // The type is written by its name and not by its number, the only form the reader accepts.
    EXPECT_EQ(written["spawnWaves"][0]["enemyStages"][0]["unitType"], "Normal");
    EXPECT_EQ(written["spawnWaves"][0].size(), 1u);  // a wave has the single key "enemyStages"
    // Floats are written in their shortest form, not widened to double digits.
    EXPECT_THAT(written.dump(), HasSubstr("\"spawnRate\":0.1,"));

    // Reads the written text back and compares whole configs. No error pointer is passed, so a
    // text that the reader refuses also fails here. The indented dump(2) and the compact dump()
    // must both be readable.
    EXPECT_EQ(ReadScript(written.dump(2)), config);
    EXPECT_EQ(ReadScript(EnemyBarrackConfig{}.ToJson().dump()), EnemyBarrackConfig{});
}

// A wave can also be read on its own, without the "spawnWaves" list around it. The member path in
// its errors then starts at "enemyStages", with no "spawnWaves[0]." before it.
TEST(WaveScript, ReactiveWaveIsOneWaveObject) {
    SpawnWave wave;
    std::string error;
    ASSERT_TRUE(SpawnWave::FromText("Waves/Reactive.json",
                                    R"({"enemyStages": [{"unitType": "Speedling", "amountToSpawn": 6}]})", wave, error))
        << error;
    ASSERT_EQ(wave.enemyStages.size(), 1u);
    EXPECT_EQ(wave.enemyStages[0].UnitType, UnitType::Speedling);
    EXPECT_EQ(wave.enemyStages[0].AmountToSpawn, 6);

    SpawnWave copy;
    ASSERT_TRUE(SpawnWave::FromText("Waves/Reactive.json", wave.ToJson().dump(), copy, error)) << error;
    EXPECT_EQ(copy, wave);

    // By now copy holds a good wave, which is what lets the last check prove that a failed read
    // leaves its output alone.
    EXPECT_FALSE(SpawnWave::FromText("Waves/Reactive.json", "{}", copy, error));
    EXPECT_EQ(error, "Waves/Reactive.json: member \"enemyStages\": is missing");
    EXPECT_EQ(copy, wave);  // unchanged by a failed read
}

// Names must match letter for letter, so other cases and a trailing space are refused. So is "1",
// although it is the number of Brute.
TEST(WaveScript, UnitTypeNamesAreExact) {
    const struct {
        const char* name;
        bool accepted;
        UnitType expected;
    } cases[] = {
        {"Speedling", true, UnitType::Speedling},
        {"Brute", true, UnitType::Brute},
        {"Normal", true, UnitType::Normal},
        {"TowerDestroyer", true, UnitType::TowerDestroyer},
        {"SpeedlingElite", true, UnitType::SpeedlingElite},
        {"BruteElite", true, UnitType::BruteElite},
        {"NormalElite", true, UnitType::NormalElite},
        {"brute", false, {}},
        {"BRUTE", false, {}},
        {"Brute ", false, {}},
        {"1", false, {}},
        {"", false, {}},
    };
    for (const auto& c : cases) {
        // Starts at Speedling, so the accepted rows with another type pass only if TryParse really
        // wrote its result.
        UnitType parsed = UnitType::Speedling;
        EXPECT_EQ(TryParse(c.name, parsed), c.accepted) << c.name;
        if (c.accepted) {
            EXPECT_EQ(parsed, c.expected) << c.name;
            // ToString must give back the very name that was parsed, since written scripts are
            // read again by that name.
            EXPECT_STREQ(ToString(parsed), c.name);
        }
    }
    // Pins two of the numbers behind the names, so renumbering either type fails here.
    EXPECT_EQ(static_cast<int>(UnitType::Brute), 1);
    EXPECT_EQ(static_cast<int>(UnitType::NormalElite), 6);
}

TEST(WaveScript, MalformedScriptsNameFileMemberAndValue) {
    // Positions in a member path count from zero: the second stage of the first wave is
    // "spawnWaves[0].enemyStages[1]". In the row "wave without stages" the first wave has an empty
    // list, which is accepted, so the error names the second wave, at index 1. The offending value
    // is quoted as compact JSON, which is why [1, 2] comes back as [1,2].
    const struct {
        const char* label;
        const char* text;
        const char* message;
    } cases[] = {
        {"not JSON", R"({"spawnWaves": [)", "Waves/Test.json: not valid JSON"},
        {"empty text", "", "Waves/Test.json: not valid JSON"},
        {"not an object", "[1, 2]", "Waves/Test.json: expected an object, found [1,2]"},
        {"unknown unit type", R"({"spawnWaves": [{"enemyStages": [{"unitType": "Normal"}, {"unitType": "Goblin"}]}]})",
         "Waves/Test.json: member \"spawnWaves[0].enemyStages[1].unitType\": \"Goblin\" is not a known value"},
        {"unit type in other letter case", R"({"spawnWaves": [{"enemyStages": [{"unitType": "brute"}]}]})",
         "Waves/Test.json: member \"spawnWaves[0].enemyStages[0].unitType\": \"brute\" is not a known value"},
        {"unit type as a number", R"({"spawnWaves": [{"enemyStages": [{"unitType": 1}]}]})",
         "Waves/Test.json: member \"spawnWaves[0].enemyStages[0].unitType\": expected a string, found 1"},
        {"missing unit type", R"({"spawnWaves": [{"enemyStages": [{"amountToSpawn": 3}]}]})",
         "Waves/Test.json: member \"spawnWaves[0].enemyStages[0].unitType\": is missing"},
        {"wave without stages", R"({"spawnWaves": [{"enemyStages": []}, {}]})",
         "Waves/Test.json: member \"spawnWaves[1].enemyStages\": is missing"},
        {"integer member as text", R"({"destroyReward": "50"})",
         "Waves/Test.json: member \"destroyReward\": expected an integer, found \"50\""},
        {"integer member as fraction", R"({"waveNumberToStart": 1.5})",
         "Waves/Test.json: member \"waveNumberToStart\": expected an integer, found 1.5"},
        {"number member as bool", R"({"startHp": true})",
         "Waves/Test.json: member \"startHp\": expected a number, found true"},
        {"stage amount as text", R"({"spawnWaves": [{"enemyStages": [{"unitType": "Brute", "amountToSpawn": "3"}]}]})",
         "Waves/Test.json: member \"spawnWaves[0].enemyStages[0].amountToSpawn\": expected an integer, found \"3\""},
        {"waves not a list", R"({"spawnWaves": {"enemyStages": []}})",
         "Waves/Test.json: member \"spawnWaves\": expected a list, found {\"enemyStages\":[]}"},
        {"wave not an object", R"({"spawnWaves": [3]})",
         "Waves/Test.json: member \"spawnWaves[0]\": expected an object, found 3"},
    };
    for (const auto& c : cases) {
        std::string error;
        ReadScript(c.text, &error);
        // Only the start of the message is compared, which leaves room for further detail after
        // it, such as what the JSON parser has to say.
        EXPECT_THAT(error, ::testing::StartsWith(c.message)) << c.label;
    }
}

TEST(WaveScript, UnknownMembersAreWarningsNamingTheMemberAndTheScriptStillReads) {
    // The rows with "EnemyStages" and "UnitType" also hold the correctly spelled key. Those two
    // members are required, so with the misspelled key alone the read would fail as missing
    // instead of giving a warning. The member column is the full path, while the suggestion is
    // only the key to write.
    const struct {
        const char* text;
        const char* member;
        const char* suggestion;
    } cases[] = {
        {R"({"SpawnWaves": []})", "SpawnWaves", "spawnWaves"},
        {R"({"startHP": 10})", "startHP", "startHp"},
        {R"({"spawnWaves": [{"enemyStages": [], "EnemyStages": []}]})", "spawnWaves[0].EnemyStages", "enemyStages"},
        {R"({"spawnWaves": [{"enemyStages": [{"unitType": "Brute", "UnitType": "Brute"}]}]})",
         "spawnWaves[0].enemyStages[0].UnitType", "unitType"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> warnings;
        // The listener captures this pass's warnings list by reference, so it has to be removed
        // before the pass ends. Keep assertions that can return early out of the stretch between
        // adding and removing it, or it would stay registered with a dangling reference.
        const int listener =
            Platform::Log::AddListener([&](const std::string& m, const std::string&, Platform::LogType t) {
                if (t == Platform::LogType::Warning) warnings.push_back(m);
            });
        std::string error;
        ReadScript(c.text, &error);
        Platform::Log::RemoveListener(listener);
        EXPECT_EQ(error, "") << c.text;
        // Exactly one warning is wanted: the correctly spelled keys in the same text must not
        // raise any. Asserting it also guards the warnings[0] below.
        ASSERT_EQ(warnings.size(), 1u) << c.text;
        EXPECT_THAT(warnings[0],
                    HasSubstr(std::string("Waves/Test.json: member \"") + c.member + "\" is not a known member"));
        EXPECT_THAT(warnings[0], HasSubstr(std::string("did you mean \"") + c.suggestion + "\""));
        EXPECT_THAT(warnings[0], HasSubstr("it is ignored"));
    }
}

// What counts is the value and not its spelling: 2.0 is read as the integer 2, while 30.5 has a
// real fraction and is refused rather than rounded.
TEST(WaveScript, WholeNumbersMayBeWrittenWithAZeroFraction) {
    EnemyBarrackConfig config;
    std::string error;
    ASSERT_TRUE(EnemyBarrackConfig::FromText(
        "Waves/Test.json",
        R"({"waveNumberToStart": 2.0, "destroyReward": 30.0, "spawnWaves": [{"enemyStages": [{"unitType": "Brute", "amountToSpawn": 3.0}]}]})",
        config, error))
        << error;
    EXPECT_EQ(config.waveNumberToStart, 2);
    EXPECT_EQ(config.destroyReward, 30);
    EXPECT_EQ(config.SpawnWaves[0].enemyStages[0].AmountToSpawn, 3);
    EXPECT_FALSE(EnemyBarrackConfig::FromText("Waves/Test.json", R"({"destroyReward": 30.5})", config, error));
    EXPECT_THAT(error, HasSubstr("member \"destroyReward\": expected an integer, found 30.5"));
}
