/*
 * Turns item data into text and reads tower types back from a name or a number.
 */
#include "Types/ItemData.h"

#include <charconv>

namespace Hexhold {

std::string ToText(const ItemDataValue& data) {
    if (const int* id = std::get_if<int>(&data)) return std::to_string(*id);
    if (const TowerType* tower = std::get_if<TowerType>(&data)) return ToString(*tower);
    if (const std::string* text = std::get_if<std::string>(&data)) return *text;
    return "";
}

bool TryParseNameOrNumber(const std::string& text, TowerType& out) {
    if (TryParse(text, out)) return true;
    int number = 0;
    const char* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, number);
    // The whole text must be a number that fits an int: "3x" stops at the x and fails.
    if (text.empty() || error != std::errc() || last != end) return false;
    // Only a member's number is accepted, so out never receives a value outside AllTowerTypes.
    for (TowerType t : AllTowerTypes)
        if (static_cast<int>(t) == number) {
            out = t;
            return true;
        }
    return false;
}

}  // namespace Hexhold
