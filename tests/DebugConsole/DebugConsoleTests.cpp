/*
 * Boots the game, opens the debug console and presses its buttons by name, then checks the effect
 * in the managers, the key-value store and the log. A member's button exists only on its
 * category's page, so a test presses the category first unless the console already opens on that
 * page. The store outlives the world: resetting the world and booting again acts as a restart with
 * the saves kept. Loading or clearing a save restarts the game inside the same world, which the
 * tests detect by counting the "Game successfully Inited" log line.
 */
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "DebugConsole/DebuggerConstants.h"
#include "DebugConsole/OstrelDebugger.h"
#include "DebugConsole/OstrelDebuggerController.h"
#include "DebugConsole/PinnedButtonsLayout.h"
#include "DebugConsole/SaveExchange.h"
#include "Managers/CurrencyManager.h"
#include "Platform/Input.h"
#include "Platform/Services.h"
#include "Platform/Time.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/UiLookup.h"
#include "Startup/GameFixture.h"

using namespace Hexhold;

namespace {

// Level 3 from start-up, past the tutorial, with the console opened by F12.
class ConsoleFixture : public GameFixture {
protected:
    // The clipboard is reached through static calls and does not belong to the fixture, so it is
    // emptied here to keep a copied save from reaching the next test.
    void TearDown() override {
        GameFixture::TearDown();
        Platform::Clipboard::SetText("");
    }
    // The records are written before booting, because the game takes its progress from the store
    // as it starts. Only these two keys are touched, so a second call keeps other stored values
    // such as pins, but it does put the level back to 3.
    void BootIntoLevel3() {
        store.SetString(ProgressManager::LEVELS_INFO, "{\"level\": 3, \"levels_before_debug\": -1}");
        store.SetString(ProgressManager::DONT_SHOW_LOBBY_ON_RESTART_INFO, "{\"dontShowLobby\": true}");
        BootUntilInited();
        world->Seconds(1.0);
    }
    // A few frames must run before the key press takes effect. A failed ASSERT returns only from
    // this helper, so the calling test is marked as failed but continues.
    void OpenConsole() {
        Platform::Input::FeedKeyDown(Platform::KeyCode::F12);
        world->Frames(4);
        ASSERT_TRUE(OstrelDebugger::IsConsoleOpen());
    }
    bool Press(const std::string& name) { return world->Press(name, 2); }
    bool Shown(const std::string& name) const { return Platform::UiLookup::FindPressable(name) != nullptr; }
    // Reads each key both as text and as a number and joins the two, so one comparison of
    // snapshots notices a change to either kind of value as well as an added or removed key.
    std::map<std::string, std::string> StoreContents() const {
        std::map<std::string, std::string> contents;
        for (const std::string& key : store.Keys())
            contents[key] = store.GetString(key, "#") + "/" + std::to_string(store.GetInt(key, -1));
        return contents;
    }
};

}  // namespace

// Checks every member against every category page, so a member that shows up on a wrong page fails
// just as one missing from its own page does.
TEST_F(ConsoleFixture, EveryRegisteredMemberIsOnItsCategorysPage) {
    BootIntoLevel3();
    OpenConsole();
    for (const CategoryInfo& category : OstrelDebugger::Categories()) {
        SCOPED_TRACE(category.CategoryName);
        ASSERT_TRUE(Press("Category_" + category.CategoryName));
        for (const DebugMember& member : OstrelDebugger::Members()) {
            SCOPED_TRACE(member.Name);
            const bool here = member.Category == category.CategoryName;
            switch (member.MemberKind) {
                case DebugMember::Kind::Method:
                    EXPECT_EQ(Shown("Debug_" + member.Name), here);
                    EXPECT_EQ(Shown("Pin_" + member.Name), here);
                    break;
                // A field has no button of its own name; its "_Next" stepper stands for it here.
                case DebugMember::Kind::Field: EXPECT_EQ(Shown("Field_" + member.Name + "_Next"), here); break;
                // Properties and return methods are looked up as world objects and not as
                // pressables, with a prefix that depends on the kind.
                case DebugMember::Kind::Property:
                case DebugMember::Kind::ReturnMethod: {
                    const char* prefix = member.MemberKind == DebugMember::Kind::Property ? "Property_" : "ReadOut_";
                    Platform::GameObject* line = world->world.Find(prefix + member.Name);
                    EXPECT_EQ(line != nullptr, here);
                    break;
                }
            }
        }
        EXPECT_EQ(world->world.Find("Console") != nullptr, category.CategoryName == DebuggerConstants::Console);
    }
    EXPECT_FALSE(Shown("Category_Ignore"));
}

TEST_F(ConsoleFixture, F12FourFingersAndTheCommandLineEachOpenTheConsole) {
    // The rows that must not open the console, three fingers and the space key, show that it takes
    // the exact gesture and not just some input.
    struct Case {
        const char* way;
        std::function<void()> open;
        bool opens;
    };
    const Case cases[] = {
        {"F12", [] { Platform::Input::FeedKeyDown(Platform::KeyCode::F12); }, true},
        {"four fingers", [] { Platform::Input::FeedFingers(4); }, true},
        {"three fingers", [] { Platform::Input::FeedFingers(3); }, false},
        {"space", [] { Platform::Input::FeedKeyDown(Platform::KeyCode::Space); }, false},
        {"--debug-console", [] { OstrelDebugger::OpenAtStart = true; }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        // The start option has to be set before the boot that reads it, while the keys and fingers
        // need a game that is already running. Hence the two places where open() is called.
        const bool atStart = std::string(c.way) == "--debug-console";
        if (atStart) c.open();
        BootIntoLevel3();
        if (!atStart) c.open();
        world->Frames(4);
        // Lifts the fingers again, so that the next pass does not begin with four of them still
        // down.
        Platform::Input::FeedFingers(0);
        world->Frames(1);
        EXPECT_EQ(OstrelDebugger::IsConsoleOpen(), c.opens);
        // The start has to use up the option. Left set, it would open the console again at the
        // next start.
        EXPECT_FALSE(OstrelDebugger::OpenAtStart);
        world.reset();
    }
}

TEST_F(ConsoleFixture, TheConsoleStopsTheGameAndGivesBackOnlyTheSpeedItFound) {
    // The pass with 0 is a game that was already stopped when the console opened. Closing the
    // console must leave it stopped, so the speed found has to be remembered and not simply set
    // back to 1.
    for (const float before : {1.0f, 0.0f}) {
        SCOPED_TRACE(before);
        BootIntoLevel3();
        Platform::Time::SetTimeScale(before);
        OpenConsole();
        EXPECT_EQ(Platform::Time::timeScale(), 0.0f);
        ASSERT_TRUE(Press("DebugExit"));
        world->Frames(4);
        EXPECT_FALSE(OstrelDebugger::IsConsoleOpen());
        EXPECT_EQ(Platform::Time::timeScale(), before);
        world.reset();
    }
}

TEST_F(ConsoleFixture, ActionsReachTheGameAndReadOutsFollow) {
    BootIntoLevel3();
    // Taken before the presses, so the check does not depend on how many coins the level starts
    // with. Two presses give 200000, thus 100000 each.
    const int coins = Get<CurrencyManager>()->GetCurrencyAmount(CurrencyType::Coin);
    OpenConsole();
    ASSERT_TRUE(Press("Category_Currencies"));
    ASSERT_TRUE(Press("Debug_AddCoins"));
    ASSERT_TRUE(Press("Debug_AddCoins"));
    EXPECT_EQ(Get<CurrencyManager>()->GetCurrencyAmount(CurrencyType::Coin), coins + 200000);
    // Steps the amount field back once before adding, which shows that the action uses the field's
    // current value. The read-out on the same page must then follow without being reopened.
    ASSERT_TRUE(Press("Field_MetaToAdd_Previous"));
    ASSERT_TRUE(Press("Debug_AddMeta"));
    EXPECT_EQ(Get<ProgressManager>()->Currencies[CurrencyType::Meta], 999);
    EXPECT_EQ(world->world.Find("ReadOut_MetaBalance")->GetComponent<Platform::Text>()->text, "MetaBalance : 999");
    EXPECT_EQ(OstrelDebuggerController::ParseTyped("42"), 42);
    // Typed text that is not a number counts as 0.
    EXPECT_EQ(OstrelDebuggerController::ParseTyped("forty"), 0);
}

// Unlocking twice in a run once remembered the unlocked count as the player's own progress.
TEST_F(ConsoleFixture, UnlockingEveryLevelLastsUntilTheNextStartEvenWhenPressedTwice) {
    BootIntoLevel3();
    OpenConsole();
    ASSERT_TRUE(Press("Category_LevelActions"));
    ASSERT_TRUE(Press("Debug_UnlockAllLevels"));
    ASSERT_TRUE(Press("Debug_UnlockAllLevels"));
    EXPECT_GT(Get<ProgressManager>()->MaxPassedActualLevelNum, 3);
    world.reset();
    // Boots without BootIntoLevel3, which would write level 3 into the store itself and so make
    // the last check pass whatever the console had saved.
    BootUntilInited();
    EXPECT_EQ(Get<ProgressManager>()->MaxPassedActualLevelNum, 3);
}

TEST_F(ConsoleFixture, PinnedButtonsStayOnTheirSideAcrossARestart) {
    BootIntoLevel3();
    OpenConsole();
    ASSERT_TRUE(Press("Category_Currencies"));
    ASSERT_TRUE(Press("Pin_AddCoins"));
    ASSERT_TRUE(Press("Category_Other"));
    ASSERT_TRUE(Press("Debug_MovePinnedButtonsToRight"));
    ASSERT_TRUE(Press("DebugExit"));
    world->Frames(4);
    EXPECT_TRUE(Shown("Pinned_AddCoins"));
    // A pin is stored under its own key, made from a prefix and the member's name; the side is one
    // setting for all the buttons.
    EXPECT_EQ(store.GetInt("IS_PINNED_AddCoins"), 1);
    EXPECT_EQ(store.GetString("PIN_BUTTONS_SIDE"), "Right");

    world.reset();
    BootIntoLevel3();
    ASSERT_TRUE(Shown("Pinned_AddCoins"));
    EXPECT_EQ(PinnedButtonsLayout::I->Side(), Direction::Right);
    // Compares the button's place on screen with the middle of the screen, so it is the layout
    // that is tested and not just the stored side.
    Platform::Vector2 at{0.0f};
    ASSERT_TRUE(Platform::UiLookup::ScreenCenter(Platform::UiLookup::FindPressable("Pinned_AddCoins"), at));
    EXPECT_GT(at.x, Platform::Input::screenWidth() / 2.0f);
    const int coins = Get<CurrencyManager>()->GetCurrencyAmount(CurrencyType::Coin);
    ASSERT_TRUE(Press("Pinned_AddCoins"));
    EXPECT_EQ(Get<CurrencyManager>()->GetCurrencyAmount(CurrencyType::Coin), coins + OstrelDebugger::CoinsPerPress);
    ASSERT_TRUE(Press("Unpin_AddCoins"));
    EXPECT_FALSE(Shown("Pinned_AddCoins"));
    // Unpinning erases the key instead of storing 0.
    EXPECT_FALSE(store.HasKey("IS_PINNED_AddCoins"));
}

TEST_F(ConsoleFixture, ATextThatIsNotAWholeSoundSaveIsRefusedAndNothingIsWritten) {
    BootIntoLevel3();
    OpenConsole();
    ASSERT_TRUE(Press("Debug_CopySaveToBuffer"));
    // Starts from a save the game itself has just made, so each altered row below differs from a
    // valid one in a single record.
    const nlohmann::json good = nlohmann::json::parse(Platform::Clipboard::GetText());
    ASSERT_EQ(good.size(), ProgressManager::RecordKeys().size());
    // Works on a copy, so the rows do not affect each other. A null value means that the record is
    // taken out; any other value replaces it or adds a new one.
    auto with = [&](const char* key, const nlohmann::json& value) {
        nlohmann::json save = good;
        if (value.is_null())
            save.erase(key);
        else
            save[key] = value;
        return save.dump();
    };
    struct Case {
        std::string text, problem;
    };
    // The rows go from the outside in: text that is not JSON, JSON that is not an object, a
    // missing or unknown record, a record of the wrong type, and last, records whose content is
    // refused. The "{}" given for TIPS_INFO is a string holding JSON text, not an object.
    const Case cases[] = {
        {"", "the clipboard"},
        {"not a save", "the clipboard"},
        {"[1, 2]", "not a save's JSON object"},
        {with("LEVELS_INFO", nullptr), "LEVELS_INFO: the record is missing"},
        {with("HIGH_SCORE", nlohmann::json::object()), "\"HIGH_SCORE\" is not a save record"},
        {with("TIPS_INFO", "{}"), "TIPS_INFO: expected a JSON object"},
        {with("LEVELS_INFO", {{"level", -5}, {"levels_before_debug", -1}}), "LEVELS_INFO"},
        {with("CURRENCIES_INFO", {{"currencies", {{"Gold", 5}}}}), "CURRENCIES_INFO"},
    };
    // Taken after the copy above, because copying also writes the save into the store and would
    // otherwise show up as a difference.
    const auto before = StoreContents();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Platform::Clipboard::SetText(c.text);
        // The log keeps the refusals of earlier passes, so each pass counts from here and asks for
        // exactly one more.
        const int refusals = world->CountLogged("the clipboard is not a save");
        ASSERT_TRUE(Press("Debug_LoadSaveFromBuffer"));
        world->Frames(5);
        EXPECT_EQ(world->CountLogged("the clipboard is not a save"), refusals + 1);
        EXPECT_NE(OstrelDebugger::I->SaveExchangeResult().find(c.problem), std::string::npos)
            << OstrelDebugger::I->SaveExchangeResult();
        EXPECT_EQ(StoreContents(), before);
        EXPECT_EQ(world->CountLogged("Game successfully Inited"), 1) << "no restart";
    }
}

TEST_F(ConsoleFixture, ACopiedSaveLoadsBackThroughARestartWithThePreviousOneKeptAside) {
    BootIntoLevel3();
    ProgressManager* progress = Get<ProgressManager>();
    // The value 500 is saved before copying and changed to 7 afterwards, with the level raised
    // from 3 to 9. The copied save and the replaced one therefore differ in both records, and the
    // checks can tell which of them was loaded and which became the backup.
    progress->Currencies[CurrencyType::Meta] = 500;
    progress->SaveAll();
    OpenConsole();
    ASSERT_TRUE(Press("Debug_CopySaveToBuffer"));
    const std::string copied = Platform::Clipboard::GetText();
    EXPECT_EQ(store.GetString(OstrelDebugger::SaveDataKey), copied);

    progress->Currencies[CurrencyType::Meta] = 7;
    progress->MaxPassedActualLevelNum = 9;
    progress->SaveAll();
    ASSERT_TRUE(Press("Debug_LoadSaveFromBuffer"));
    // The restart takes a number of frames, so the world is stepped until the second start is
    // logged. The limit of 600 makes a restart that never comes fail at the next line instead of
    // hanging.
    for (int i = 0; i < 600 && world->CountLogged("Game successfully Inited") < 2; ++i) world->Frames(1);
    ASSERT_EQ(world->CountLogged("Game successfully Inited"), 2) << "the game started again";
    world->Seconds(1.0);

    // Fetched again, because the pointer from above belongs to the run before the restart.
    progress = Get<ProgressManager>();
    EXPECT_EQ(progress->Currencies[CurrencyType::Meta], 500);
    EXPECT_EQ(progress->MaxPassedActualLevelNum, 3);
    // The open console had set the time scale to 0, and the restarted game must not inherit that.
    EXPECT_EQ(Platform::Time::timeScale(), 1.0f);
    const nlohmann::json backup = nlohmann::json::parse(store.GetString(SaveExchange::BackupKey));
    EXPECT_EQ(backup["CURRENCIES_INFO"]["currencies"]["Meta"], 7);
    EXPECT_EQ(backup["LEVELS_INFO"]["level"], 9);
    EXPECT_EQ(store.GetString(OstrelDebugger::SaveDataKey), copied);
    // A single root means that the restart did not leave the earlier game's context standing
    // beside the new one.
    EXPECT_EQ(world->world.FindObjectsOfType<MainContextRoot>().size(), 1u);
}

// Clearing once left the progress in memory, and the next save wrote it all back.
TEST_F(ConsoleFixture, ClearingTheSavesStartsTheGameAgainAsAFreshInstall) {
    BootIntoLevel3();
    OpenConsole();
    ASSERT_TRUE(Press("Debug_ClearSaves"));
    for (int i = 0; i < 600 && world->CountLogged("Game successfully Inited") < 2; ++i) world->Frames(1);
    ASSERT_EQ(world->CountLogged("Game successfully Inited"), 2);
    world->Seconds(1.0);
    EXPECT_TRUE(Get<ProgressManager>()->IsTutorLevel());
    // Saves once more on purpose: progress still held in memory would be written back here, and
    // the stored level would not be 0.
    Get<ProgressManager>()->SaveAll();
    EXPECT_EQ(nlohmann::json::parse(store.GetString(ProgressManager::LEVELS_INFO))["level"], 0);
}
