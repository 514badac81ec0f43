/*
 * Switches the upgrade page between its two tabs and keeps their red dots current. Tab clicks and
 * each enabling go through SetTab, which ends in RefreshRedDots; a currency change calls
 * RefreshRedDots alone.
 */
#include "Views/Upgrades/UpgradeLobbyPageView.h"

#include "Managers/ItemsManager.h"
#include "Platform/GameObject.h"
#include "Platform/UI/Button.h"
#include "Views/UI/ShowObject.h"
#include "Views/Upgrades/BaseUpgradeWindowView.h"

namespace Hexhold {

void UpgradeLobbyPageView::Start() {
    if (baseTabButton != nullptr) baseClick = baseTabButton->onClick.AddListener([this] { SetTab(UpgradeTab::Base); });
    if (towersTabButton != nullptr)
        towersClick = towersTabButton->onClick.AddListener([this] { SetTab(UpgradeTab::Tower); });
    onCurrencyAmountUpdatedSignal->AddListener(this, &UpgradeLobbyPageView::RefreshRedDots);
}

void UpgradeLobbyPageView::OnEnable() { SetTab(UpgradeTab::Tower); }

void UpgradeLobbyPageView::OnDestroy() {
    if (baseTabButton != nullptr) baseTabButton->onClick.RemoveListener(baseClick);
    if (towersTabButton != nullptr) towersTabButton->onClick.RemoveListener(towersClick);
    onCurrencyAmountUpdatedSignal->RemoveListener(this, &UpgradeLobbyPageView::RefreshRedDots);
}

void UpgradeLobbyPageView::SetTab(UpgradeTab tab) {
    currentTab = tab;
    const bool towers = tab == UpgradeTab::Tower;
    ShowObject(towersUpgradePage, towers);
    ShowObject(towersUpgradeTab, towers);
    ShowObject(baseUpgradePage, !towers);
    ShowObject(baseUpgradeTab, !towers);
    // The base window otherwise redraws only on its start, a purchase or a currency change, so
    // opening its tab brings its parts count up to date.
    if (!towers && baseUpgradeWindow != nullptr) baseUpgradeWindow->SetUpBaseUpgrade();
    RefreshRedDots();
}

// A dot can show only on the tab that is not open, so currentTab has to be set before this runs.
void UpgradeLobbyPageView::RefreshRedDots() {
    ShowObject(UpgradeTurretsTabRedDot, itemsManager->CanUpgradeTurrets() && currentTab == UpgradeTab::Base);
    ShowObject(UpgradeBaseTabRedDot, itemsManager->CanUpgradeBase() && currentTab == UpgradeTab::Tower);
}

}  // namespace Hexhold
