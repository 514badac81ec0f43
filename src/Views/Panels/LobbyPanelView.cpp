/*
 * Runs the lobby over a stopped level: it slides between the home and upgrade pages, starts the
 * level from the home button and presents newly opened towers. Start subscribes, stops game time,
 * selects the home page and begins the delayed load of the upgrade page, which arrives through a
 * signal and is attached to the strip. Button clicks meet in SetPage or ProcessStartClick, and
 * both depend on currentPage and upgradePage. Since the time scale is 0 here, the waits and slides
 * of this class run on real time.
 */
#include "Views/Panels/LobbyPanelView.h"

#include <algorithm>

#include "Managers/ItemsManager.h"
#include "Managers/ProgressManager.h"
#include "Managers/ScenesLoader.h"
#include "Managers/SoundManager.h"
#include "Managers/TutorManager.h"
#include "Options/CommonOptions.h"
#include "Options/Config.h"
#include "Platform/GameObject.h"
#include "Platform/SceneManager.h"
#include "Platform/Time.h"
#include "Platform/Transform.h"
#include "Platform/Tween/Tweens.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/RectTransform.h"
#include "Utils/Constants.h"
#include "Utils/Debugger/Debugger.h"
#include "Views/ScenesLoaderCover.h"
#include "Views/UI/LobbyHomeButton.h"

namespace Hexhold {

namespace {
bool Contains(const std::vector<TowerType>& list, TowerType type) {
    return std::find(list.begin(), list.end(), type) != list.end();
}
}  // namespace

void LobbyPanelView::Inject(Platform::Framework::Injector& in) {
    BasePanelView::Inject(in);
    in(itemsManager);
    in(progressManager);
    in(commonOptions);
    in(tutorManager);
    in(levelStartedSignal);
    in(onUpgradeLobbyPageLoadedSignal);
}

void LobbyPanelView::Start() {
    SoundManager::SwitchMusic(MusicType::Lobby);
    BasePanelView::Start();
    SubscribeToCallbacks(true);
    // Upgrade rewards fly to the upgrade button.
    if (upgradeButton != nullptr) commonOptions->LobbyUpgradeButton = upgradeButton->transform();
    // Stays at 0 until ProcessStartClick sets it back to 1.
    Platform::Time::SetTimeScale(0.0f);
    SetPage(LobbyPage::Home);
    StartCoroutine(LoadUpgradePageLater());
    Debugger::Log("Lobby shown: level " + std::to_string(progressManager->ChosenLevelNumToPlay) + " of " +
                      std::to_string(progressManager->MaxPassedActualLevelNum),
                  LogsCategory::Log);
}

void LobbyPanelView::OnDestroy() {
    SubscribeToCallbacks(false);
    // The slide's completion callback captures this, so the slide must not outlive the panel.
    if (pageTransform != nullptr) Platform::Tweens::Kill(pageTransform);
    // Cleared only while it still points at this lobby's button, so that a target set by someone
    // else is kept.
    if (upgradeButton != nullptr && commonOptions->LobbyUpgradeButton == upgradeButton->transform())
        commonOptions->LobbyUpgradeButton = nullptr;
}

void LobbyPanelView::SubscribeToCallbacks(bool subscribe) {
    // Makes repeated calls harmless to the bookkeeping: starting a level unsubscribes, and
    // OnDestroy then asks for the same again. Without the check a second subscribe would also add
    // each listener twice.
    if (subscribe == subscribed) return;
    subscribed = subscribe;
    Platform::SceneManager& scenes = Platform::SceneManager::Instance();
    if (subscribe) {
        // The button and scene listeners are lambdas, so the ids returned here are the only handle
        // for removing them later; the signals are cleared by owner instead.
        if (upgradeButton != nullptr)
            upgradeClick = upgradeButton->onClick.AddListener([this] { SetPage(LobbyPage::Upgrade); });
        if (shopButton != nullptr) shopClick = shopButton->onClick.AddListener([this] { SetPage(LobbyPage::Shop); });
        if (homeButton != nullptr) {
            homeButton->HomeButtonPressedSignal.AddListener(this, &LobbyPanelView::ProcessHomeButtonPressed);
            homeButton->HomeButtonReleasedSignal.AddListener(this, &LobbyPanelView::ProcessHomeButtonReleased);
        }
        sceneUnloadedListener =
            scenes.AddSceneUnloadedListener([this](const std::string& name) { ProcessSceneUnloaded(name); });
        // The cover is remembered so that unsubscribing can compare it with the current instance,
        // which may have changed by then.
        cover = ScenesLoaderCover::Instance;
        if (cover != nullptr) cover->EndLoadingSignal.AddListener(this, &LobbyPanelView::TryShowNewTowerPanel);
        onUpgradeLobbyPageLoadedSignal->AddListener(this, &LobbyPanelView::ProcessUpgradePageLoaded);
    } else {
        if (upgradeButton != nullptr) upgradeButton->onClick.RemoveListener(upgradeClick);
        if (shopButton != nullptr) shopButton->onClick.RemoveListener(shopClick);
        if (homeButton != nullptr) {
            homeButton->HomeButtonPressedSignal.RemoveAllListeners(this);
            homeButton->HomeButtonReleasedSignal.RemoveAllListeners(this);
        }
        scenes.RemoveSceneUnloadedListener(sceneUnloadedListener);
        // The cover outlives scenes, but not the world: only one still in place is told.
        if (cover != nullptr && cover == ScenesLoaderCover::Instance) cover->EndLoadingSignal.RemoveAllListeners(this);
        cover = nullptr;
        onUpgradeLobbyPageLoadedSignal->RemoveAllListeners(this);
    }
}

Platform::Routine LobbyPanelView::LoadUpgradePageLater() {
    co_await Platform::WaitForSecondsRealtime(UpgradePageLoadDelay);
    // If the player starts the level within the first second, subscribed is already false and the
    // page is not loaded at all.
    if (subscribed && scenesLoader != nullptr) scenesLoader->LoadScene(SceneType::UpgradeLobbyPanel);
}

void LobbyPanelView::ProcessUpgradePageLoaded(Platform::GameObject* page) {
    if (page == nullptr) return;
    upgradePage = page;
    // The page leaves its own scene for the lobby's strip, where it stays where it was built.
    if (pageTransform != nullptr) page->transform()->SetParent(pageTransform, true);
    // Must come after the page has been moved to the strip; while still in its own scene it would
    // be unloaded with it.
    if (scenesLoader != nullptr) scenesLoader->UnloadScene(SceneType::UpgradeLobbyPanel);
}

void LobbyPanelView::SetPage(LobbyPage page) {
    if (page == LobbyPage::Shop) return;
    currentPage = page;
    // Stops a slide still under way before its completion callback can run. Otherwise, going home
    // in the middle of a slide to the upgrades would let the old callback switch the home page
    // off.
    if (pageTransform != nullptr) Platform::Tweens::Kill(pageTransform);
    // currentPage already says Upgrade at this point, so the next release of the home button leads
    // back to Home instead of starting the level.
    if (page == LobbyPage::Upgrade && upgradePage == nullptr) return;
    if (page == LobbyPage::Home) {
        // The page being entered is switched on before the slide and the one being left goes off
        // only when it ends, so both are visible while the strip moves.
        if (homePage != nullptr) homePage->SetActive(true);
        if (upgradePage != nullptr && pageTransform != nullptr) {
            Platform::Tweens::DOLocalMoveX(pageTransform, 0.0f, PageSlideSeconds).SetUpdate(true).OnComplete([this] {
                if (upgradePage != nullptr) upgradePage->SetActive(false);
            });
        }
        SetSelected(homeButton, true);
        SetSelected(upgradeButton, false);
        RefreshRedDots();
        return;
    }
    upgradePage->SetActive(true);
    if (pageTransform != nullptr) {
        const auto* rect = pageTransform->gameObject()->GetComponent<Platform::RectTransform>();
        const float width = rect != nullptr ? rect->rect().width : 0.0f;
        // The strip moves right by its own width to reveal the page on the left: with a width of
        // 1080, x goes from 0 to 1080, and Home brings it back to 0. Without a RectTransform the
        // width is 0 and the strip slides to 0.
        Platform::Tweens::DOLocalMoveX(pageTransform, width, PageSlideSeconds).SetUpdate(true).OnComplete([this] {
            if (homePage != nullptr) homePage->SetActive(false);
        });
    }
    SetSelected(upgradeButton, true);
    SetSelected(homeButton, false);
    tutorManager->ProcessEvent(TutorEvent::UpgradePageOpened);
    RefreshRedDots();
    // The player is looking at the upgrades now.
    if (UpgradeLobbyButtonRedDot != nullptr) UpgradeLobbyButtonRedDot->SetActive(false);
}

void LobbyPanelView::SetSelected(Platform::Component* button, bool selected) {
    // Accepts a missing button, and a button with fewer than two children changes only the looks
    // it has.
    if (button == nullptr) return;
    Platform::Transform* t = button->transform();
    if (t->childCount() > 0) t->GetChild(0)->gameObject()->SetActive(selected);
    if (t->childCount() > 1) t->GetChild(1)->gameObject()->SetActive(!selected);
}

void LobbyPanelView::RefreshRedDots() {
    if (UpgradeLobbyButtonRedDot != nullptr) UpgradeLobbyButtonRedDot->SetActive(itemsManager->HasUpgradesAvailable());
}

void LobbyPanelView::ProcessHomeButtonPressed() {
    if (currentPage == LobbyPage::Home && homeButton != nullptr) homeButton->PlayAnim();
}

void LobbyPanelView::ProcessHomeButtonReleased() {
    // The same button means "play" on the home page and "back" on any other, decided by the page
    // shown at release. The press handler animates only in the first case.
    if (currentPage == LobbyPage::Home)
        ProcessStartClick();
    else
        SetPage(LobbyPage::Home);
}

void LobbyPanelView::ProcessStartClick() {
    // Unsubscribing comes first, so a second release cannot start the level again and no new tower
    // panel opens over the running level. Time runs again before the signal goes out, so its
    // listeners start with a moving clock.
    SubscribeToCallbacks(false);
    Hide();
    Platform::Time::SetTimeScale(1.0f);
    // Keeps the remaining buttons from taking taps while the lobby hides.
    if (canvasGroup != nullptr) canvasGroup->interactable = false;
    Debugger::Log("Lobby: level " + std::to_string(progressManager->ChosenLevelNumToPlay) + " starts",
                  LogsCategory::Log);
    levelStartedSignal->Dispatch();
}

void LobbyPanelView::ProcessSceneUnloaded(const std::string& sceneName) {
    // One of two moments that lead to the new tower check; the other is the end of the loading
    // cover.
    if (sceneName == Constants::FirstInitScene) TryShowNewTowerPanel();
}

void LobbyPanelView::TryShowNewTowerPanel() {
    if (config == nullptr || scenesLoader == nullptr) return;
    for (const TowerConfig& tower : config->BalanceConfig().TowerLevels) {
        const TowerType type = tower.ItemType;
        // With two kinds opened and neither shown, the first call presents the one earlier in the
        // table and the next call the other. The check is by kind, so a kind listed twice in the
        // table is still presented once.
        if (!Contains(progressManager->OpenedTowers, type) || Contains(progressManager->NewTowersShown, type)) continue;
        scenesLoader->LoadScene(SceneType::NewTowerPanel, type);
        // The kind is recorded and saved as soon as its panel is requested, not when it is closed,
        // so the next call moves on to another kind.
        progressManager->NewTowersShown.push_back(type);
        progressManager->SaveTowersInfo();
        return;
    }
}

}  // namespace Hexhold
