/*
 * Describes, grants, takes and counts items by switching on the item's type and passing the work
 * on to the currency and progress managers, which hold the amounts. Data that names a tower or a
 * chest goes through the text parsers at the top. Granting and taking end in one shared signal.
 * The upgrade checks combine the player's levels, parts and meta with the configured tables, and
 * they test the level against the table's end before reading the entry for the next level.
 */
#include "Managers/ItemsManager.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "ChestData.h"
#include "Managers/CurrencyManager.h"
#include "Managers/ProgressManager.h"
#include "Options/CommonOptions.h"
#include "Options/Config.h"
#include "Platform/Log.h"
#include "Platform/Random.h"
#include "Utils/SaturatingInt.h"

namespace Hexhold {

namespace {

// Succeeds only when the whole text is one number that fits an int: "12" gives 12, while "12a", ""
// and an overflowing number fail. A failed call may still have written to `out` ("12a" leaves 12
// there), so callers use it only after true.
bool TryParseInt(const std::string& text, int& out) {
    const char* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, out);
    return !text.empty() && error == std::errc() && last == end;
}

// The data is turned into text first, so a tower kind may arrive as its name or as its number.
bool TryParseTowerType(const ItemDataValue& data, TowerType& out) { return TryParseNameOrNumber(ToText(data), out); }

}  // namespace

ItemData ItemsManager::CreateItem(ItemType type, const ItemDataValue& itemData, bool setCurrentAmount,
                                  bool isReceiveScreen) const {
    ItemData item;
    item.Type = type;
    // This is a copy taken now and does not follow later changes. Unless the amount is replaced,
    // handing such an item to AddItem grants the owned amount again: 30 base parts would become
    // 60.
    item.Amount = setCurrentAmount ? GetItemAmount(type, itemData) : 0;
    item.Icon = GetItemSprite(type, itemData, isReceiveScreen);
    item.Data = itemData;
    item.Name = GetItemName(type, itemData);
    return item;
}

void ItemsManager::AddItem(const ItemData& item) {
    switch (item.Type) {
        // One call adds one chest, whatever the item's Amount says. Data that doesn't parse as a
        // number adds none.
        case ItemType::Chest: {
            int chestId = 0;
            if (TryParseInt(ToText(item.Data), chestId)) {
                ChestData chest;
                chest.ChestID = chestId;
                progressManager->Chests.push_back(chest);
            }
            break;
        }
        case ItemType::Coin: currencyManager->AddCurrency(CurrencyType::Coin, item.Amount); break;
        case ItemType::Meta: currencyManager->AddCurrency(CurrencyType::Meta, item.Amount); break;
        case ItemType::BaseParts:
            progressManager->BaseParts = SaturatingAdd(progressManager->BaseParts, item.Amount);
            break;
        case ItemType::TowerParts: {
            TowerType tower{};
            if (TryParseTowerType(item.Data, tower))
                progressManager->TowerParts[tower] = SaturatingAdd(progressManager->TowerParts[tower], item.Amount);
            else
                Platform::Log::Error("ItemsManager: tower parts for \"" + ToText(item.Data) +
                                     "\", which is no tower type, were not granted");
            break;
        }
    }
    // Sent after the switch, so a handler that asks for amounts reads the changed totals.
    onItemAmountUpdatedSignal->Dispatch();
}

void ItemsManager::RemoveItem(const ItemData& item) {
    switch (item.Type) {
        case ItemType::Coin: currencyManager->RemoveCurrency(CurrencyType::Coin, item.Amount); break;
        case ItemType::Meta: currencyManager->RemoveCurrency(CurrencyType::Meta, item.Amount); break;
        case ItemType::BaseParts:
            // The amount is widened to 64 bits before the minus sign is applied, because negating
            // the smallest int would overflow.
            progressManager->BaseParts = SaturatingAdd(progressManager->BaseParts, -static_cast<int64_t>(item.Amount));
            // Saving comes after the subtraction so that it works from the reduced count.
            progressManager->SaveBasePartsInfo();
            break;
        case ItemType::TowerParts: {
            TowerType tower{};
            if (TryParseTowerType(item.Data, tower))
                progressManager->TowerParts[tower] =
                    SaturatingAdd(progressManager->TowerParts[tower], -static_cast<int64_t>(item.Amount));
            else
                Platform::Log::Error("ItemsManager: tower parts for \"" + ToText(item.Data) +
                                     "\", which is no tower type, were not taken");
            break;
        }
        // Taking a chest item leaves the chest list as it is; the signal below is still sent.
        case ItemType::Chest: break;
    }
    onItemAmountUpdatedSignal->Dispatch();
}

int ItemsManager::GetItemAmount(ItemType type, const ItemDataValue& itemData) const {
    switch (type) {
        // Counts all the chests held, of whatever id; the item data plays no part.
        case ItemType::Chest: return static_cast<int>(progressManager->Chests.size());
        case ItemType::Coin: return currencyManager->GetCurrencyAmount(CurrencyType::Coin);
        case ItemType::Meta: return currencyManager->GetCurrencyAmount(CurrencyType::Meta);
        case ItemType::BaseParts: return progressManager->BaseParts;
        case ItemType::TowerParts: return GetTowerPartsAmount(itemData);
    }
    return 0;
}

int ItemsManager::GetTowerPartsAmount(const ItemDataValue& data) const {
    TowerType tower{};
    if (!TryParseTowerType(data, tower)) return 0;
    // Looked up with find, because operator[] would add an entry for a kind the player has no
    // parts of.
    const auto it = progressManager->TowerParts.find(tower);
    return it != progressManager->TowerParts.end() ? it->second : 0;
}

bool ItemsManager::IsEnoughItems(const ItemData& item) const {
    switch (item.Type) {
        case ItemType::Coin: return currencyManager->IsEnoughCurrency(CurrencyType::Coin, item.Amount);
        case ItemType::Meta: return currencyManager->IsEnoughCurrency(CurrencyType::Meta, item.Amount);
        case ItemType::BaseParts: return progressManager->BaseParts >= item.Amount;
        case ItemType::TowerParts: return GetTowerPartsAmount(item.Data) >= item.Amount;
        case ItemType::Chest: return true;
    }
    return true;
}

// The receive-screen flag matters for meta alone. Coin leaves the switch and shares the final
// return with any type that matches no case.
std::string ItemsManager::GetItemSprite(ItemType type, const ItemDataValue& additionalData,
                                        bool isReceiveScreen) const {
    switch (type) {
        case ItemType::Chest: return commonOptions->ChestIcon();
        case ItemType::Meta: return isReceiveScreen ? commonOptions->MetaPileIcon() : commonOptions->MetaIcon();
        case ItemType::BaseParts: return commonOptions->BasePartsIcon();
        case ItemType::TowerParts: {
            TowerType tower{};
            if (!TryParseTowerType(additionalData, tower)) return "";
            const TowerVisualInfo* visual = commonOptions->GetTowerVisulaInfo(tower);
            return visual != nullptr ? visual->Sprite : "";
        }
        case ItemType::Coin: break;
    }
    return commonOptions->CoinIcon();
}

std::string ItemsManager::GetItemName(ItemType type, const ItemDataValue& additionalData) const {
    switch (type) {
        case ItemType::Chest: return commonOptions->ChestName();
        case ItemType::Meta: return commonOptions->MetaName();
        case ItemType::BaseParts: return commonOptions->BasePartsName();
        case ItemType::TowerParts: {
            TowerType tower{};
            if (!TryParseTowerType(additionalData, tower)) return "";
            // A kind without a visual entry is captioned by its own name, so a parts tile is never
            // left without one.
            const TowerVisualInfo* visual = commonOptions->GetTowerVisulaInfo(tower);
            return visual != nullptr && !visual->Name.empty() ? visual->Name : ToString(tower);
        }
        case ItemType::Coin: break;
    }
    return "";
}

// A kind with no stored level counts as level 0, the same as one stored at 0.
int ItemsManager::TowerLevel(TowerType type) const {
    const auto it = progressManager->TowerLevels.find(type);
    return it != progressManager->TowerLevels.end() ? it->second : 0;
}

bool ItemsManager::IsOpened(TowerType type) const {
    const auto& opened = progressManager->OpenedTowers;
    return std::find(opened.begin(), opened.end(), type) != opened.end();
}

bool ItemsManager::IsTowerAllowedForParts(TowerType type) const {
    const TowerConfig* tower = config->BalanceConfig().GetTowerConfig(type);
    if (tower == nullptr || !IsOpened(type)) return false;
    const int level = TowerLevel(type);
    // The last level is excluded because nothing is left to spend parts on: with MaxLevel() 3,
    // levels 0, 1 and 2 pass and 3 does not.
    return level >= 0 && level < tower->MaxLevel();
}

TowerType ItemsManager::CheckAndChangeTowerPartTypeIfNeeded(TowerType inputType) const {
    if (IsTowerAllowedForParts(inputType)) return inputType;
    std::vector<TowerType> allowed;
    for (TowerType type : AllTowerTypes)
        if (type != inputType && IsTowerAllowedForParts(type)) allowed.push_back(type);
    if (allowed.empty()) {
        Platform::Log::Warning("No available tower types for current level");
        // This fallback has failed the same check as the others, so a returned kind is no proof
        // that it can use parts.
        return TowerType::MachineGun;
    }
    // The drawn number is used directly as an index, which is why the empty list has to return
    // earlier.
    return allowed[static_cast<size_t>(Platform::Random::Range(0, static_cast<int>(allowed.size())))];
}

// Each kind is weighed alone against the full meta balance, so true means that some single upgrade
// is affordable, not several together.
bool ItemsManager::IsAnyTowerAllowedToUpgrade() const {
    const int meta = currencyManager->GetCurrencyAmount(CurrencyType::Meta);
    for (const TowerConfig& tower : config->BalanceConfig().TowerLevels) {
        if (!IsOpened(tower.ItemType)) continue;
        const int level = TowerLevel(tower.ItemType);
        if (level < 0 || level >= tower.MaxLevel()) continue;
        // The check above keeps this index at MaxLevel() or below: at level 2 of 5 it reads entry
        // 3, at level 4 entry 5. LevelsInfo must therefore have an entry at MaxLevel().
        const TowerInfo& next = tower.LevelsInfo[static_cast<size_t>(level) + 1];
        if (GetTowerPartsAmount(tower.ItemType) >= next.UpgradeTowerPartsPrice && meta >= next.UpgradeMetaPrice)
            return true;
    }
    return false;
}

bool ItemsManager::IsBaseAtMaxLevel() const {
    const int next = progressManager->BaseUpgradeLevel + 1;
    // With five configured levels, base level 3 gives next = 4 and can go on, while level 4 gives
    // 5 and is the last. The test for next < 1 also answers true for a negative stored level,
    // which keeps the price look-ups from indexing below the table.
    return next < 1 || next >= static_cast<int>(config->BaseUpgradeConfig().Levels.size());
}

// A result of 0 can mean that no upgrade is left, not that the next one is free, so check
// IsBaseAtMaxLevel to tell them apart.
int ItemsManager::GetNeededPartsAmountForBaseUpgrade() const {
    if (IsBaseAtMaxLevel()) return 0;
    return config->BaseUpgradeConfig().Levels[static_cast<size_t>(progressManager->BaseUpgradeLevel) + 1].PriceParts;
}

int ItemsManager::GetNeededMetaAmountForBaseUpgrade() const {
    if (IsBaseAtMaxLevel()) return 0;
    return config->BaseUpgradeConfig().Levels[static_cast<size_t>(progressManager->BaseUpgradeLevel) + 1].PriceMeta;
}

bool ItemsManager::CanUpgradeBase() const {
    // Has to come first: at the last level both prices read as 0, and the comparisons below would
    // take that for an affordable upgrade.
    if (IsBaseAtMaxLevel()) return false;
    return progressManager->BaseParts >= GetNeededPartsAmountForBaseUpgrade() &&
           currencyManager->IsEnoughCurrency(CurrencyType::Meta, GetNeededMetaAmountForBaseUpgrade());
}

}  // namespace Hexhold
