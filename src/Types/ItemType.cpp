/*
 * Converts item types to names and reads them back from a name or a number.
 */
#include "Types/ItemType.h"

#include <charconv>

namespace Hexhold {

const char* ToString(ItemType value) { return NameOf(ItemTypeNames, value); }

bool TryParse(const std::string& name, ItemType& out) { return ParseName(ItemTypeNames, name, out); }

bool TryParseNameOrNumber(const std::string& text, ItemType& out) {
    // Names are tried first; "4" matches none, parses as 4 and gives TowerParts.
    if (TryParse(text, out)) return true;
    int number = 0;
    const char* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, number);
    // Trailing characters, as in "4x", leave last short of end and fail the parse.
    if (text.empty() || error != std::errc() || last != end) return false;
    for (ItemType t : AllItemTypes)
        if (static_cast<int>(t) == number) {
            out = t;
            return true;
        }
    return false;
}

}  // namespace Hexhold
