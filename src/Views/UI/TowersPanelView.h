#pragma once
#include <vector>

#include "Platform/Framework/Context.h"
#include "Platform/Framework/Mediator.h"
#include "Platform/Framework/View.h"
#include "Platform/Tween/Tween.h"
#include "Views/UI/TowerSlotUIData.h"

namespace Platform {
class CanvasGroup;
}

namespace Hexhold {

class Config;
class TowerSlotView;

// The HUD's build panel: one slot per opened tower kind in use, in the balance's order, and one for
// the next kind to unlock. At most one slot waits for a hex at a time.
class TowersPanelView : public Platform::Framework::View {
public:
    void Inject(Platform::Framework::Injector& in) override;

    // ---- Editor fields ----
    // In screen order.
    std::vector<TowerSlotView*> slots;
    // One entry per kind that may take a slot.
    std::vector<TowerSlotUIData> towerDatas;
    // A hint about taking towers, faded in and out.
    Platform::CanvasGroup* showingTipcanvasGroup = nullptr;

    // A slot was tapped: every other slot stops waiting. When the tapped one does not wait itself
    // (locked, or short of coins), the one that waited is cancelled with its highlight, so that no
    // hex stays lit without a slot waiting for it.
    void CancelWaitingForBuilding(TowerSlotView* clickedSlot);
    // Fades the hint in (true) or out; it is active exactly when shown once the fade ends.
    void SetShowingTipState(bool show);

    static constexpr float TipFadeDuration = 0.2f;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // Hides the locked slots but the first; the panel takes the height of the rows left.
    void ShowOpenedAndNextSlot();

    Config* config = nullptr;
    Platform::Tween showingTipTween;
};

// Holds only its view.
class TowersPanelMediator : public Platform::Framework::MediatorOf<TowersPanelView> {};

}  // namespace Hexhold
