#include "Managers/CurrencyManager.h"

#include "Managers/ProgressManager.h"
#include "Platform/Log.h"

namespace Hexhold {

void CurrencyManager::Init() {
    if (isInited) return;
    isInited = true;
    for (CurrencyType type : {CurrencyType::Coin, CurrencyType::Meta}) progressManager->Currencies.try_emplace(type, 0);
}

bool CurrencyManager::IsEnoughCurrency(CurrencyType type, int cost) const {
    const auto it = progressManager->Currencies.find(type);
    return (it != progressManager->Currencies.end() ? it->second : 0) >= cost;
}

void CurrencyManager::RemoveCurrency(CurrencyType type, int amount) {
    if (!IsEnoughCurrency(type, amount)) {
        Platform::Log::Error("Not Enough Currency");
        return;
    }
    progressManager->Currencies[type] -= amount;
    if (type != CurrencyType::Coin) progressManager->SaveCurrenciesInfo();
    currencyRemovedSignal->Dispatch(type, amount);
    onCurrencyAmountUpdatedSignal->Dispatch();
}

}  // namespace Hexhold
