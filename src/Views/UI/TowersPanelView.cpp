/*
 * Fills the build panel's slots from the balance and keeps their waiting states apart. Start gives
 * slot i the tower at place i of TowersInUsing, listens to its clicks, and then hides surplus
 * locked slots and fits the height. That order matters, because a slot knows whether it is locked
 * only after Setup. The hint's fade runs on its own and shares nothing with the slots but the
 * panel.
 */
#include "Views/UI/TowersPanelView.h"

#include <algorithm>
#include <string>

#include "Options/Config.h"
#include "Platform/GameObject.h"
#include "Platform/Log.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/LayoutGroup.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/UiTweens.h"
#include "Views/UI/TowerSlotView.h"

namespace Hexhold {

void TowersPanelView::Inject(Platform::Framework::Injector& in) { in(config); }

void TowersPanelView::Start() {
    const std::vector<TowerType>& inUse = config->BalanceConfig().TowersInUsing;
    for (size_t i = 0; i < towerDatas.size() && i < slots.size(); ++i) {
        TowerSlotView* slot = slots[i];
        if (slot == nullptr) continue;
        if (i >= inUse.size()) {
            Platform::Log::Error("TowersPanelView: towers_in_using has no tower for slot " + std::to_string(i));
            // An inactive slot is also left out of the count in ShowOpenedAndNextSlot, so a gap in
            // the balance takes no room.
            slot->gameObject()->SetActive(false);
            continue;
        }
        const TowerSlotUIData* data = nullptr;
        for (const TowerSlotUIData& entry : towerDatas)
            if (entry.TowerType == inUse[i]) {
                data = &entry;
                break;
            }
        if (data == nullptr) {
            Platform::Log::Error(std::string("TowersPanelView: no slot data for ") + ToString(inUse[i]));
            slot->gameObject()->SetActive(false);
            continue;
        }
        slot->Setup(*data);
        slot->OnClickedSignal.AddListener(this, &TowersPanelView::CancelWaitingForBuilding);
    }
    ShowOpenedAndNextSlot();
}

void TowersPanelView::ShowOpenedAndNextSlot() {
    // Locked slots past the first one only fill the screen: the player sees the kinds at hand
    // and the one the next stage brings.
    int shown = 0;
    bool nextShown = false;
    for (TowerSlotView* slot : slots) {
        if (slot == nullptr || !slot->gameObject()->activeSelf()) continue;
        if (slot->IsLocked()) {
            if (nextShown) {
                slot->gameObject()->SetActive(false);
                continue;
            }
            nextShown = true;
        }
        ++shown;
    }
    // The panel as high as its rows.
    auto* grid = GetComponent<Platform::GridLayoutGroup>();
    auto* rect = GetComponent<Platform::RectTransform>();
    if (grid == nullptr || rect == nullptr || shown == 0) return;
    // A constraint count of 0 would divide by zero in the next line.
    const int perRow = std::max(1, grid->constraintCount);
    // Rounds up: 5 slots at 4 per row give (5 + 3) / 4 = 2 rows. With cells 100 high and a spacing
    // of 10, the height below is 2 * 100 + 1 * 10 = 210.
    const int rows = (shown + perRow - 1) / perRow;
    rect->sizeDelta.y = float(rows) * grid->cellSize.y + float(rows - 1) * grid->spacing.y;
}

// The slots are children of the panel and go with it, their signals too.
void TowersPanelView::OnDestroy() { showingTipTween.Kill(); }

void TowersPanelView::CancelWaitingForBuilding(TowerSlotView* clickedSlot) {
    // Read before the loop: it tells whether the lit hexes now serve the tapped slot and must stay
    // lit.
    const bool clickedWaits = clickedSlot != nullptr && clickedSlot->IsWaitingForBuild();
    for (TowerSlotView* slot : slots) {
        if (slot == nullptr || slot == clickedSlot) continue;
        if (clickedWaits)
            slot->SetIsWaitingForBuildFalse();
        else
            slot->CancelBuilding();
    }
}

void TowersPanelView::SetShowingTipState(bool show) {
    if (showingTipcanvasGroup == nullptr) return;
    // An older fade-out left running would switch the group off in the middle of a new fade-in.
    showingTipTween.Kill();
    Platform::CanvasGroup* group = showingTipcanvasGroup;
    // Needed for a fade-out as well, which has to be visible while it runs; the callback then sets
    // the final state.
    group->gameObject()->SetActive(true);
    showingTipTween =
        Platform::DOFade(group, show ? 1.0f : 0.0f, TipFadeDuration).SetUpdate(true).OnComplete([group, show] {
            group->gameObject()->SetActive(show);
        });
}

}  // namespace Hexhold
