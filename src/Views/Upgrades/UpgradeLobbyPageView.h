#pragma once
#include "Platform/Framework/Context.h"
#include "Platform/Framework/Mediator.h"
#include "Platform/Framework/View.h"
#include "Utils/Signals.h"

namespace Platform {
class Button;
class GameObject;
}  // namespace Platform

namespace Hexhold {

class BaseUpgradeWindowView;
class ItemsManager;
class TowerUpgradesWindowView;

// The lobby's upgrade page, with a towers tab and a base tab. It opens on the towers tab; the
// other tab's red dot tells that something there can be bought.
class UpgradeLobbyPageView : public Platform::Framework::View {
public:
    enum class UpgradeTab : int { Tower = 0, Base = 1 };

    void Inject(Platform::Framework::Injector& in) override {
        in(itemsManager);
        in(onCurrencyAmountUpdatedSignal);
    }

    // ---- Editor fields ----
    Platform::GameObject* UpgradeTurretsTabRedDot = nullptr;
    Platform::GameObject* UpgradeBaseTabRedDot = nullptr;
    Platform::Button* towersTabButton = nullptr;
    Platform::Button* baseTabButton = nullptr;
    Platform::GameObject* towersUpgradePage = nullptr;
    Platform::GameObject* towersUpgradeTab = nullptr;  // the towers tab button's selected look
    Platform::GameObject* baseUpgradePage = nullptr;
    Platform::GameObject* baseUpgradeTab = nullptr;
    TowerUpgradesWindowView* towerUpgradesWindow = nullptr;
    BaseUpgradeWindowView* baseUpgradeWindow = nullptr;

    void SetTab(UpgradeTab tab);
    void RefreshRedDots();
    UpgradeTab CurrentTab() const { return currentTab; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    ItemsManager* itemsManager = nullptr;
    OnCurrencyAmountUpdatedSignal* onCurrencyAmountUpdatedSignal = nullptr;
    UpgradeTab currentTab = UpgradeTab::Tower;
    int towersClick = 0;
    int baseClick = 0;
};

// The upgrade page's mediator does nothing.
class UpgradeLobbyPageMediator : public Platform::Framework::MediatorOf<UpgradeLobbyPageView> {};

}  // namespace Hexhold
