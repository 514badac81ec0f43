/*
 * Fills the base upgrade window from the saved progress and the config's level table, and carries
 * out the purchase. Start and each purchase end in SetUpBaseUpgrade, which redraws the level, the
 * stats and the button; a currency change redraws the button alone. The level is stored from zero
 * and shown plus one. Prices and limits come from ItemsManager, while the owned parts and the
 * level are read from and written to ProgressManager directly.
 */
#include "Views/Upgrades/BaseUpgradeWindowView.h"

#include <cmath>
#include <fmt/format.h>

#include "Managers/CurrencyManager.h"
#include "Managers/ItemsManager.h"
#include "Managers/ProgressManager.h"
#include "Options/Config.h"
#include "Platform/Animator.h"
#include "Platform/GameObject.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Text.h"
#include "Utils/Debugger/Debugger.h"
#include "Views/UI/ShowObject.h"

namespace Hexhold {

// The managers, config and signals are used below without null checks, so injection has to come
// before Start. Text, image, button and animator fields set in the editor may be left empty and
// are checked.
void BaseUpgradeWindowView::Inject(Platform::Framework::Injector& in) {
    in(itemsManager);
    in(currencyManager);
    in(progressManager);
    in(config);
    in(onBaseUpgradedSignal);
    in(onCurrencyAmountUpdatedSignal);
}

void BaseUpgradeWindowView::Start() {
    if (upgradeBaseButton != nullptr)
        clickListener = upgradeBaseButton->onClick.AddListener([this] { ProcessBaseUpgradeButtonClick(); });
    // Only the button is refreshed on a currency change, because the level and the stats do not
    // depend on currency.
    onCurrencyAmountUpdatedSignal->AddListener(this, &BaseUpgradeWindowView::SetUpUpgradeButton);
    SetUpBaseUpgrade();
}

// Both listeners refer to this view, so they are removed here; one left behind would be called on
// a destroyed object.
void BaseUpgradeWindowView::OnDestroy() {
    if (upgradeBaseButton != nullptr) upgradeBaseButton->onClick.RemoveListener(clickListener);
    onCurrencyAmountUpdatedSignal->RemoveListener(this, &BaseUpgradeWindowView::SetUpUpgradeButton);
}

void BaseUpgradeWindowView::SetUpBaseUpgrade() {
    if (levelText != nullptr) levelText->text = "Lvl " + std::to_string(progressManager->BaseUpgradeLevel + 1);
    SetUpStats();
    SetUpUpgradeButton();
}

void BaseUpgradeWindowView::SetUpStats() {
    if (hpStatText != nullptr) hpStatText->text = GetHpStatText();
    if (startCoinsStatText != nullptr) startCoinsStatText->text = GetCoinsStartStatText();
    if (coinsIncomeStatText != nullptr) coinsIncomeStatText->text = GetCoinsIncomeStatText();
}

// Field is a pointer to a member of BaseUpgradeLevelInfo, so one body serves the three stats. With
// 100 at the current level and 120 at the next, the difference is 20 and the text is 100 followed
// by a green +20%.
template <class Field>
std::string BaseUpgradeWindowView::StatText(Field field) const {
    const auto& levels = config->BaseUpgradeConfig().Levels;
    const int level = progressManager->BaseUpgradeLevel;
    // A saved level beyond the table has no values to show.
    if (level < 0 || level >= static_cast<int>(levels.size())) return "";
    const int cur = levels[static_cast<size_t>(level)].*field;
    // The maximum level has no next row, so this return has to come before level + 1 is read.
    if (itemsManager->IsBaseAtMaxLevel()) return std::to_string(cur);
    const int diff = levels[static_cast<size_t>(level) + 1].*field - cur;
    // An unchanged stat needs no percentage, and a current value of zero cannot be divided by.
    if (diff == 0 || cur == 0) return std::to_string(cur);
    // The sign is written separately, so the percentage is taken as an absolute value and rounded:
    // 30 to 40 gives 33, and 100 to 90 gives 10 with a minus before it.
    const long percent = std::lround(std::fabs(static_cast<float>(diff) / static_cast<float>(cur) * 100.0f));
    return fmt::format("{0} <color={1}>{2}{3}%</color>", cur, diff > 0 ? GreenColor : RedColor, diff > 0 ? "+" : "-",
                       percent);
}

std::string BaseUpgradeWindowView::GetHpStatText() const { return StatText(&BaseUpgradeLevelInfo::LevelHp); }

std::string BaseUpgradeWindowView::GetCoinsStartStatText() const {
    return StatText(&BaseUpgradeLevelInfo::LevelCoinsStart);
}

std::string BaseUpgradeWindowView::GetCoinsIncomeStatText() const {
    return StatText(&BaseUpgradeLevelInfo::LevelCoinsIncome);
}

// Shows one of three states: maximum, parts short, or parts complete. Meta is looked at only in
// the last, so a player short of both sees the parts progress first.
void BaseUpgradeWindowView::SetUpUpgradeButton() {
    if (itemsManager->IsBaseAtMaxLevel()) {
        ShowObject(upgradeBaseButtonMaxState, true);
        ShowObject(upgradeBaseButtonIncompleteState, false);
        ShowObject(upgradeBaseButtonCompleteState, false);
        return;
    }
    const int neededParts = itemsManager->GetNeededPartsAmountForBaseUpgrade();
    const int owned = progressManager->BaseParts;
    ShowObject(upgradeBaseButtonMaxState, false);
    // In this branch neededParts is above owned, so with no negative count the division is sound
    // and the fill stays below 1: 3 of 12 gives 0.25 and the text 3/12.
    if (owned < neededParts) {
        ShowObject(upgradeBaseButtonIncompleteState, true);
        ShowObject(upgradeBaseButtonCompleteState, false);
        if (upgradeBaseButtonIncompleteFill != nullptr)
            upgradeBaseButtonIncompleteFill->fillAmount = static_cast<float>(owned) / static_cast<float>(neededParts);
        if (upgradeBaseButtonIncompleteText != nullptr)
            upgradeBaseButtonIncompleteText->text = std::to_string(owned) + "/" + std::to_string(neededParts);
        return;
    }
    ShowObject(upgradeBaseButtonIncompleteState, false);
    ShowObject(upgradeBaseButtonCompleteState, true);
    const int neededMeta = itemsManager->GetNeededMetaAmountForBaseUpgrade();
    // A shortage of meta keeps the price on show and only changes its colour and the objects
    // around it.
    const bool enough = currencyManager->IsEnoughCurrency(CurrencyType::Meta, neededMeta);
    if (upgradeBaseButtonCompleteText != nullptr) {
        upgradeBaseButtonCompleteText->text = "<sprite=0> " + std::to_string(neededMeta);
        upgradeBaseButtonCompleteText->color = enough ? Platform::Color::White() : NotEnoughMetaTextColor;
    }
    ShowObject(upgradeBaseButtonCompleteActiveArrow, enough);
    ShowObject(upgradeBaseButtonCompleteActiveGo, enough);
    ShowObject(upgradeBaseButtonCompleteInactiveGo, !enough);
}

void BaseUpgradeWindowView::ProcessBaseUpgradeButtonClick() {
    if (!itemsManager->CanUpgradeBase()) {
        if (!itemsManager->IsBaseAtMaxLevel()) Debugger::Log("Not enough for Base upgrade", LogsCategory::Log);
        return;
    }
    // Both prices are read before anything changes, so raising the level cannot alter what is
    // paid.
    const int neededParts = itemsManager->GetNeededPartsAmountForBaseUpgrade();
    const int neededMeta = itemsManager->GetNeededMetaAmountForBaseUpgrade();
    currencyManager->RemoveCurrency(CurrencyType::Meta, neededMeta);
    progressManager->BaseParts -= neededParts;
    progressManager->SaveBasePartsInfo();
    if (upgradeBaseAnimator != nullptr) upgradeBaseAnimator->SetTrigger(UpgradeTrigger);
    progressManager->BaseUpgradeLevel += 1;
    progressManager->SaveCurrenciesInfo();
    progressManager->SaveBaseUpgradeLevelInfo();
    Debugger::Log("Base upgraded to level " + std::to_string(progressManager->BaseUpgradeLevel + 1), LogsCategory::Log);
    // Listeners are told after the level is raised and the save calls are made, so they find the
    // new level in ProgressManager.
    onBaseUpgradedSignal->Dispatch();
    // The redraw comes last, to show the level, parts and price as the purchase leaves them.
    SetUpBaseUpgrade();
}

}  // namespace Hexhold
