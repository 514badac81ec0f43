/*
 * Carries the console's actions into the loaded game. On start the view registers with the
 * debugger, which then calls it, and it answers by dispatching the game's signals or changing the
 * injected managers. The injected pointers are used unchecked, so Inject must have run before any
 * action.
 */
#include "DebugConsole/DebuggerWrapperView.h"

#include <algorithm>

#include "DebugConsole/OstrelDebugger.h"
#include "Managers/CurrencyManager.h"
#include "Managers/ProgressManager.h"
#include "Options/Config.h"
#include "Types/ShakeType.h"

namespace Hexhold {

void DebuggerWrapperView::Start() {
    if (OstrelDebugger::I == nullptr) return;
    OstrelDebugger::I->wrapperView = this;
    if (OstrelDebugger::OpenAtStart) {
        // The request is cleared before it is served, so a later load of the scene does not open
        // the console again.
        OstrelDebugger::OpenAtStart = false;
        OstrelDebugger::OpenConsole();
    }
}

void DebuggerWrapperView::OnDestroy() {
    // Another view may have registered since; only this view's own registration is withdrawn.
    if (OstrelDebugger::I != nullptr && OstrelDebugger::I->wrapperView == this)
        OstrelDebugger::I->wrapperView = nullptr;
}

void DebuggerWrapperView::WinLevel() { winLevelSignal->Dispatch(); }

void DebuggerWrapperView::LoseLevel() { loseLevelSignal->Dispatch(LoseReason::FailByCheat); }

void DebuggerWrapperView::AddCurrency(CurrencyType type, int amount) { currencyManager->AddCurrency(type, amount); }

int DebuggerWrapperView::CurrencyAmount(CurrencyType type) const { return currencyManager->GetCurrencyAmount(type); }

void DebuggerWrapperView::ShakeCamera() { shakeCameraSignal->Dispatch(ShakeType::Example); }

void DebuggerWrapperView::UnlockAllLevels() {
    ProgressManager& progress = *progressManager;
    // A second unlock in the same run must not take the unlocked count for the player's own.
    if (progress.LevelsPassedBeforeDebug < 0) progress.LevelsPassedBeforeDebug = progress.MaxPassedActualLevelNum;
    // The number of the last level passed becomes the level count, so with 40 levels it is 40.
    progress.MaxPassedActualLevelNum = static_cast<int>(config->LevelsConfig().Levels.size());
    for (const TowerConfig& tower : config->BalanceConfig().TowerLevels) {
        // Towers with a win level of zero or less are not opened by a win and stay as they are;
        // the search below keeps a repeated unlock from listing a tower twice.
        if (tower.WinLevelToUnlock <= 0) continue;
        auto& opened = progress.OpenedTowers;
        if (std::find(opened.begin(), opened.end(), tower.ItemType) == opened.end()) opened.push_back(tower.ItemType);
    }
    progress.SaveAll();
    // Sent last, so listeners find the new progress already in place.
    updateLevelChooserButtonsSignal->Dispatch();
}

}  // namespace Hexhold
