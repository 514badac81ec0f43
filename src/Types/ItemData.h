#pragma once
#include <string>
#include <variant>

#include "Types/ItemType.h"
#include "Types/TowerType.h"

namespace Hexhold {

// What an item carries besides its amount: nothing, a chest id, a tower type, or a text that
// no rule reads. Rules read it through its text form, as the chest id and tower parsers expect.
using ItemDataValue = std::variant<std::monostate, int, TowerType, std::string>;

// The text form of an item's data: "" for nothing, the decimal chest id, the tower's member name.
std::string ToText(const ItemDataValue& data);

// A tower type from its member name or its number ("Tesla" or "3").
bool TryParseNameOrNumber(const std::string& text, TowerType& out);

// One reward or price as the interface shows and grants it.
struct ItemData {
    ItemType Type = ItemType::Chest;
    int Amount = 0;
    std::string Icon;  // sprite name; "" for none
    ItemDataValue Data;
    std::string Name;
};

}  // namespace Hexhold
