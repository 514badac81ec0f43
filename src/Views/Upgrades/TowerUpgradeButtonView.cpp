/*
 * Runs one tower card from its set-up to the purchase of its levels. Init ties the card to a tower
 * kind and has to come first; it decides isMaxLevel, the flag that the later methods check before
 * they touch prices. SetUpPrices stores the next level's cost in the two price items, and
 * UpdatePricesColor compares that cost with what the player owns whenever items or currency
 * change. A click pays the same stored amounts, raises the level, then either loads the next cost
 * or stops listening.
 */
#include "Views/Upgrades/TowerUpgradeButtonView.h"

#include <algorithm>
#include <string>

#include "Components/PriceItem.h"
#include "Managers/ItemsManager.h"
#include "Managers/ProgressManager.h"
#include "Managers/TowersManager.h"
#include "Managers/TutorManager.h"
#include "Options/Config.h"
#include "Platform/Animator.h"
#include "Platform/GameObject.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Slider.h"
#include "Platform/UI/Text.h"
#include "Utils/Debugger/Debugger.h"
#include "Views/UI/Icons.h"
#include "Views/UI/ShowObject.h"

namespace Hexhold {

void TowerUpgradeButtonView::Inject(Platform::Framework::Injector& in) {
    in(onItemAmountUpdatedSignal);
    in(onCurrencyAmountUpdatedSignal);
    in(progressManager);
    in(tutorManager);
    in(itemsManager);
    in(towersManager);
    in(config);
}

void TowerUpgradeButtonView::OnDestroy() {
    // This does nothing for a card that never subscribed, such as one that was at its maximum from
    // the start.
    Listen(false);
    if (upgradeButton != nullptr) upgradeButton->onClick.RemoveListener(clickListener);
}

void TowerUpgradeButtonView::Listen(bool listen) {
    // The flag makes repeated calls harmless: a second Init adds no second pair of listeners, and
    // removal happens only after an adding.
    if (listen == listening) return;
    listening = listen;
    if (listen) {
        onItemAmountUpdatedSignal->AddListener(this, &TowerUpgradeButtonView::UpdatePricesColor);
        onCurrencyAmountUpdatedSignal->AddListener(this, &TowerUpgradeButtonView::UpdatePricesColor);
    } else {
        onItemAmountUpdatedSignal->RemoveListener(this, &TowerUpgradeButtonView::UpdatePricesColor);
        onCurrencyAmountUpdatedSignal->RemoveListener(this, &TowerUpgradeButtonView::UpdatePricesColor);
    }
}

// A kind without an entry counts as level 0. Looking it up with find keeps this read from adding
// an entry to the map.
int TowerUpgradeButtonView::Level() const {
    const auto it = progressManager->TowerLevels.find(towerType);
    return it != progressManager->TowerLevels.end() ? it->second : 0;
}

bool TowerUpgradeButtonView::IsOpened() const {
    const auto& opened = progressManager->OpenedTowers;
    return std::find(opened.begin(), opened.end(), towerType) != opened.end();
}

void TowerUpgradeButtonView::Init(const TowerSlotUIData& data) {
    towerType = data.TowerType;
    if (towerName != nullptr) towerName->text = data.TowerName;
    if (lockedTowerName != nullptr) lockedTowerName->text = data.TowerName;
    Icons::Show(Icons::Tower(towerType), iconImage);
    towerConfig = config->BalanceConfig().GetTowerConfig(towerType);
    // A kind without a table has nothing to buy: it shows as at its maximum.
    isMaxLevel = towerConfig == nullptr || Level() >= towerConfig->MaxLevel();
    // Only a card with something left to buy listens and gets prices. SetUpPrices has to run
    // before UpdateTexts below, which compares the stored prices with the player's items.
    if (!isMaxLevel) {
        Listen(true);
        // Zero marks that no click listener was added yet, so another Init does not register the
        // click twice.
        if (upgradeButton != nullptr && clickListener == 0)
            clickListener = upgradeButton->onClick.AddListener([this] { OnUpgradeButtonClicked(); });
        SetUpPrices();
    }
    const bool opened = IsOpened();
    ShowObject(lockingOverlay, !opened);
    // UpdateTexts, called later, shows the meta price and the parts slider only for an opened
    // kind, so it does not undo the hiding of these two.
    if (!opened) {
        ShowObject(unlockedPartParent, false);
        ShowObject(levelParent, false);
        ShowObject(metaPrice, false);
        ShowObject(towerPartsCounterSlider, false);
    }
    if (levelToUnlockTowerText != nullptr && towerConfig != nullptr)
        levelToUnlockTowerText->text = "Win stage " + std::to_string(towerConfig->WinLevelToUnlock) + " to unlock";
    UpdateTexts();
}

// The cost of a level stands in that level's own row: a tower at stored level 0 pays the prices of
// row 1. Call this only below the maximum level, where towerConfig is set and the next row exists.
void TowerUpgradeButtonView::SetUpPrices() {
    const TowerInfo& next = towerConfig->LevelsInfo[static_cast<size_t>(Level()) + 1];
    ItemData parts = itemsManager->CreateItem(ItemType::TowerParts, towerType, false, false);
    parts.Amount = next.UpgradeTowerPartsPrice;
    ItemData meta = itemsManager->CreateItem(ItemType::Meta, ItemDataValue{}, false, false);
    meta.Amount = next.UpgradeMetaPrice;
    if (towerPartsPrice != nullptr) towerPartsPrice->Init(parts, itemsManager);
    if (metaPrice != nullptr) metaPrice->Init(meta, itemsManager);
}

void TowerUpgradeButtonView::UpdateTexts() {
    // At the maximum the mark replaces the button, the slider and the price, and no price item is
    // read.
    if (isMaxLevel) {
        ShowObject(maxText, true);
        ShowObject(upgradeButton, false);
        ShowObject(towerPartsCounterSlider, false);
        ShowObject(metaPrice, false);
        return;
    }
    ShowObject(maxText, false);
    UpdatePricesColor();
    if (levelText != nullptr) levelText->text = "Lvl " + std::to_string(Level() + 1);
}

// Parts come first: until they suffice, the card shows the slider and no button. Once they do, the
// button appears even if meta is short, but darkened and without its arrow. It is both a signal
// handler and a step of UpdateTexts.
void TowerUpgradeButtonView::UpdatePricesColor() {
    if (isMaxLevel || towerPartsPrice == nullptr || metaPrice == nullptr) return;
    const bool opened = IsOpened();
    if (itemsManager->IsEnoughItems(towerPartsPrice->ItemPriceData)) {
        ShowObject(upgradeButton, true);
        ShowObject(metaPrice, opened);
        ShowObject(towerPartsCounterSlider, false);
        // The price item refreshes its text before the card copies that text into its own label;
        // the parts branch below keeps the same order.
        metaPrice->UpdateTexts();
        if (metaPriceText != nullptr) metaPriceText->text = metaPrice->priceText;
        const bool enoughMeta = itemsManager->IsEnoughItems(metaPrice->ItemPriceData);
        ShowObject(metaPriceArrow, enoughMeta);
        ShowObject(upgradeButtonDarken, !enoughMeta);
        ShowObject(notEnoughMetaPriceButtonState, !enoughMeta);
    } else {
        ShowObject(metaPrice, false);
        ShowObject(upgradeButton, false);
        ShowObject(towerPartsCounterSlider, opened);
        const int needed = towerPartsPrice->ItemPriceData.Amount;
        const int owned = itemsManager->GetItemAmount(ItemType::TowerParts, towerType);
        // With 15 of 20 parts the slider stands at 0.75. A need of zero counts as full, which also
        // avoids a division by zero.
        if (towerPartsCounterSlider != nullptr)
            towerPartsCounterSlider->SetValue(needed > 0 ? static_cast<float>(owned) / static_cast<float>(needed)
                                                         : 1.0f);
        towerPartsPrice->UpdateTexts();
        if (towerPartsPriceText != nullptr) towerPartsPriceText->text = towerPartsPrice->priceText;
    }
}

void TowerUpgradeButtonView::OnUpgradeButtonClicked() {
    // The tutorial is told of the press before any check, so a press that buys nothing is reported
    // too.
    tutorManager->ProcessEvent(TutorEvent::TowerUpgradePressed);
    if (isMaxLevel) return;
    // Both prices are checked before either is taken: a purchase is whole or nothing.
    if (!itemsManager->IsEnoughItems(towerPartsPrice->ItemPriceData) ||
        !itemsManager->IsEnoughItems(metaPrice->ItemPriceData)) {
        Debugger::Log(std::string("Not enough for ") + ToString(towerType) + " upgrade", LogsCategory::Log);
        return;
    }
    // Payment uses the amounts still held by the price items; SetUpPrices replaces them only after
    // the level has been raised.
    itemsManager->RemoveItem(towerPartsPrice->ItemPriceData);
    itemsManager->RemoveItem(metaPrice->ItemPriceData);
    towersManager->UpgradeLevelOfTowerType(towerType);
    Debugger::Log(std::string("Tower ") + ToString(towerType) + " upgraded to level " + std::to_string(Level() + 1),
                  LogsCategory::Log);
    if (buttonAnimator != nullptr) buttonAnimator->SetTrigger(UpgradeTrigger);
    // The config cannot be null here, since a card without one has isMaxLevel set and has already
    // returned. With a MaxLevel of 3, going from 2 to 3 ends the purchases.
    isMaxLevel = Level() >= towerConfig->MaxLevel();
    if (isMaxLevel)
        Listen(false);
    else
        SetUpPrices();
    UpdateTexts();
}

}  // namespace Hexhold
