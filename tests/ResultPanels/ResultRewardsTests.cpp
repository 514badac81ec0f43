/*
 * Checks the reward rules behind the result panels as plain functions, with no game booted: the
 * share kept after a loss, the entries left when chests are full, and the order of the items.
 */
#include <gtest/gtest.h>

#include "Views/Panels/ResultRewards.h"

using namespace Hexhold;

TEST(ResultRewards, ALostLevelGivesTheTruncatedShareAndAtLeastOne) {
    struct Case {
        int amount;
        float multiplier;
        int expected;
    };
    // The product is cut, not rounded: 19 x 0.1 is 1.9 and gives 1. An amount of zero still gives
    // 1.
    const Case cases[] = {
        {15, 0.1f, 1}, {25, 0.1f, 2}, {19, 0.1f, 1},   {20, 0.1f, 2}, {30, 0.1f, 3},
        {5, 0.1f, 1},  {0, 0.1f, 1},  {100, 0.5f, 50}, {7, 1.0f, 7},  {3, 0.5f, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ResultRewards::LoseAmount(c.amount, c.multiplier), c.expected) << c.amount << " x " << c.multiplier;
}

TEST(ResultRewards, ChestEntriesAreLeftOutFromThreeChestsHeld) {
    SerializableItemData meta;
    meta.itemType = ItemType::Meta;
    SerializableItemData chest;
    chest.itemType = ItemType::Chest;
    const std::vector<SerializableItemData> rewards{chest, meta, chest};
    // Only the chests already held count, not those in the list: with two held, both chest entries
    // stay.
    EXPECT_EQ(ResultRewards::AvailableEntries(rewards, 2).size(), 3u);
    ASSERT_EQ(ResultRewards::AvailableEntries(rewards, 3).size(), 1u);
    EXPECT_EQ(ResultRewards::AvailableEntries(rewards, 3)[0].itemType, ItemType::Meta);
    EXPECT_EQ(ResultRewards::AvailableEntries(rewards, 7).size(), 1u);
}

TEST(ResultRewards, ItemsSortByKindKeepingTheOrderWithinAKind) {
    auto item = [](ItemType type, int amount) {
        ItemData i;
        i.Type = type;
        i.Amount = amount;
        return i;
    };
    std::vector<ItemData> items{item(ItemType::TowerParts, 1), item(ItemType::Meta, 2),  item(ItemType::Coin, 3),
                                item(ItemType::Meta, 4),       item(ItemType::Chest, 5), item(ItemType::BaseParts, 6)};
    ResultRewards::SortByType(items);
    std::vector<int> order;
    for (const ItemData& i : items) order.push_back(i.Amount);
    // The amounts serve as labels here. The two Meta items, 2 and 4, must keep their order.
    EXPECT_EQ(order, (std::vector<int>{5, 3, 2, 4, 6, 1}));
    EXPECT_EQ(ResultRewards::Describe({}), "none");
}
