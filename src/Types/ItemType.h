#pragma once
#include <string>

#include "Types/EnumNames.h"

namespace Hexhold {

// The kinds of reward and price. Stored by name in designer data; the numbers are fixed too.
enum class ItemType : int {
    Chest = 0,       // one chest; its data is the chest id
    Coin = 1,        // the in-level currency
    Meta = 2,        // the persistent currency
    BaseParts = 3,   // spent on base upgrades
    TowerParts = 4,  // parts of one tower type; its data is the TowerType
};

// The members with their names, in enumeration order.
inline constexpr EnumName<ItemType> ItemTypeNames[] = {
    {ItemType::Chest, "Chest"},
    {ItemType::Coin, "Coin"},
    {ItemType::Meta, "Meta"},
    {ItemType::BaseParts, "BaseParts"},
    {ItemType::TowerParts, "TowerParts"},
};
inline constexpr auto AllItemTypes = MembersOf(ItemTypeNames);

// The member name; "" for a value that names no member.
const char* ToString(ItemType type);
// Exact, case-sensitive member name.
bool TryParse(const std::string& name, ItemType& out);
// A member name or a member's number ("TowerParts" or "4").
bool TryParseNameOrNumber(const std::string& text, ItemType& out);

}  // namespace Hexhold
