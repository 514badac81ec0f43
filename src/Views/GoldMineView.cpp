/*
 * Ties a mine's visibility, materials and income to the state of the cell it stands on. Init
 * subscribes to the cell's signal, and the handler shows or hides the object and starts the mining
 * routine. That routine reads the cell's state again after each wait and turns accumulated income
 * into whole coins, each payment coming with a text, a sound and a pulse. The handler and the
 * routine share miningStarted, which keeps a second routine from running beside the first.
 */
#include "Views/GoldMineView.h"

#include <algorithm>

#include "Components/FloatingCoinsTextView.h"
#include "Managers/CurrencyManager.h"
#include "Managers/SoundManager.h"
#include "Platform/Framework/Context.h"
#include "Platform/GameObject.h"
#include "Platform/Log.h"
#include "Platform/Rendering/Materials.h"
#include "Platform/Rendering/MeshRenderer.h"
#include "Platform/Transform.h"
#include "Platform/Tween/Tweens.h"
#include "Utils/Debugger/Debugger.h"
#include "Utils/Palette.h"
#include "Views/FieldHex.h"

namespace Hexhold {

void GoldMineView::Inject(Platform::Framework::Injector& in) { in(currencyManager); }

void GoldMineView::Awake() {
    // Recorded before any pulse, since Pulse uses it both as the resting size and as the base of
    // the enlarged one.
    if (goldMine != nullptr) startScale = goldMine->transform()->localScale();
}

void GoldMineView::OnDestroy() {
    if (fieldHex != nullptr)
        fieldHex->OnVisibilityStateChangedSignal.RemoveListener(this, &GoldMineView::OnHexVisibilityChanged);
    if (goldMine != nullptr) {
        // Pulse tweens target the transform and a renderer separately, so both kinds of target
        // have to be cleared.
        Platform::Tweens::Kill(goldMine->transform());
        for (Platform::MeshRenderer* slot : MaterialSlots()) Platform::Tweens::Kill(slot);
    }
}

void GoldMineView::Init(FieldHex* hex) {
    fieldHex = hex;
    if (fieldHex == nullptr) {
        Platform::Log::Error(gameObject()->name + ": a gold mine was placed without its cell");
        return;
    }
    fieldHex->SetGoldMinePricePosition();
    fieldHex->OnVisibilityStateChangedSignal.AddListener(this, &GoldMineView::OnHexVisibilityChanged);
    // The signal reports only later changes, so the state the cell already has is applied here.
    OnHexVisibilityChanged();
}

void GoldMineView::OnHexVisibilityChanged() {
    if (fieldHex == nullptr) return;
    switch (fieldHex->VisibilityState()) {
        case HexVisibilityState::Visible:
        case HexVisibilityState::CanBePurchased:
            gameObject()->SetActive(true);
            // A cell going from Visible to CanBePurchased comes through here twice; the flag stops
            // a second routine, which would double the income. The object can still be inactive
            // through a parent, hence the second test.
            if (!miningStarted && isActiveAndEnabled()) StartCoroutine(Mining());
            break;
        case HexVisibilityState::Closed:
            // Cleared so that showing the mine again can start a new routine.
            miningStarted = false;
            gameObject()->SetActive(false);  // which ends the mining routine
            break;
        case HexVisibilityState::Purchased: {
            const std::vector<Platform::MeshRenderer*> slots = MaterialSlots();
            // Stops at the shorter list: surplus slots keep their material and surplus names are
            // ignored.
            for (size_t i = 0; i < slots.size() && i < goldmineMaterials.size(); ++i)
                slots[i]->material = goldmineMaterials[i];
            if (goldCrap != nullptr && !goldCrapMaterial.empty()) goldCrap->material = goldCrapMaterial;
            break;
        }
    }
}

Platform::Routine GoldMineView::Mining() {
    miningStarted = true;
    if (cooldownToAddCoins <= 0.0f) {
        Platform::Log::Error(gameObject()->name + ": a gold mine needs a positive period (cooldownToAddCoins) to pay");
        co_return;
    }
    while (true) {
        co_await Platform::WaitForSeconds(cooldownToAddCoins);
        // The timer also runs before the purchase, but those periods earn nothing. A cell bought 2
        // seconds into a 3-second wait gets its first income 1 second later.
        if (fieldHex == nullptr || fieldHex->VisibilityState() != HexVisibilityState::Purchased) continue;
        countedCoinsToAdd += baseGoldMineIncome;
        const int amount = static_cast<int>(countedCoinsToAdd);  // toward zero
        if (amount < 1) continue;
        currencyManager->AddCurrency(CurrencyType::Coin, amount);
        // Only the whole coins leave the counter. At 1.5 per period the first payment is 1 with
        // 0.5 carried over, and the second is 2 with nothing left.
        countedCoinsToAdd -= static_cast<float>(amount);
        // Once: a payment every period would bury the log.
        if (!firstPaymentLogged) {
            firstPaymentLogged = true;
            Debugger::Log("Gold mine on (" + std::to_string(fieldHex->CoordinatesX) + ", " +
                              std::to_string(fieldHex->CoordinatesY) +
                              ") pays its first coins: " + std::to_string(amount),
                          LogsCategory::Log);
        }
        if (floatingCoinsText != nullptr) floatingCoinsText->Play(amount, false);
        SoundManager::Play(SoundType::Coins);
        Pulse();
    }
}

void GoldMineView::Pulse() {
    if (goldMine == nullptr) return;
    const std::vector<Platform::MeshRenderer*> slots = MaterialSlots();
    Platform::MeshRenderer* last = slots.back();
    Platform::Transform* mine = goldMine->transform();
    // Finishes a pulse still under way, so that the new one does not take a half-changed colour as
    // the one to return to.
    Platform::Tweens::Complete(last);
    Platform::Tweens::Complete(mine);
    mine->SetLocalScale(startScale);
    // Each pulse has two legs, out and back, so half the period is the longest leg that ends
    // before the next payment. The default 3 seconds would give 1.5, which the cap cuts to 0.3.
    const float duration = std::min(cooldownToAddCoins * 0.5f, MaxPulseDuration);
    Platform::Tweens::DOColor(last, PulseColor, duration)->SetLoops(2, Platform::LoopType::Yoyo);
    Platform::Tweens::DOScale(mine, startScale * PulseScale, duration)->SetLoops(2, Platform::LoopType::Yoyo);
}

std::vector<Platform::MeshRenderer*> GoldMineView::MaterialSlots() const {
    if (goldMine == nullptr) return {};
    return goldMine->gameObject()->GetComponentsInChildren<Platform::MeshRenderer>(true);
}

}  // namespace Hexhold
