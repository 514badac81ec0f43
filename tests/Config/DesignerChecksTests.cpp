/*
 * Feeds short JSON texts to the readers of towers, rewards, camera padding and levels, and
 * compares the outcome and the exact error text. Each case gets a fresh JsonReader, which parses
 * the text, is handed to one of the readers and keeps the error. Sound values are mixed in, so a
 * reader that refuses everything fails too.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ScriptableObjects/LevelInfo.h"
#include "ScriptableObjects/PaddingSetting.h"
#include "ScriptableObjects/RewardConfig.h"
#include "ScriptableObjects/TowerInfo.h"
#include "Utils/JsonReader.h"

using namespace Hexhold;

// Designer numbers that no game could mean are refused with one error naming the file, the member
// and the value, instead of paying the player, healing enemies or throwing the camera off the map.
TEST(DesignerChecks, AbsurdNumbersAreRefusedNamingFileMemberAndValue) {
    using Read = std::function<bool(JsonReader&, const nlohmann::json&)>;
    // The value read goes into a temporary and is dropped, since only the verdict and the error
    // are compared.
    const Read tower = [](JsonReader& r, const nlohmann::json& o) { return TowerInfo().Read(r, o); };
    const Read reward = [](JsonReader& r, const nlohmann::json& o) { return RewardConfig().FromJson(r, o); };
    const Read padding = [](JsonReader& r, const nlohmann::json& o) { return PaddingSetting().Read(r, o); };
    const Read level = [](JsonReader& r, const nlohmann::json& o) { return LevelInfo().Read(r, o); };
    // Stops right after "amount": so that a case can add the number and the closing brackets, as
    // in -50}]}.
    const std::string levelText =
        R"({"map_name": "Level1", "delay_to_start_wave": [20], "level_meta_info": {"barracks": 1, "gold_mines": 0,
            "challenges": 0, "hexes": 9, "treasures": 0}, "reward_items": [{"item_type": "Meta", "amount": )";
    struct Case {
        const char* what;
        const Read& read;
        std::string text;
        const char* message;  // the whole error, or empty for a sound value
    };
    const Case cases[] = {
        {"negative damage", tower, R"({"damage": -5})", "X.json: member \"damage\": must be at least 0, found -5"},
        {"negative price", tower, R"({"tower_price": -1})",
         "X.json: member \"tower_price\": must be at least 0, found -1"},
        {"sound tower", tower, R"({"damage": 5, "tower_price": 0})", ""},
        {"negative reward minimum", reward, R"({"type": "coin", "min": -10, "max": 5})",
         "X.json: member \"min\": must be at least 0, found -10"},
        {"absurd camera padding", padding, R"({"left": -1e308})",
         "X.json: member \"left\": number out of range for a float: -1e+308"},
        {"far camera padding", padding, R"({"top": 250})",
         "X.json: member \"top\": must be from -100 to 100, found 250"},
        {"negative level reward", level, levelText + "-50}]}",
         "X.json: member \"reward_items[0].amount\": must be at least 0, found -50"},
        {"sound level reward", level, levelText + "50}]}", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        JsonReader reader("X.json");
        nlohmann::json root;
        // Parsing has to succeed even for -1e308, which fits a double. The refusal then comes from
        // the narrower float range of the member.
        ASSERT_TRUE(reader.Parse(c.text, root)) << reader.Error();
        // Both signs of failure count: a false result and an error left in the reader.
        const bool read = c.read(reader, root) && reader.ok();
        EXPECT_EQ(read, std::string(c.message).empty());
        // The full text is compared, so a sound case also proves that no error was left behind.
        EXPECT_EQ(reader.Error(), c.message);
    }
}
