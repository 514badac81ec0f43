#include "Views/Upgrades/UpgradeLobbyPageView.h"

#include "Managers/ItemsManager.h"
#include "Platform/GameObject.h"
#include "Platform/UI/Button.h"
#include "Views/Upgrades/BaseUpgradeWindowView.h"

namespace Hexhold {

namespace {
void Show(Platform::GameObject* go, bool shown) {
    if (go != nullptr) go->SetActive(shown);
}
}  // namespace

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
    Show(towersUpgradePage, towers);
    Show(towersUpgradeTab, towers);
    Show(baseUpgradePage, !towers);
    Show(baseUpgradeTab, !towers);
    if (!towers && baseUpgradeWindow != nullptr) baseUpgradeWindow->SetUpBaseUpgrade();
    RefreshRedDots();
}

void UpgradeLobbyPageView::RefreshRedDots() {
    Show(UpgradeTurretsTabRedDot, itemsManager->CanUpgradeTurrets() && currentTab == UpgradeTab::Base);
    Show(UpgradeBaseTabRedDot, itemsManager->CanUpgradeBase() && currentTab == UpgradeTab::Tower);
}

}  // namespace Hexhold
