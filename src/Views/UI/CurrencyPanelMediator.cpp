#include "Views/UI/CurrencyPanelMediator.h"

#include "Managers/ProgressManager.h"

namespace Hexhold {

void CurrencyPanelMediator::OnRegister() {
    if (view == nullptr) return;
    view->Init();
    // The first display is never counted up: the counter opens on the balance as it stands.
    isInited = false;
    UpdateCurrency();
    isInited = true;
    if (!listening) {
        onCurrencyAmountUpdatedSignal->AddListener(this, &CurrencyPanelMediator::UpdateCurrency);
        listening = true;
    }
}

void CurrencyPanelMediator::OnRemove() {
    if (listening) onCurrencyAmountUpdatedSignal->RemoveListener(this, &CurrencyPanelMediator::UpdateCurrency);
    listening = false;
}

void CurrencyPanelMediator::UpdateCurrency() {
    if (view == nullptr) return;
    const auto found = progressManager->Currencies.find(view->CurrencyType());
    const int amount = found != progressManager->Currencies.end() ? found->second : 0;
    view->SetCurrencyText(amount, !isInited);
}

}  // namespace Hexhold
