#pragma once
#include <string>

#include "Platform/Framework/Context.h"
#include "Platform/Routine.h"
#include "Utils/Signals.h"
#include "Views/Panels/BasePanelView.h"

namespace Platform {
class Button;
class GameObject;
class Transform;
}  // namespace Platform

namespace Hexhold {

class CommonOptions;
class ItemsManager;
class LobbyHomeButton;
class ProgressManager;
class ScenesLoaderCover;
class TutorManager;

// The lobby, shown over the level before it is played. Two pages sit side by side on one strip:
// the home page (the level to play, the chest slots) and the upgrade page, which arrives from a
// scene of its own about a second after the lobby opens and is moved onto the strip. The bottom
// bar switches pages; the home button is also the play button while the home page is shown. The
// level behind stands still while the lobby is up. The lobby also presents, once each, the tower
// kinds that have been opened and not yet shown.
class LobbyPanelView : public BasePanelView {
public:
    enum class LobbyPage : int { Upgrade = 0, Home = 1, Shop = 2 };

    static constexpr float PageSlideSeconds = 0.15f;
    static constexpr float UpgradePageLoadDelay = 1.0f;

    void Inject(Platform::Framework::Injector& in) override;

    // ---- Editor fields ----
    Platform::Transform* pageTransform = nullptr;  // the strip with both pages
    Platform::Button* upgradeButton = nullptr;
    LobbyHomeButton* homeButton = nullptr;
    Platform::Button* shopButton = nullptr;
    Platform::GameObject* homePage = nullptr;
    Platform::GameObject* UpgradeLobbyButtonRedDot = nullptr;

    // The shop has no page: asking for it changes nothing. The upgrade page is only recorded as
    // the choice until it has arrived.
    void SetPage(LobbyPage page);
    // Hides the lobby, lets the level's time run and starts the chosen level.
    void ProcessStartClick();
    void RefreshRedDots();
    // Presents the first tower kind, in the balance table's order, that is opened and not yet
    // shown; at most one per call.
    void TryShowNewTowerPanel();

    LobbyPage CurrentPage() const { return currentPage; }
    Platform::GameObject* UpgradePage() const { return upgradePage; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void SubscribeToCallbacks(bool subscribe);
    void ProcessHomeButtonPressed();
    void ProcessHomeButtonReleased();
    void ProcessSceneUnloaded(const std::string& sceneName);
    void ProcessUpgradePageLoaded(Platform::GameObject* page);
    Platform::Routine LoadUpgradePageLater();
    // Child 0 is a bottom button's selected look, child 1 its unselected one.
    static void SetSelected(Platform::Component* button, bool selected);

    ItemsManager* itemsManager = nullptr;
    ProgressManager* progressManager = nullptr;
    CommonOptions* commonOptions = nullptr;
    TutorManager* tutorManager = nullptr;
    LevelStartedSignal* levelStartedSignal = nullptr;
    OnUpgradeLobbyPageLoadedSignal* onUpgradeLobbyPageLoadedSignal = nullptr;

    Platform::GameObject* upgradePage = nullptr;
    LobbyPage currentPage = LobbyPage::Home;

    bool subscribed = false;
    int upgradeClick = 0;
    int shopClick = 0;
    int sceneUnloadedListener = 0;
    ScenesLoaderCover* cover = nullptr;  // whose end of loading is listened to
};

}  // namespace Hexhold
