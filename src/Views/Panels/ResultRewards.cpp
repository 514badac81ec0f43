/*
 * Turns a level's configured reward entries into the items a result panel shows and gives.
 * AvailableEntries first filters out chests by how many the player holds; WinItems or LoseItems
 * then converts what is left through ToItem and sorts it. The class keeps no state, and the
 * entries are only read, so the same level can be evaluated again.
 */
#include "Views/Panels/ResultRewards.h"

#include <algorithm>

#include "Managers/ItemsManager.h"

namespace Hexhold {

std::vector<SerializableItemData> ResultRewards::AvailableEntries(const std::vector<SerializableItemData>& rewards,
                                                                  size_t heldChests) {
    std::vector<SerializableItemData> entries;
    // Holding 2 chests still lets chest entries through; holding 3 drops them.
    const bool chestsAllowed = heldChests < ChestsHeldLimit;
    for (const SerializableItemData& entry : rewards)
        if (chestsAllowed || !entry.IsChest()) entries.push_back(entry);
    return entries;
}

// The amount is passed separately from the entry so that LoseItems can hand in a reduced one. What
// goes into the item's data depends on the type: the chest id, the tower kind as adjusted by the
// manager, or the entry's Info.
ItemData ResultRewards::ToItem(const ItemsManager& itemsManager, const SerializableItemData& entry, int amount) {
    ItemData item;
    switch (entry.itemType) {
        case ItemType::Chest: item = itemsManager.CreateItem(ItemType::Chest, entry.ChestId, false, false); break;
        case ItemType::TowerParts:
            item = itemsManager.CreateItem(ItemType::TowerParts,
                                           itemsManager.CheckAndChangeTowerPartTypeIfNeeded(entry.GetTowerType()),
                                           false, false);
            break;
        default: item = itemsManager.CreateItem(entry.itemType, entry.Info, false, true); break;
    }
    item.Amount = amount;
    return item;
}

std::vector<ItemData> ResultRewards::WinItems(const ItemsManager& itemsManager,
                                              const std::vector<SerializableItemData>& entries) {
    std::vector<ItemData> items;
    for (const SerializableItemData& entry : entries) items.push_back(ToItem(itemsManager, entry, entry.Amount));
    SortByType(items);
    return items;
}

std::vector<ItemData> ResultRewards::LoseItems(const ItemsManager& itemsManager,
                                               const std::vector<SerializableItemData>& entries, float loseMultiplier) {
    std::vector<ItemData> items;
    for (const SerializableItemData& entry : entries) {
        if (entry.IsChest()) continue;  // a lost level never gives a chest
        items.push_back(ToItem(itemsManager, entry, LoseAmount(entry.Amount, loseMultiplier)));
    }
    SortByType(items);
    return items;
}

int ResultRewards::LoseAmount(int amount, float multiplier) {
    // In float, as the designer's multiplier is stored.
    const int reduced = static_cast<int>(multiplier * static_cast<float>(amount));
    // With a multiplier of 0.5, 5 gives 2.5 and so 2, while 3 gives 1.5 and so 1; an amount of 0
    // also ends up as 1.
    return reduced < 2 ? 1 : reduced;
}

// Compares the enum's numeric values, so reordering ItemType changes the order of the tiles. Equal
// types keep the order of the level's list.
void ResultRewards::SortByType(std::vector<ItemData>& items) {
    std::stable_sort(items.begin(), items.end(), [](const ItemData& a, const ItemData& b) {
        return static_cast<int>(a.Type) < static_cast<int>(b.Type);
    });
}

std::string ResultRewards::Describe(const std::vector<ItemData>& items) {
    if (items.empty()) return "none";
    std::string text;
    for (const ItemData& item : items) {
        if (!text.empty()) text += ", ";
        text += std::to_string(item.Amount) + " " + ToString(item.Type);
        const std::string data = ToText(item.Data);
        if (item.Type == ItemType::Chest || item.Type == ItemType::TowerParts) text += " " + data;
    }
    return text;
}

}  // namespace Hexhold
