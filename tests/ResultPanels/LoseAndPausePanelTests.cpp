/*
 * Takes a booted level through its lose panel and its pause panel, pressing the buttons as a
 * player would and then letting time pass for the delayed effects. The lose test compares the
 * currencies in memory and in the store before the panel, while it shows and after leaving, to pin
 * down the moment of granting. The pause tests follow the two ways out, continuing and leaving,
 * which differ in the time scale, the advert and the loading scene. Counts of log lines stand for
 * the effects outside the game's own state.
 */
#include "Managers/CurrencyManager.h"
#include "Managers/PauseManager.h"
#include "Managers/ScenesLoader.h"
#include "ResultPanelFixture.h"
#include "Views/Panels/LosePanelView.h"
#include "Views/Panels/PausePanelView.h"

using namespace Hexhold;

TEST_F(ResultPanelFixture, ALossShowsReducedRewardsWithoutChestsAndGrantsThemOnlyOnLeaving) {
    BootIntoLevel(1);
    PlayedLevel().LoseMultiplier = 0.1f;
    PlayedLevel().RewardItems = {Entry(ItemType::Coin, 25), Entry(ItemType::Chest, 1, "0", 1),
                                 Entry(ItemType::Meta, 15), Entry(ItemType::Coin, 15)};
    // With no chests held there is room for one, so its absence from the tiles comes from losing
    // and not from the limit on held chests.
    HoldChests(0);
    progress->Currencies[CurrencyType::Meta] = 40;
    const int coins = progress->Currencies[CurrencyType::Coin];
    // The raw stored text is kept so that the later comparison notices any write to the record,
    // not just a changed amount.
    const std::string storedBefore = store.GetString(ProgressManager::CURRENCIES_INFO);
    Lose();

    auto* panel = Find<LosePanelView>();
    ASSERT_NE(panel, nullptr);
    const std::vector<ItemData> shown = ShownItems(panel->receiveItems);
    ASSERT_EQ(shown.size(), 3u) << "never a chest";
    EXPECT_EQ(shown[0].Type, ItemType::Coin);
    EXPECT_EQ(shown[0].Amount, 2) << "25 x 0.1";
    EXPECT_EQ(shown[1].Type, ItemType::Coin);
    EXPECT_EQ(shown[1].Amount, 1) << "15 x 0.1 is 1.5: below 2, so 1";
    EXPECT_EQ(shown[2].Type, ItemType::Meta);
    EXPECT_EQ(shown[2].Amount, 1);
    EXPECT_EQ(panel->levelText->text, "Stage 1");
    EXPECT_EQ(Logged("Rewards offered: 2 Coin, 1 Coin, 1 Meta"), 1);
    EXPECT_EQ(progress->Currencies[CurrencyType::Meta], 40) << "nothing is granted while the panel shows";
    EXPECT_EQ(progress->Currencies[CurrencyType::Coin], coins);
    EXPECT_EQ(store.GetString(ProgressManager::CURRENCIES_INFO), storedBefore);
    EXPECT_EQ(world->PlayedSounds("Lose"), 1);

    ASSERT_TRUE(Press("NoThanksButton"));
    panel->ProcessReturnToLobby();  // a second press grants nothing more
    // The 40 held before plus the single Meta shown.
    EXPECT_EQ(progress->Currencies[CurrencyType::Meta], 41);
    // The two coin tiles, 2 and 1, are granted separately and add up.
    EXPECT_EQ(progress->Currencies[CurrencyType::Coin], coins + 3);
    EXPECT_TRUE(ShownItems(panel->receiveItems).empty()) << "the tiles go as the rewards are granted";
    EXPECT_NE(store.GetString(ProgressManager::CURRENCIES_INFO).find("\"Meta\": 41"), std::string::npos);
    EXPECT_EQ(progress->Chests.size(), 0u);
    EXPECT_EQ(Logged("Rewards granted: 2 Coin, 1 Coin, 1 Meta"), 1);
    world->Seconds(1.5);
    EXPECT_EQ(Logged("Publisher: interstitial ad_interstitial_lose_screen_collect"), 1);
    EXPECT_EQ(loadingSceneLoads, 1);
    EXPECT_EQ(progress->ChosenLevelNumToPlay, 1) << "the same level is offered again";
}

TEST_F(ResultPanelFixture, ContinuingFromThePauseGivesThePauseBackAfterTheDelayAndAsksForAnAdvert) {
    BootIntoLevel(1);
    auto* pause = Get<PauseManager>();
    Get<ScenesLoader>()->LoadScene(SceneType::PausePanel);
    world->Seconds(0.5);
    ASSERT_NE(Find<PausePanelView>(), nullptr);
    EXPECT_EQ(Platform::Time::timeScale(), 0.0f);
    EXPECT_EQ(Logged("Music low-pass on"), 1);

    ASSERT_TRUE(Press("ContinueButton"));
    // The pause flag falls at once, while the time scale stays at zero until the delay is over;
    // code that reads one cannot assume the other.
    EXPECT_FALSE(pause->IsPause);
    EXPECT_EQ(Platform::Time::timeScale(), 0.0f) << "the configured delay has not passed yet";
    world->Seconds(0.3);
    EXPECT_EQ(Platform::Time::timeScale(), 1.0f);
    world->Seconds(0.5);
    EXPECT_EQ(Logged("Publisher: interstitial ad_interstitial_close_pause"), 1);
    EXPECT_FALSE(SceneLoaded("PausePanel"));
    EXPECT_EQ(loadingSceneLoads, 0);
    EXPECT_EQ(Logged("Music low-pass off"), 1);
}

TEST_F(ResultPanelFixture, LeavingFromThePauseAsksForNoAdvertAndRestartsThroughTheLoadingScene) {
    BootIntoLevel(1);
    Get<ScenesLoader>()->LoadScene(SceneType::PausePanel);
    world->Seconds(0.5);
    // Booting may have saved already, so only the difference from this count matters.
    const int saves = Logged("ProgressManager.SaveAll");
    ASSERT_TRUE(Press("ExitButton"));
    world->Seconds(0.4);
    EXPECT_EQ(Platform::Time::timeScale(), 0.0f) << "the level is abandoned, not resumed";
    world->Seconds(1.0);
    // The text stops before the advert's name, so an interstitial of whatever name would be
    // counted.
    EXPECT_EQ(Logged("Publisher: interstitial"), 0);
    EXPECT_EQ(loadingSceneLoads, 1);
    EXPECT_EQ(Logged("ProgressManager.SaveAll"), saves) << "nothing is saved by leaving";
}
