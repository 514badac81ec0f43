/*
 * Applies income and spending to the balances stored in ProgressManager, and turns two kinds of
 * acquired skill into such changes. Both skill handlers end in AddCurrency or RemoveCurrency,
 * which share one order: store the balance, save it unless it is coins, raise the specific signal,
 * then the general update signal. Init has to run after injection and before the first skill
 * signal that should count.
 */
#include "Managers/CurrencyManager.h"

#include <algorithm>

#include "HexSkillFxsPool.h"
#include "InGameSkills.h"
#include "Managers/ProgressManager.h"
#include "Managers/SkillsManager.h"
#include "Platform/Log.h"
#include "Utils/SaturatingInt.h"

namespace Hexhold {

void CurrencyManager::Init() {
    if (isInited) return;
    isInited = true;
    for (CurrencyType type : {CurrencyType::Coin, CurrencyType::Meta}) progressManager->Currencies.try_emplace(type, 0);
    savesLoadedSignal->AddListener(this, &CurrencyManager::OnSavesLoaded);
    onPlayerSkillAcquiredSignal->AddListener(this, &CurrencyManager::CheckForActivatingSkill);
    onHexSkillAcquiredSignal->AddListener(this, &CurrencyManager::CheckForActivatingHexSkill);
}

int CurrencyManager::GetCurrencyAmount(CurrencyType type) const {
    const auto it = progressManager->Currencies.find(type);
    return it != progressManager->Currencies.end() ? it->second : 0;
}

bool CurrencyManager::IsEnoughCurrency(CurrencyType type, int cost) const { return GetCurrencyAmount(type) >= cost; }

void CurrencyManager::AddCurrency(CurrencyType type, int amount) {
    int& held = progressManager->Currencies[type];
    // The new balance is stored ahead of the save and both signals, so neither can see the old
    // one.
    held = SaturatingAdd(held, amount);
    if (type != CurrencyType::Coin) progressManager->SaveCurrenciesInfo();
    currencyAddedSignal->Dispatch(type, amount);
    onCurrencyAmountUpdatedSignal->Dispatch();
}

void CurrencyManager::RemoveCurrency(CurrencyType type, int amount) {
    // A balance equal to the amount is enough: 30 held pays 30 and leaves 0.
    if (!IsEnoughCurrency(type, amount)) {
        Platform::Log::Error("Not Enough Currency");
        return;
    }
    int& held = progressManager->Currencies[type];
    // The amount is widened before the minus sign, because the negative of the smallest int does
    // not fit in an int.
    held = SaturatingAdd(held, -static_cast<int64_t>(amount));
    if (type != CurrencyType::Coin) progressManager->SaveCurrenciesInfo();
    currencyRemovedSignal->Dispatch(type, amount);
    onCurrencyAmountUpdatedSignal->Dispatch();
}

void CurrencyManager::CheckForActivatingSkill(std::type_index skillInfoType) {
    // The signal names just the type of the skill; its values are fetched from the player's skills
    // below.
    if (skillInfoType != typeid(InfiniteGainCoinsInfo)) return;
    const auto* gain = skillsManager->GetPlayerSkill<InfiniteGainCoinsInfo>();
    if (gain == nullptr) {
        Platform::Log::Warning("CurrencyManager: InfiniteGainCoinsInfo was announced but the player holds none");
        return;
    }
    AddCurrency(CurrencyType::Coin, gain->CoinsAmount);
}

void CurrencyManager::CheckForActivatingHexSkill(BasicSkillInfo* info, FieldHex* hex) {
    // The cast gives null for a null skill as well as for one of another type, so both are ignored
    // here.
    const auto* lose = dynamic_cast<const InfiniteLoseCoinInfo*>(info);
    if (lose == nullptr) return;
    // Capped at the balance because RemoveCurrency refuses a larger amount outright: with 3 coins
    // and a cost of 10, 3 are taken, and the effect shows 3.
    const int amount = std::min(lose->CoinsAmount, GetCurrencyAmount(CurrencyType::Coin));
    RemoveCurrency(CurrencyType::Coin, amount);
    HexSkillFxsPool::Show(lose, amount, hex);
}

}  // namespace Hexhold
