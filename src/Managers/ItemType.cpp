/*
 * Maps item kinds to their names and back. Number parsing is tried only after the name fails, and
 * a number counts only when it equals a listed member.
 */
#include "Managers/ItemType.h"

#include "Utils/EnumNames.h"

#include <charconv>

namespace Hexhold {

const char* ToString(ItemType type) {
    switch (type) {
        case ItemType::Chest: return "Chest";
        case ItemType::Coin: return "Coin";
        case ItemType::Meta: return "Meta";
        case ItemType::BaseParts: return "BaseParts";
        case ItemType::TowerParts: return "TowerParts";
    }
    return "";
}

bool TryParse(const std::string& name, ItemType& out) { return ParseEnumName(AllItemTypes, name, out); }

bool TryParseNameOrNumber(const std::string& text, ItemType& out) {
    if (TryParse(text, out)) return true;
    int number = 0;
    const char* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, number);
    // The number must fill the whole text: "4" gives TowerParts, while "4 " and "+4" fail, as
    // from_chars skips neither.
    if (text.empty() || error != std::errc() || last != end) return false;
    for (ItemType t : AllItemTypes)
        if (static_cast<int>(t) == number) {
            out = t;
            return true;
        }
    return false;
}

}  // namespace Hexhold
