#pragma once
#include <typeindex>

#include "Platform/Framework/Context.h"
#include "Types/CurrencyType.h"
#include "Utils/Signals.h"

namespace Hexhold {

class BasicSkillInfo;
class FieldHex;
class ProgressManager;
class SkillsManager;

// Changes the two currency balances kept in ProgressManager.Currencies and announces every change.
// Coins are the in-level currency and are written only with a full save; every change of the meta
// currency is written at once. Listeners of the signals read the new balance.
class CurrencyManager {
public:
    void Inject(Platform::Framework::Injector& in) {
        in(progressManager);
        in(savesLoadedSignal);
        in(onPlayerSkillAcquiredSignal);
        in(onHexSkillAcquiredSignal);
        in(onCurrencyAmountUpdatedSignal);
        in(currencyAddedSignal);
        in(currencyRemovedSignal);
        in(skillsManager);
    }

    // Once: gives every currency a balance (loaded balances stay) and starts listening.
    void Init();

    // No check of sign or upper bound.
    void AddCurrency(CurrencyType type, int amount);
    // Refused with "Not Enough Currency" when the balance is below `amount`: nothing changes and
    // nothing is announced, so a balance never goes below 0 this way.
    void RemoveCurrency(CurrencyType type, int amount);
    bool IsEnoughCurrency(CurrencyType type, int cost) const;
    // 0 for a currency without an entry.
    int GetCurrencyAmount(CurrencyType type) const;

    void OnSavesLoaded() {}
    // A player skill that pays coins once pays them at the moment it is acquired.
    void CheckForActivatingSkill(std::type_index skillInfoType);
    // A bought hex whose skill costs coins takes them, at most all the player holds.
    void CheckForActivatingHexSkill(BasicSkillInfo* info, FieldHex* hex);

private:
    ProgressManager* progressManager = nullptr;
    SavesLoadedSignal* savesLoadedSignal = nullptr;
    OnPlayerSkillAcquiredSignal* onPlayerSkillAcquiredSignal = nullptr;
    OnHexSkillAcquiredSignal* onHexSkillAcquiredSignal = nullptr;
    OnCurrencyAmountUpdatedSignal* onCurrencyAmountUpdatedSignal = nullptr;
    CurrencyAddedSignal* currencyAddedSignal = nullptr;
    CurrencyRemovedSignal* currencyRemovedSignal = nullptr;
    SkillsManager* skillsManager = nullptr;
    bool isInited = false;
};

}  // namespace Hexhold
