#pragma once
#include <string>

#include "Types/EnumNames.h"

namespace Hexhold {

// Orders the entries of one skill class; it carries no weight of its own.
enum class Rarity : int { Common = 0, Uncommon = 1, Rare = 2, Epic = 3 };

// The members with their names, in enumeration order.
inline constexpr EnumName<Rarity> RarityNames[] = {
    {Rarity::Common, "Common"},
    {Rarity::Uncommon, "Uncommon"},
    {Rarity::Rare, "Rare"},
    {Rarity::Epic, "Epic"},
};

// The member name; "" for a value that names no member.
const char* ToString(Rarity rarity);
// Exact, case-sensitive member name.
bool TryParse(const std::string& name, Rarity& out);

}  // namespace Hexhold
