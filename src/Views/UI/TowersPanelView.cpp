/*
 * Fills the panel's slots from the balance list once at start and keeps the slots' waiting states
 * exclusive afterwards. Start pairs slots by index with the tower types in use, hides those it
 * can't fill, and hooks each filled slot's click to CancelWaitingForBuilding. The tip fade is
 * separate and keeps one tween, replaced on each request.
 */
#include "Views/UI/TowersPanelView.h"

#include <string>

#include "Options/Config.h"
#include "Platform/GameObject.h"
#include "Platform/Log.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/UiTweens.h"
#include "Views/UI/TowerSlotView.h"

namespace Hexhold {

void TowersPanelView::Inject(Platform::Framework::Injector& in) { in(config); }

void TowersPanelView::Start() {
    const std::vector<TowerType>& inUse = config->BalanceConfig().TowersInUsing;
    // The shorter of the two editor lists bounds the loop: with 5 slots, 4 data entries and 3
    // types in use, slots 0 to 2 are filled, slot 3 is hidden and slot 4 is left as it was.
    for (size_t i = 0; i < towerDatas.size() && i < slots.size(); ++i) {
        TowerSlotView* slot = slots[i];
        if (slot == nullptr) continue;
        if (i >= inUse.size()) {
            Platform::Log::Error("TowersPanelView: towers_in_using has no tower for slot " + std::to_string(i));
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
}

// The slots are children of the panel and go with it, their signals too.
void TowersPanelView::OnDestroy() { showingTipTween.Kill(); }

void TowersPanelView::CancelWaitingForBuilding(TowerSlotView* clickedSlot) {
    // A null slot counts as not waiting, so the call then cancels building on every slot.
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
    showingTipTween.Kill();
    Platform::CanvasGroup* group = showingTipcanvasGroup;
    // Active before a fade-out too, or there would be nothing to see fading.
    group->gameObject()->SetActive(true);
    showingTipTween = Platform::DOFade(group, show ? 1.0f : 0.0f, TipFadeDuration)
                          .SetUpdate(true)
                          .OnComplete([group, show] { group->gameObject()->SetActive(show); });
}

}  // namespace Hexhold
