/*
 * Draws rewards from a weighted table without repeats, then turns them into items.
 * GetRandomWeightedItems builds a pool of pointers to the eligible entries and asks
 * GetOneWeightedItem for one pick at a time; ToItems takes such picks and uses DrawAmount for each
 * item's quantity. The picks point into the caller's reward table, so that table must stay alive
 * and unmoved until ToItems has run.
 */
#include "RewardPicks.h"

#include "Managers/ItemsManager.h"
#include "Platform/Random.h"

namespace Hexhold {

std::vector<const RewardConfig*> RewardPicks::GetRandomWeightedItems(int count,
                                                                     const std::vector<RewardConfig>& rewards,
                                                                     const Eligible& eligible) {
    std::vector<const RewardConfig*> pool;
    for (const RewardConfig& reward : rewards)
        if (eligible == nullptr || eligible(reward)) pool.push_back(&reward);
    std::vector<const RewardConfig*> picks;
    if (count <= 0) return picks;
    while (static_cast<int>(picks.size()) < count && !pool.empty()) {
        const RewardConfig* pick = GetOneWeightedItem(pool);
        // The pool holds distinct addresses, so this removes exactly one entry, even when two
        // entries have equal contents. The total weight is summed afresh for the next pick.
        std::erase(pool, pick);
        picks.push_back(pick);
    }
    return picks;
}

const RewardConfig* RewardPicks::GetOneWeightedItem(const std::vector<const RewardConfig*>& pool) {
    if (pool.empty()) return nullptr;
    float total = 0.0f;
    for (const RewardConfig* reward : pool) total += static_cast<float>(reward->Weight);
    // With weights 1 and 3 the total is 4: an r of 2.5 passes the first entry (1) and stops at the
    // second (4).
    const float r = Platform::Random::Range(0.0f, total);
    float running = 0.0f;
    for (const RewardConfig* reward : pool) {
        running += static_cast<float>(reward->Weight);
        if (r <= running) return reward;
    }
    // Rounding in the running sum can leave r a hair above it at the end.
    return pool.back();
}

int RewardPicks::DrawAmount(const RewardConfig& reward) {
    // A Max below Min also gives Min, so the random call never gets an empty or reversed range.
    return reward.Max > reward.Min ? Platform::Random::Range(reward.Min, reward.Max) : reward.Min;
}

std::vector<ItemData> RewardPicks::ToItems(const ItemsManager& itemsManager,
                                           const std::vector<const RewardConfig*>& picks, bool chestIds) {
    std::vector<ItemData> items;
    for (const RewardConfig* pick : picks) {
        const ItemType type = pick->GetItemType();
        ItemDataValue data = std::string();
        if (type == ItemType::TowerParts)
            data = pick->GetTowerType();
        else if (type == ItemType::Chest && chestIds)
            data = pick->ChestId;
        ItemData item = itemsManager.CreateItem(type, data, false, true);
        item.Amount = DrawAmount(*pick);
        items.push_back(std::move(item));
    }
    return items;
}

}  // namespace Hexhold
