#pragma once
#include <string>
#include <vector>

#include "ScriptableObjects/SerializableItemData.h"
#include "Types/ItemData.h"

namespace Hexhold {

class ItemsManager;

// What the win and lose panels give for a level: the level's reward entries turned into items,
// the chest rule and the lose panel's reduced amounts. The level's configured list is only read.
class ResultRewards {
public:
    // A player holding this many chests or more gets no chest from a result panel.
    static constexpr size_t ChestsHeldLimit = 3;

    // The entries a panel may give: chest entries are left out while `heldChests` reaches the limit.
    static std::vector<SerializableItemData> AvailableEntries(const std::vector<SerializableItemData>& rewards,
                                                              size_t heldChests);
    // Each entry as an item of its amount; tower parts go to a kind that can still use them.
    // Sorted by ItemType, stably.
    static std::vector<ItemData> WinItems(const ItemsManager& itemsManager,
                                          const std::vector<SerializableItemData>& entries);
    // Every entry but chests, with its amount reduced by LoseAmount. Sorted by ItemType, stably.
    static std::vector<ItemData> LoseItems(const ItemsManager& itemsManager,
                                           const std::vector<SerializableItemData>& entries, float loseMultiplier);
    // multiplier × amount truncated towards zero; 1 when that is below 2, so a lose gives at least 1.
    static int LoseAmount(int amount, float multiplier);

    static void SortByType(std::vector<ItemData>& items);
    // "50 Meta, 10 TowerParts MachineGun, 1 Chest 1" (the items as a player reads the tiles), or "none".
    static std::string Describe(const std::vector<ItemData>& items);

private:
    static ItemData ToItem(const ItemsManager& itemsManager, const SerializableItemData& entry, int amount);
};

}  // namespace Hexhold
