#pragma once
#include "Managers/CurrencyType.h"
#include "Platform/Framework/Context.h"
#include "Utils/Signals.h"

namespace Hexhold {

class ProgressManager;

// Changes the two currency balances kept in ProgressManager.Currencies and announces every change.
// Coins are the in-level currency and are written only with a full save; every change of the meta
// currency is written at once.
class CurrencyManager {
public:
    void Inject(Platform::Framework::Injector& in) {
        in(progressManager);
        in(onCurrencyAmountUpdatedSignal);
        in(currencyRemovedSignal);
    }

    // Once: gives every currency a balance (loaded balances stay).
    void Init();

    bool IsEnoughCurrency(CurrencyType type, int cost) const;
    // Refused with "Not Enough Currency" when the balance is below `amount`: nothing changes.
    void RemoveCurrency(CurrencyType type, int amount);

private:
    ProgressManager* progressManager = nullptr;
    OnCurrencyAmountUpdatedSignal* onCurrencyAmountUpdatedSignal = nullptr;
    CurrencyRemovedSignal* currencyRemovedSignal = nullptr;
    bool isInited = false;
};

}  // namespace Hexhold
