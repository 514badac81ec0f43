#pragma once
#include "Platform/Framework/Context.h"
#include "Platform/Framework/Mediator.h"
#include "Utils/Signals.h"
#include "Views/UI/CurrencyPanelView.h"

namespace Hexhold {

class CurrencyManager;
class ProgressManager;

// Feeds its counter the balance of the counter's currency: at once when it registers, counting on
// every change after that.
class CurrencyPanelMediator : public Platform::Framework::MediatorOf<CurrencyPanelView> {
public:
    void Inject(Platform::Framework::Injector& in) override {
        in(onCurrencyAmountUpdatedSignal);
        in(currencyManager);
        in(progressManager);
    }
    void OnRegister() override;
    void OnRemove() override;

    // Shows the current balance of the view's currency.
    void UpdateCurrency();

private:
    OnCurrencyAmountUpdatedSignal* onCurrencyAmountUpdatedSignal = nullptr;
    CurrencyManager* currencyManager = nullptr;
    ProgressManager* progressManager = nullptr;
    bool isInited = false;
    bool listening = false;
};

}  // namespace Hexhold
