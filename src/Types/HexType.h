#pragma once
#include <string>

#include "Types/EnumNames.h"

namespace Hexhold {

// What a map cell holds; map templates name the kinds by member name.
enum class HexType : int {
    Empty = 0,
    GoldMine = 1,
    EnemyHex = 2,
    Challenge = 3,
    Hole = 4,
    PlayerBase = 5,
    Treasure = 6,
};

// The members with their names, in enumeration order.
inline constexpr EnumName<HexType> HexTypeNames[] = {
    {HexType::Empty, "Empty"},         {HexType::GoldMine, "GoldMine"}, {HexType::EnemyHex, "EnemyHex"},
    {HexType::Challenge, "Challenge"}, {HexType::Hole, "Hole"},         {HexType::PlayerBase, "PlayerBase"},
    {HexType::Treasure, "Treasure"},
};

// The member name; "" for a value that names no member.
const char* ToString(HexType type);
// Exact, case-sensitive member name.
bool TryParse(const std::string& name, HexType& out);

}  // namespace Hexhold
