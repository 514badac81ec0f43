/*
 * Boots the game into the lobby with chosen holdings, buys upgrades by pressing the page's buttons
 * and checks the result in memory, in the saved records and on screen. The holdings callback runs
 * during the boot, where it reads prices from the configuration and sets the player's parts and
 * gems to match them. Tests then press buttons by name and read the cards or the base window. The
 * tower test goes on into play to see the bought level built.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "LobbyFixture.h"
#include "Managers/HexManager.h"
#include "Managers/ItemsManager.h"
#include "Managers/TowersManager.h"
#include "Managers/TutorManager.h"
#include "Options/Config.h"
#include "Platform/UI/Image.h"
#include "Views/FieldHex.h"
#include "Views/TowersAndBullets/TowerView.h"
#include "Views/Upgrades/BaseUpgradeWindowView.h"
#include "Views/Upgrades/TowerUpgradeButtonView.h"
#include "Views/Upgrades/UpgradeLobbyPageView.h"

using namespace Hexhold;

class UpgradePageTest : public LobbyFixture {
protected:
    // Into the lobby on the upgrade page; `holdings` sets what the player owns before the lobby.
    template <class F>
    void OpenUpgradesWith(F&& holdings) {
        BootIntoLobby(2, holdings);
        world->Seconds(1.2);  // the page arrives a second after the lobby opens
        ASSERT_NE(lobby->UpgradePage(), nullptr);
        ASSERT_TRUE(Press("UpgradeButton"));
        world->Seconds(0.3);
        page = lobby->UpgradePage()->GetComponent<UpgradeLobbyPageView>();
        ASSERT_NE(page, nullptr);
    }
    // Searches the live scene at each call, so it needs the page to be there already. A kind
    // without a card gives null.
    TowerUpgradeButtonView* Card(TowerType type) const {
        for (auto* card : world->world.FindObjectsOfType<TowerUpgradeButtonView>())
            if (card->Type() == type) return card;
        return nullptr;
    }
    // Reads back what was written to the store, not the progress object in memory, so a purchase
    // that was never saved fails here. A missing or broken record makes the parse throw.
    nlohmann::json Record(const char* key) { return nlohmann::json::parse(store.GetString(key)); }
    // Levels are indexed from 0 while the labels count from 1: entry 1 is what the card calls "Lvl
    // 2".
    const std::vector<TowerInfo>& MachineGunLevels() const {
        return Get<Config>()->BalanceConfig().GetTowerConfig(TowerType::MachineGun)->LevelsInfo;
    }

    UpgradeLobbyPageView* page = nullptr;
};

TEST_F(UpgradePageTest, ATowerUpgradeBoughtOnThePageIsSavedAndBuildsTheNextLevel) {
    // Declared outside the callback and filled in it, so the prices and statistics stay at hand
    // for the checks after the boot.
    TowerInfo next;
    OpenUpgradesWith([&] {
        next = MachineGunLevels()[1];
        // The parts match the price exactly and the gems exceed it by 7, so a correct purchase
        // leaves 0 and 7. Any other remainder means the wrong amount was taken.
        progress->TowerParts[TowerType::MachineGun] = next.UpgradeTowerPartsPrice;
        progress->Currencies[CurrencyType::Meta] = next.UpgradeMetaPrice + 7;
    });
    EXPECT_EQ(page->CurrentTab(), UpgradeLobbyPageView::UpgradeTab::Tower) << "the page opens on the towers";
    EXPECT_FALSE(Press("TowerUpgradeShotgun")) << "without its parts a kind offers no button";
    ASSERT_TRUE(Press("TowerUpgradeMachineGun"));

    EXPECT_TRUE(world->Logged("Tower MachineGun upgraded to level 2"));
    // The lobby tutorial, begun with the lobby since the upgrade was affordable, is over.
    EXPECT_EQ(Get<TutorManager>()->CurrentStageInfo.StageNum, static_cast<int>(TutorStage::LobbyUpgraded));
    EXPECT_TRUE(progress->ShownLobbyTutor);
    EXPECT_EQ(progress->TowerLevels[TowerType::MachineGun], 1);
    EXPECT_EQ(Record(ProgressManager::TOWERS_INFO)["towerLevels"]["MachineGun"], 1);
    EXPECT_EQ(Record(ProgressManager::TOWERS_INFO)["towerParts"]["MachineGun"], 0) << "the parts are spent";
    EXPECT_EQ(Record(ProgressManager::CURRENCIES_INFO)["currencies"]["Meta"], 7) << "and the gems";
    EXPECT_EQ(Card(TowerType::MachineGun)->levelText->text, "Lvl 2");
    EXPECT_FALSE(Press("TowerUpgradeMachineGun")) << "the next level's parts are not there";

    // Home, then play: the level is built with the new statistics.
    ASSERT_TRUE(Press("HomeButton"));
    world->Seconds(0.3);
    ASSERT_TRUE(Press("HomeButton"));
    // Polls frame by frame, for at most 600 frames, until the first tower slot can be pressed. The
    // assertion after it turns a game that never starts into a failure instead of a hang.
    for (int i = 0; i < 600 && Platform::UiLookup::FindPressable("TowerSlot0") == nullptr; ++i) world->Frames(1);
    ASSERT_NE(Platform::UiLookup::FindPressable("TowerSlot0"), nullptr);
    FieldHex* free = nullptr;
    // Any free cell will do; the loop keeps the last one found.
    for (FieldHex* hex : world->world.FindObjectsOfType<FieldHex>())
        if (hex->IsFreeForBuildingTower()) free = hex;
    ASSERT_NE(free, nullptr);
    TowerView* tower = Get<TowersManager>()->SpawnTower(free, TowerType::MachineGun, false);
    ASSERT_NE(tower, nullptr);
    // Compared with the entry copied before the purchase, so a tower still built from level index
    // 0 fails wherever the two levels differ.
    EXPECT_FLOAT_EQ(tower->TowerInfo().Damage, next.Damage);
    EXPECT_FLOAT_EQ(tower->TowerInfo().FireRate, next.FireRate);
}

// A purchase is whole or nothing: with the parts but a gem short, pressing the button takes nothing.
TEST_F(UpgradePageTest, AnUpgradeAGemShortTakesNothing) {
    TowerInfo next;
    OpenUpgradesWith([&] {
        next = MachineGunLevels()[1];
        progress->TowerParts[TowerType::MachineGun] = next.UpgradeTowerPartsPrice;
        progress->Currencies[CurrencyType::Meta] = next.UpgradeMetaPrice - 1;
    });
    TowerUpgradeButtonView* card = Card(TowerType::MachineGun);
    // The button is darkened but still pressable, unlike the case without parts, where there is no
    // button to press. That is why the refusal has to come from the purchase itself.
    EXPECT_TRUE(card->upgradeButtonDarken->activeSelf()) << "the button shows the gems are short";
    ASSERT_TRUE(Press("TowerUpgradeMachineGun"));
    EXPECT_TRUE(world->Logged("Not enough for MachineGun upgrade"));
    // Level, parts and gems are each checked, because a purchase that took the parts before
    // finding the gems short would leave the player poorer with nothing gained.
    EXPECT_EQ(progress->TowerLevels[TowerType::MachineGun], 0);
    EXPECT_EQ(progress->TowerParts[TowerType::MachineGun], next.UpgradeTowerPartsPrice);
    EXPECT_EQ(progress->Currencies[CurrencyType::Meta], next.UpgradeMetaPrice - 1);
    EXPECT_EQ(card->levelText->text, "Lvl 1");
}

TEST_F(UpgradePageTest, TheBaseIsBoughtOnItsTabAndShowsItsMaximumAtTheLastLevel) {
    std::vector<BaseUpgradeLevelInfo> levels;
    int last = 0;
    OpenUpgradesWith([&] {
        levels = Get<Config>()->BaseUpgradeConfig().Levels;
        last = static_cast<int>(levels.size()) - 1;
        // One below the top, so a single purchase reaches the last level. With 5 levels, last is
        // 4, the player starts at 3 and the final label reads "Lvl 5".
        progress->BaseUpgradeLevel = last - 1;
        // The surplus of 3 parts and 2 gems is what must remain after paying the last level's
        // price.
        progress->BaseParts = levels.back().PriceParts + 3;
        progress->Currencies[CurrencyType::Meta] = levels.back().PriceMeta + 2;
    });
    const BaseUpgradeLevelInfo& reached = levels.back();
    EXPECT_TRUE(page->UpgradeBaseTabRedDot->activeSelf()) << "the base can be bought";
    ASSERT_TRUE(Press("BaseTabButton"));
    // The dot goes out once the tab is open, although nothing has been bought yet.
    EXPECT_FALSE(page->UpgradeBaseTabRedDot->activeSelf());
    auto* window = world->world.FindObjectOfType<BaseUpgradeWindowView>();
    ASSERT_NE(window, nullptr);
    const BaseUpgradeLevelInfo& now = levels[static_cast<size_t>(last - 1)];
    // Below the maximum the text holds the current value followed by a coloured part starting with
    // a plus. At the last level the same label is the bare number.
    EXPECT_NE(window->hpStatText->text.find(std::to_string(now.LevelHp) + " <color=#BBD829>+"), std::string::npos)
        << window->hpStatText->text;

    ASSERT_TRUE(Press("BaseUpgradeButton"));
    EXPECT_TRUE(world->Logged("Base upgraded to level " + std::to_string(last + 1)));
    EXPECT_EQ(progress->BaseUpgradeLevel, last);
    EXPECT_EQ(progress->BaseParts, 3);
    EXPECT_EQ(progress->Currencies[CurrencyType::Meta], 2);
    // Looks for the number anywhere in the record's text, so the check does not depend on the name
    // of the field that holds it.
    EXPECT_NE(Record(ProgressManager::BASE_UPGRADE_LEVEL_INFO).dump().find(std::to_string(last)), std::string::npos);
    // The last level: no price, no next values, no dot.
    EXPECT_TRUE(window->upgradeBaseButtonMaxState->activeSelf());
    EXPECT_FALSE(window->upgradeBaseButtonCompleteState->activeSelf());
    EXPECT_FALSE(window->upgradeBaseButtonIncompleteState->activeSelf());
    EXPECT_EQ(window->hpStatText->text, std::to_string(reached.LevelHp));
    EXPECT_EQ(window->levelText->text, "Lvl " + std::to_string(last + 1));
    ASSERT_TRUE(Press("TowersTabButton"));
    // On the towers tab again the dot could return, but at the last level there is nothing left to
    // buy.
    EXPECT_FALSE(page->UpgradeBaseTabRedDot->activeSelf());
    // Plenty of both, so the refusal below can come only from the level and not from the price.
    progress->BaseParts = 100000;
    progress->Currencies[CurrencyType::Meta] = 100000;
    EXPECT_FALSE(Get<ItemsManager>()->CanUpgradeBase());
}
