#pragma once
#include <functional>
#include <vector>

#include "ScriptableObjects/RewardConfig.h"
#include "Types/ItemData.h"

namespace Hexhold {

class ItemsManager;

// The weighted draw that chests and treasures share: up to `count` different entries of a reward
// table, each with a chance in proportion to its weight, and an amount drawn for each.
struct RewardPicks {
    using Eligible = std::function<bool(const RewardConfig&)>;

    // The entries of `rewards` that `eligible` keeps, then one weighted pick after another, each
    // taken out of the pool, until `count` are picked or the pool is empty.
    static std::vector<const RewardConfig*> GetRandomWeightedItems(int count, const std::vector<RewardConfig>& rewards,
                                                                   const Eligible& eligible);
    // r uniform in [0, total weight]; the first entry whose running weight reaches r. None for an
    // empty pool.
    static const RewardConfig* GetOneWeightedItem(const std::vector<const RewardConfig*>& pool);
    // A whole number from Min inclusive to Max exclusive; Min when the two are equal.
    static int DrawAmount(const RewardConfig& reward);
    // Each pick as an item of its drawn amount. A chest entry carries its chest id only when
    // `chestIds` (treasures); in a chest's own table it carries nothing.
    static std::vector<ItemData> ToItems(const ItemsManager& itemsManager,
                                         const std::vector<const RewardConfig*>& picks, bool chestIds);
};

}  // namespace Hexhold
