/*
 * Tests the lobby around its pages: the strip that slides between home and upgrades, the red dot
 * on the upgrade button, the presentation of new towers and the queue of chest timers. The upgrade
 * page arrives from a scene of its own about a second after the lobby starts, so a test either
 * waits for it with ArriveUpgradePage or acts earlier on purpose. State that must be there when
 * the lobby starts is written in the boot callback. Changes made to the progress later need an
 * explicit refresh or signal before the lobby shows them.
 */
#include <gtest/gtest.h>

#include <any>
#include <vector>

#include "ChestView.h"
#include "LobbyFixture.h"
#include "Managers/ItemsManager.h"
#include "Managers/ScenesLoader.h"
#include "Managers/TutorManager.h"
#include "Options/CommonOptions.h"
#include "Options/Config.h"
#include "Platform/DateTime.h"
#include "Platform/Time.h"
#include "Platform/Transform.h"
#include "Platform/Tween/Tweens.h"
#include "Platform/UI/CanvasGroup.h"
#include "Utils/Signals.h"
#include "Views/ScenesLoaderCover.h"

using namespace Hexhold;

class LobbyPagesTest : public LobbyFixture {
protected:
    Platform::GameObject* ArriveUpgradePage() {
        // The extra frames let the requested scene load and hand its page over. The result is null
        // if the page has still not arrived.
        world->Seconds(1.0);  // the lobby asks for the page's scene after a second
        world->Frames(3);
        return lobby->UpgradePage();
    }
    bool Selected(const char* button) const {
        // The selected mark is found by position, as the button's first child, so reordering the
        // button's children breaks this helper.
        return world->world.Find(button)->transform()->GetChild(0)->gameObject()->activeSelf();
    }
    // At rest this is 0 for the home page and 1080 for the upgrade page.
    float StripX() const { return lobby->pageTransform->localPosition().x; }
};

// The home button has two roles: it returns to the home page from another page, and starts the
// chosen level when home is already the current page. The log checks below tell the two apart.
TEST_F(LobbyPagesTest, TheHomeButtonOnTheUpgradePageGoesHomeAndDoesNotStartTheLevel) {
    BootIntoLobby(2);
    // Before the page has arrived the choice is only recorded.
    ASSERT_TRUE(Press("UpgradeButton"));
    EXPECT_EQ(lobby->CurrentPage(), LobbyPanelView::LobbyPage::Upgrade);
    // With no page to slide to, the home page must stay visible, or the lobby would be blank.
    EXPECT_TRUE(lobby->homePage->activeSelf());
    ASSERT_TRUE(Press("HomeButton"));
    EXPECT_EQ(lobby->CurrentPage(), LobbyPanelView::LobbyPage::Home);
    EXPECT_FALSE(world->Logged("Lobby: level"));

    Platform::GameObject* page = ArriveUpgradePage();
    EXPECT_EQ(page->transform()->parent(), lobby->pageTransform) << "the page joins the strip";
    EXPECT_FALSE(SceneLoaded("UpgradeLobbyPanel")) << "its empty scene goes";
    ASSERT_TRUE(Press("UpgradeButton"));
    world->Seconds(0.3);
    EXPECT_FLOAT_EQ(StripX(), 1080.0f);
    EXPECT_FALSE(lobby->homePage->activeSelf());
    EXPECT_TRUE(Selected("UpgradeButton"));
    EXPECT_FALSE(Selected("HomeButton"));

    ASSERT_TRUE(Press("HomeButton"));
    world->Seconds(0.3);
    EXPECT_FLOAT_EQ(StripX(), 0.0f);
    EXPECT_TRUE(lobby->homePage->activeSelf());
    EXPECT_FALSE(page->activeSelf());
    EXPECT_TRUE(Selected("HomeButton"));
    EXPECT_FALSE(world->Logged("Lobby: level")) << "the level is not started";
    EXPECT_TRUE(SceneLoaded("LobbyPanel"));

    // The shop button leaves the current page at home, so the next press on the home button counts
    // as a press at home and starts the level.
    ASSERT_TRUE(Press("ShopButton"));
    EXPECT_EQ(lobby->CurrentPage(), LobbyPanelView::LobbyPage::Home) << "the shop has no page";
    ASSERT_TRUE(Press("HomeButton"));
    EXPECT_TRUE(world->Logged("Lobby: level 2 starts"));
}

TEST_F(LobbyPagesTest, LeavingTheHomePageDuringACardTransitionLeavesTheCardSettled) {
    BootIntoLobby(3);
    ArriveUpgradePage();
    ASSERT_TRUE(Press("LevelLeftButton"));
    ASSERT_TRUE(Press("UpgradeButton"));  // the home page goes off before the card's animation ends
    world->Seconds(0.5);
    ASSERT_FALSE(lobby->homePage->activeSelf());
    // The card's animation cannot play on while its page is inactive, so the transition has to be
    // ended when the page goes off. If it stayed marked as running, later arrow presses would be
    // dropped.
    EXPECT_FALSE(chooser->IsAnimatingTransition());
    EXPECT_EQ(LevelText(), "2. Stony Ford");
    ASSERT_TRUE(Press("HomeButton"));
    world->Seconds(0.3);
    // Shows that the card still works after the interruption: the choice goes from 2 to 1.
    ASSERT_TRUE(Press("LevelLeftButton"));
    world->Seconds(0.5);
    EXPECT_EQ(progress->ChosenLevelNumToPlay, 1);
    EXPECT_EQ(LevelText(), "1. Green Valley");
}

TEST_F(LobbyPagesTest, TheRedDotShowsAnAffordableUpgradeUntilThePageIsOpened) {
    BootIntoLobby(2);
    ItemsManager* items = Get<ItemsManager>();
    // Whether an upgrade is affordable at the start depends on the configuration, so the dot is
    // compared with the manager's answer and not with a fixed value.
    EXPECT_EQ(lobby->UpgradeLobbyButtonRedDot->activeSelf(), items->HasUpgradesAvailable());
    // Enough of everything for any upgrade.
    for (auto& [type, parts] : progress->TowerParts) parts = 100000;
    progress->BaseParts = 100000;
    progress->Currencies[CurrencyType::Meta] = 100000;
    progress->Currencies[CurrencyType::Coin] = 100000;
    ASSERT_TRUE(items->HasUpgradesAvailable());
    // The amounts were written straight into the progress, so the dot is refreshed by hand.
    lobby->RefreshRedDots();
    EXPECT_TRUE(lobby->UpgradeLobbyButtonRedDot->activeSelf());

    // The lobby tutorial's first stage ends when the upgrades are opened.
    TutorManager* tutor = Get<TutorManager>();
    tutor->StartLobbyTutor();
    ASSERT_EQ(tutor->CurrentStageInfo.StageNum, 1);
    ArriveUpgradePage();
    ASSERT_TRUE(Press("UpgradeButton"));
    EXPECT_FALSE(lobby->UpgradeLobbyButtonRedDot->activeSelf()) << "the player is looking at the upgrades";
    EXPECT_EQ(tutor->CurrentStageInfo.TutorType, TutorStageInfo::Type::Lobby);
    EXPECT_EQ(tutor->CurrentStageInfo.StageNum, 2);
    ASSERT_TRUE(Press("HomeButton"));
    // Nothing was bought, so the upgrades are still affordable and the dot returns once the page
    // is left.
    EXPECT_TRUE(lobby->UpgradeLobbyButtonRedDot->activeSelf());
}

TEST_F(LobbyPagesTest, TwoNewTowerKindsArePresentedOneAtATimeInTheBalanceTablesOrder) {
    std::vector<TowerType> kinds;
    std::vector<TowerType> presented;
    BootIntoLobby(3, [&] {
        for (const TowerConfig& tower : Get<Config>()->BalanceConfig().TowerLevels)
            if (tower.ItemType != TowerType::MachineGun && kinds.size() < 2) kinds.push_back(tower.ItemType);
        // A failed ASSERT here leaves only the callback, not the test.
        ASSERT_EQ(kinds.size(), 2u);
        // Opened in the other order than the table's.
        progress->OpenedTowers = {TowerType::MachineGun, kinds[1], kinds[0]};
        // The machine gun is marked as shown already, which leaves exactly the two other kinds to
        // present.
        progress->NewTowersShown = {TowerType::MachineGun};
        // Added before the lobby starts, so that the first presentation is not missed. The lambda
        // refers to the local `presented` and is therefore removed at the end of the test.
        Get<OnSceneViewLoadedSignal>()->AddListener(this, [&](const SceneInfo* info) {
            // The scene type is checked first because other scenes raise this signal too, and
            // any_cast throws when Data holds another type.
            if (info != nullptr && info->Type == SceneType::NewTowerPanel)
                presented.push_back(std::any_cast<TowerType>(info->Data));
        });
    });
    // The first scene goes about two seconds after start-up: the first trigger.
    world->Seconds(3.0);
    ASSERT_EQ(presented, std::vector<TowerType>{kinds[0]});
    // A kind joins the shown list when it is presented, so a restart would not present it again.
    EXPECT_EQ(progress->NewTowersShown, (std::vector<TowerType>{TowerType::MachineGun, kinds[0]}));
    EXPECT_TRUE(world->Logged("TowersInfo has been saved"));
    ASSERT_TRUE(Press("ExitButton"));
    world->Seconds(0.5);

    // The next one: the end of a loading cover.
    ASSERT_NE(ScenesLoaderCover::Instance, nullptr);
    // Dispatched by hand in place of a real loading. One trigger presents one kind at most, so the
    // second kind needs this one.
    ScenesLoaderCover::Instance->EndLoadingSignal.Dispatch();
    world->Seconds(0.5);
    EXPECT_EQ(presented, (std::vector<TowerType>{kinds[0], kinds[1]}));
    ASSERT_TRUE(Press("ExitButton"));
    world->Seconds(0.5);
    ScenesLoaderCover::Instance->EndLoadingSignal.Dispatch();
    world->Seconds(0.5);
    EXPECT_EQ(presented.size(), 2u) << "every kind is presented once";
    Get<OnSceneViewLoadedSignal>()->RemoveAllListeners(this);
}

TEST_F(LobbyPagesTest, ChestSlotsRunOneTimerAtATime) {
    BootIntoLobby(2, [this] {
        // Replaces the whole list with three chests whose timers have not started.
        progress->Chests.assign(3, ChestData{});
        for (ChestData& chest : progress->Chests) chest.ChestID = Get<Config>()->ChestsConfig().Chests.front().ChestID;
    });
    HomeLobbyPageView* home = Find<HomeLobbyPageView>();
    ASSERT_EQ(home->chests.size(), 3u);
    // Reads the slots anew at each call, so the same helper serves before and after each change.
    auto states = [home] {
        std::vector<ChestView::ChestState> s;
        for (ChestView* slot : home->chests) s.push_back(slot->State());
        return s;
    };
    using S = ChestView::ChestState;
    EXPECT_EQ(states(), (std::vector<S>{S::Timer, S::WaitingTurn, S::WaitingTurn}));
    EXPECT_TRUE(progress->Chests[0].TimerStarted);
    EXPECT_FALSE(progress->Chests[1].TimerStarted);
    EXPECT_TRUE(world->Logged("ChestsInfo has been saved")) << "0.2 s after the timer started";

    // Its time is up: the next chest's timer starts, and the ready one waits to be opened.
    progress->Chests[0].UnlockTime = Platform::DateTime::Now().AddSeconds(-1.0);
    // Works the slots out again at once, without waiting for the timer's next refresh. A ready
    // chest no longer holds up the queue, so the second timer starts.
    home->SetUpChests();
    EXPECT_EQ(states(), (std::vector<S>{S::Ready, S::Timer, S::WaitingTurn}));
    // The signal names no chest; the mark tells which one to remove. The two others then move up a
    // slot: the running timer to the first, the waiting chest to the second, and the third slot is
    // left empty.
    progress->Chests[0].OpenedToReceive = true;
    Get<OnChestRewardReceivedSignal>()->Dispatch();
    EXPECT_EQ(progress->Chests.size(), 2u);
    EXPECT_EQ(states(), (std::vector<S>{S::Timer, S::WaitingTurn, S::Empty}));
    EXPECT_TRUE(home->chests[2]->EmptyState->activeSelf());
    EXPECT_FALSE(home->chests[2]->TimerState->activeSelf());
}

TEST_F(LobbyPagesTest, EmptySlotsShowTheirEmptyLook) {
    BootIntoLobby(1);
    for (ChestView* slot : Find<HomeLobbyPageView>()->chests) {
        EXPECT_EQ(slot->State(), ChestView::ChestState::Empty);
        EXPECT_TRUE(slot->EmptyState->activeSelf());
        EXPECT_FALSE(slot->WaitingTurnState->activeSelf());
        // The timer is an object of its own, so it is checked apart from the state objects.
        EXPECT_FALSE(slot->timerGo->activeSelf());
    }
    EXPECT_EQ(Get<CommonOptions>()->LobbyUpgradeButton, world->world.Find("UpgradeButton")->transform());
}

// Choosing the upgrade page before it has arrived still stops the strip where it is.
TEST_F(LobbyPagesTest, ChoosingTheUpgradePageBeforeItArrivesStopsTheStrip) {
    BootIntoLobby(2);
    ASSERT_EQ(lobby->UpgradePage(), nullptr);
    // The lobby holds the time scale at 0, so the tween has to run on unscaled time to move at
    // all.
    Platform::Tweens::DOLocalMoveX(lobby->pageTransform, 500.0f, 1.0f).SetUpdate(true);
    ASSERT_TRUE(Press("UpgradeButton"));
    // Read after the press, because the strip may move during the frames of the tap. Half a second
    // later the one-second tween would still be running, so an unchanged position proves that it
    // was stopped.
    const float stopped = StripX();
    world->Seconds(0.5);
    EXPECT_FLOAT_EQ(StripX(), stopped);
}
