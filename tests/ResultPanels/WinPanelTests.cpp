/*
 * Follows a won level from the win signal to the loading scene. The tests write the level's
 * rewards and the player's holdings straight into the configuration and the progress, win, and
 * then compare the tiles, the progress, the stored record and the log. Unlike a loss, a win grants
 * and saves while the panel opens, so these checks come before any button is pressed; leaving must
 * then add nothing. The tutorial's win is checked separately, as it shows no stage number and asks
 * for a rating.
 */
#include <nlohmann/json.hpp>

#include "Managers/CurrencyManager.h"
#include "Managers/PauseManager.h"
#include "ResultPanelFixture.h"
#include "Views/Panels/ResultRewards.h"
#include "Views/Panels/WinPanelView.h"

using namespace Hexhold;

namespace {
// Reads the amount from the saved JSON and not from the progress in memory, so it proves that a
// save took place. A record or currency that is absent gives -1, which cannot be mistaken for a
// stored zero.
int StoredCurrency(const Platform::KeyValueStore& store, const char* name) {
    const auto record = nlohmann::json::parse(store.GetString(ProgressManager::CURRENCIES_INFO, "{}"));
    return record.contains("currencies") && record["currencies"].contains(name) ? record["currencies"][name].get<int>()
                                                                                : -1;
}
}  // namespace

TEST_F(ResultPanelFixture, AWinGrantsAndSavesAtOnceWithTheTilesSortedByKind) {
    BootIntoLevel(1);
    // Seven entries for six tiles: sorted by kind, the last (tower parts) has no tile.
    PlayedLevel().RewardItems = {Entry(ItemType::TowerParts, 10, "MachineGun"),
                                 Entry(ItemType::Meta, 50),
                                 Entry(ItemType::Coin, 7),
                                 Entry(ItemType::BaseParts, 5),
                                 Entry(ItemType::Meta, 3),
                                 Entry(ItemType::Chest, 1, "0", 1),
                                 Entry(ItemType::Coin, 9)};
    progress->Currencies[CurrencyType::Meta] = 100;
    progress->TowerParts[TowerType::MachineGun] = 0;
    // Room for the chest: with three held it would be left out, and the tower parts would move up
    // into the sixth tile.
    HoldChests(0);
    Win();

    auto* panel = Find<WinPanelView>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panelLoads[SceneType::WinPanel], 1);
    const std::vector<ItemData> shown = ShownItems(panel->receiveItems);
    std::vector<ItemType> kinds;
    std::vector<int> amounts;
    for (const ItemData& item : shown) {
        kinds.push_back(item.Type);
        amounts.push_back(item.Amount);
    }
    EXPECT_EQ(kinds, (std::vector<ItemType>{ItemType::Chest, ItemType::Coin, ItemType::Coin, ItemType::Meta,
                                            ItemType::Meta, ItemType::BaseParts}));
    // The coins stay 7 then 9 and the Meta 50 then 3, as listed in the level, so the sort must be
    // stable.
    EXPECT_EQ(amounts, (std::vector<int>{1, 7, 9, 50, 3, 5})) << "equal kinds keep the level's order";
    EXPECT_EQ(panel->GrantedItems().size(), 6u);

    // 100 held before, plus 50 and 3 from two separate tiles.
    EXPECT_EQ(progress->Currencies[CurrencyType::Meta], 153);
    EXPECT_EQ(progress->Chests.size(), 1u);
    EXPECT_EQ(progress->TowerParts[TowerType::MachineGun], 0) << "the reward without a tile is not granted";
    EXPECT_EQ(StoredCurrency(store, "Meta"), 153) << "saved as soon as the panel shows";
    // The stored level has already moved on from 1 to 2, which is why the title checked below
    // cannot be taken from the current progress.
    EXPECT_NE(store.GetString(ProgressManager::LEVELS_INFO).find("\"level\": 2"), std::string::npos);
    EXPECT_EQ(progress->MaxPassedActualLevelNum, 2);
    EXPECT_EQ(panel->levelText->text, "Stage 1") << "the level just won, not the next";
    EXPECT_TRUE(panel->levelTextPlaque->activeSelf());
    EXPECT_EQ(Logged("Rewards granted: 1 Chest 1, 7 Coin, 9 Coin, 50 Meta, 3 Meta, 5 BaseParts"), 1);
    EXPECT_EQ(Logged("rewards have no tile and are not granted"), 1);
    EXPECT_EQ(Logged("Haptics: Success"), 1);
    EXPECT_EQ(world->PlayedSounds("Win"), 1);
    EXPECT_EQ(Logged("Music low-pass on"), 1);
    EXPECT_TRUE(Get<PauseManager>()->IsPause) << "the game stays paused behind the panel";
}

TEST_F(ResultPanelFixture, AChestIsLeftOutWhileThreeAreHeldAndGrantedWithTwo) {
    struct Case {
        size_t held;
        bool chestShown;
        size_t heldAfter;
    };
    // Three held leaves the chest out and the count at three; two held lets it in, which also ends
    // at three. The final count alone cannot tell the cases apart, so the tiles are checked too.
    for (const Case& c : {Case{3, false, 3}, Case{2, true, 3}}) {
        // Each case boots a new game, so the level and the panel have to be fetched again inside
        // the loop.
        BootIntoLevel(1);
        LevelInfo& level = PlayedLevel();
        level.RewardItems = {Entry(ItemType::Meta, 50), Entry(ItemType::Chest, 1, "0", 2)};
        HoldChests(c.held);
        Win();
        auto* panel = Find<WinPanelView>();
        ASSERT_NE(panel, nullptr) << c.held;
        const std::vector<ItemData> shown = ShownItems(panel->receiveItems);
        const bool chestShown =
            std::any_of(shown.begin(), shown.end(), [](const ItemData& i) { return i.Type == ItemType::Chest; });
        EXPECT_EQ(chestShown, c.chestShown) << c.held << " chests held";
        EXPECT_EQ(progress->Chests.size(), c.heldAfter) << c.held << " chests held";
        // The filter has to work on a copy: the configuration is shared, and a chest removed from
        // it would be missing the next time the level is won.
        EXPECT_EQ(level.RewardItems.size(), 2u) << "the level's own list is not changed";
        if (c.chestShown) {
            // A granted chest is appended, so the last one carries the id given in the reward
            // entry. In the other case the last is one of the blank chests put there by the test.
            EXPECT_EQ(progress->Chests.back().ChestID, 2);
        }
    }
}

TEST_F(ResultPanelFixture, ContinuingTwiceAsksForOneAdvertAndLoadsTheLoadingSceneOnce) {
    BootIntoLevel(1);
    Win();
    auto* panel = Find<WinPanelView>();
    ASSERT_NE(panel, nullptr);
    // Winning has saved already; the count is taken here so that only saves made by leaving would
    // show.
    const int saves = Logged("ProgressManager.SaveAll");
    ASSERT_TRUE(Press("ContinueButton"));
    // After the tap, the handler is called directly and the button's event is raised by hand, so
    // two more requests arrive while the panel is hiding. The panel itself must ignore them, as
    // neither goes through the check for a pressable button.
    panel->ProcessContinue();
    panel->continueButton->onClick.Invoke();
    EXPECT_FALSE(Press("ContinueButton")) << "the hiding panel takes no more presses";
    world->Seconds(1.5);
    EXPECT_EQ(Logged("Publisher: interstitial ad_interstitial_win_screen_collect"), 1);
    EXPECT_EQ(loadingSceneLoads, 1);
    EXPECT_EQ(Logged("Music low-pass off"), 1);
    EXPECT_EQ(Logged("ProgressManager.SaveAll"), saves) << "leaving saves nothing more";
}

TEST_F(ResultPanelFixture, WinningTheTutorialHidesTheStagePlaqueAndAsksForARating) {
    // Level 0 writes no level record to the store, so the game starts as for a new player, in the
    // tutorial.
    BootIntoLevel(0);
    ASSERT_TRUE(progress->IsTutorLevel());
    // The tutorial's first stage pauses the game, and a panel's load waits for the pause to end.
    Get<GamePauseWithDelaySignal>()->Dispatch(false, 0.0f);
    world->Frames(2);
    Win();
    auto* panel = Find<WinPanelView>();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->levelTextPlaque->activeSelf());
    EXPECT_EQ(Logged("Publisher: rate prompt"), 1);
    EXPECT_EQ(Logged("Win panel shown: tutorial level"), 1);
    // Passing the tutorial counts as reaching level 1, where winning level 1 gives 2.
    EXPECT_EQ(progress->MaxPassedActualLevelNum, 1);
}
