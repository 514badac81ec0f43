/*
 * Checks the tutor hints from two sides. The shipped hints are compared stage by stage with the
 * cells of the tutorial map, so a change to either asset alone can fail the first test. The second
 * test feeds short JSON texts through the same parse and read steps and checks which message comes
 * back.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "Platform/Resources.h"
#include "ScriptableObjects/LevelMapData.h"
#include "Utils/JsonReader.h"
#include "Views/Tutor/TutorTipsView.h"
#include "Views/Tutor/TutorialStages.h"

using namespace Hexhold;
using ::testing::HasSubstr;

namespace {
const char* File = "assets/Config/TutorialStages.json";

// Parses first and reads second, and returns the error of whichever step fails first, or an empty
// string when both pass. The text comes from the caller; File is only handed to the reader, and
// the malformed cases expect to find it in the message.
std::string ReadError(const std::string& text) {
    JsonReader reader(File);
    nlohmann::json root;
    TutorialStages stages;
    if (!reader.Parse(text, root)) return reader.Error();
    if (!stages.Read(reader, root)) return reader.Error();
    return "";
}
}  // namespace

// The shipped hints cover the main tutorial's stages 0 to 8, each short enough for the card, and
// point where the tutorial map lets the player act.
TEST(TutorialStages, TheShippedHintsLeadThroughTheTutorialMap) {
    // Checked first, so that a load failure shows its own message here instead of turning up below
    // as missing hints.
    ASSERT_EQ(TutorialStages::ShippedError(), "");
    const TutorialStages& stages = TutorialStages::Shipped();
    EXPECT_FALSE(stages.CoinHint.empty());

    std::string text;
    ASSERT_TRUE(Platform::Resources::ReadText("Levels/Tutorial.json", text));
    LevelMapData map;
    std::string error;
    ASSERT_TRUE(LevelMapData::FromText("assets/Levels/Tutorial.json", text, map, error)) << error;
    std::set<int> buyStages, buildStages;
    for (const LevelMapData::Cell& cell : map.Cells) {
        // Stage 0 counts as a real stage, so only a negative step leaves the cell out of the sets.
        if (cell.BuyOnTutorStep >= 0) buyStages.insert(cell.BuyOnTutorStep);
        if (cell.BuildOnTutorStep >= 0) buildStages.insert(cell.BuildOnTutorStep);
    }

    for (int stage = 0; stage <= 8; ++stage) {
        SCOPED_TRACE(stage);
        const TutorStageTip* tip = stages.Find(TutorStageInfo::Type::Main, stage);
        // Has to be an ASSERT, as the tip is dereferenced right below.
        ASSERT_NE(tip, nullptr);
        EXPECT_LE(TutorTipsView::CardLines(tip->Text), 3) << "at most three lines on the card: " << tip->Text;
        // A cell pointer exactly at the stages whose cell the map names.
        EXPECT_EQ(tip->Pointer == TutorPointerKind::BuyCell, buyStages.count(stage) == 1);
        // Comparing the two truths catches both mistakes: a build stage whose hint lacks the
        // pointer, and a build pointer at a stage where the map has no such cell.
        EXPECT_EQ(tip->Pointer == TutorPointerKind::BuildCell, buildStages.count(stage) == 1);
        if (stage == 2 || stage == 6) {
            EXPECT_EQ(tip->Pointer, TutorPointerKind::Object);
            EXPECT_EQ(tip->Target, "TowerSlot0") << "a tower is taken from slot 0";
        }
    }
    EXPECT_EQ(stages.Find(TutorStageInfo::Type::Main, 9), nullptr);
    const std::vector<int> coins = stages.RequiredCoinsForStep(TutorStageInfo::Type::Main);
    EXPECT_EQ(coins.size(), 9u);
    for (int stage : {1, 2, 3}) EXPECT_NE(stages.Find(TutorStageInfo::Type::Lobby, stage), nullptr) << stage;
}

TEST(TutorialStages, AMalformedHintFileNamesTheFileAndTheMember) {
    // A complete entry, used only by the last check, which shows that the reader does accept
    // well-formed hints.
    const std::string good = R"({"text": "Buy it", "stage": 0, "pointer": "buy_cell", "required_coins": 10})";
    struct Case {
        const char* what;
        std::string text;
        const char* message;
    };
    const Case cases[] = {
        {"not JSON", "{", File},
        {"no coin hint", R"({"main_stages": [], "lobby_stages": []})", "coin_hint"},
        {"no stage list", R"({"coin_hint": "x", "lobby_stages": []})", "main_stages"},
        {"an unknown member",
         R"({"coin_hint": "x", "main_stages": [{"stage": 0, "text": "a", "pointr": "none"}], "lobby_stages": []})",
         "pointr"},
        {"an unknown pointer",
         R"({"coin_hint": "x", "main_stages": [{"stage": 0, "text": "a", "pointer": "cell"}], "lobby_stages": []})",
         "\"cell\" is not a known value"},
        {"an object pointer without its object",
         R"({"coin_hint": "x", "main_stages": [{"stage": 2, "text": "a", "pointer": "object"}], "lobby_stages": []})",
         "target"},
        {"a stage twice",
         R"({"coin_hint": "x", "main_stages": [{"stage": 1, "text": "a"}, {"stage": 1, "text": "b"}], "lobby_stages": []})",
         "stage 1 has a hint already"},
        {"a negative stage", R"({"coin_hint": "x", "main_stages": [{"stage": -2, "text": "a"}], "lobby_stages": []})",
         "must not be negative"},
        {"an empty text", R"({"coin_hint": "x", "main_stages": [{"stage": 0, "text": ""}], "lobby_stages": []})",
         "text"},
        {"a text of the wrong type",
         R"({"coin_hint": "x", "main_stages": [{"stage": 0, "text": 3}], "lobby_stages": []})", "text"},
    };
    for (const Case& c : cases) {
        const std::string error = ReadError(c.text);
        // A text that is wrongly accepted gives an empty error, which does not contain the path,
        // so it fails here too.
        EXPECT_THAT(error, HasSubstr(File)) << c.what;
        EXPECT_THAT(error, HasSubstr(c.message)) << c.what;
    }
    EXPECT_EQ(ReadError(R"({"coin_hint": "x", "main_stages": [)" + good + R"(], "lobby_stages": []})"), "");
}
