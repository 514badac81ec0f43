#pragma once
#include <string>

#include "Platform/Framework/Context.h"
#include "Types/ItemData.h"
#include "Utils/Signals.h"

namespace Hexhold {

class CommonOptions;
class Config;
class CurrencyManager;
class ProgressManager;

// The single entry point through which rewards and prices of every kind are described, shown,
// granted and taken; it also answers how many of an item the player owns and whether anything
// can be upgraded. It keeps no state: the amounts live in ProgressManager.
class ItemsManager {
public:
    void Inject(Platform::Framework::Injector& in) {
        in(commonOptions);
        in(config);
        in(onItemAmountUpdatedSignal);
        in(currencyManager);
        in(progressManager);
    }

    // Amount is the amount owned when `setCurrentAmount`, else 0; callers set a reward's amount
    // afterwards.
    ItemData CreateItem(ItemType type, const ItemDataValue& itemData, bool setCurrentAmount,
                        bool isReceiveScreen) const;

    // Every change is announced with OnItemAmountUpdatedSignal, even one that changed nothing.
    void AddItem(const ItemData& item);
    // Callers check IsEnoughItems first.
    void RemoveItem(const ItemData& item);

    int GetItemAmount(ItemType type, const ItemDataValue& itemData) const;
    // 0 when the data names no tower type.
    int GetTowerPartsAmount(const ItemDataValue& data) const;
    // Always true for chests.
    bool IsEnoughItems(const ItemData& item) const;

    // The sprite name; "" when a tower kind has no visual entry.
    std::string GetItemSprite(ItemType type, const ItemDataValue& additionalData, bool isReceiveScreen) const;
    std::string GetItemName(ItemType type, const ItemDataValue& additionalData) const;

    // A tower kind that can still use parts: the one asked for when it can, else one of the
    // others that can, drawn uniformly; MachineGun with a warning when none can.
    TowerType CheckAndChangeTowerPartTypeIfNeeded(TowerType inputType) const;

    // Some opened kind below its last level whose next level the player can pay for.
    bool IsAnyTowerAllowedToUpgrade() const;
    bool CanUpgradeTurrets() const { return IsAnyTowerAllowedToUpgrade(); }
    // The base's last configured level has no next one: false there, and the price look-ups
    // below answer 0 instead of reading past the table.
    bool IsBaseAtMaxLevel() const;
    bool CanUpgradeBase() const;
    bool HasUpgradesAvailable() const { return CanUpgradeBase() || IsAnyTowerAllowedToUpgrade(); }
    int GetNeededPartsAmountForBaseUpgrade() const;
    int GetNeededMetaAmountForBaseUpgrade() const;

private:
    // Opened, configured and below its last level.
    bool IsTowerAllowedForParts(TowerType type) const;
    int TowerLevel(TowerType type) const;
    bool IsOpened(TowerType type) const;

    CommonOptions* commonOptions = nullptr;
    Config* config = nullptr;
    OnItemAmountUpdatedSignal* onItemAmountUpdatedSignal = nullptr;
    CurrencyManager* currencyManager = nullptr;
    ProgressManager* progressManager = nullptr;
};

}  // namespace Hexhold
