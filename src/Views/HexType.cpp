/*
 * Converts cell kinds to their names and back.
 */
#include "Views/HexType.h"

#include "Utils/EnumNames.h"

namespace Hexhold {

namespace {
// The candidates TryParse hands to the parser; a new kind has to be added here as well as to the
// switch below.
constexpr HexType AllHexTypes[] = {HexType::Empty,      HexType::GoldMine,   HexType::EnemyHex, HexType::Challenge,
                                   HexType::Hole,       HexType::PlayerBase, HexType::Treasure};
}

const char* ToString(HexType type) {
    switch (type) {
        case HexType::Empty: return "Empty";
        case HexType::GoldMine: return "GoldMine";
        case HexType::EnemyHex: return "EnemyHex";
        case HexType::Challenge: return "Challenge";
        case HexType::Hole: return "Hole";
        case HexType::PlayerBase: return "PlayerBase";
        case HexType::Treasure: return "Treasure";
    }
    // Reached by a number cast to the enum that matches no kind, such as 7.
    return "";
}

bool TryParse(const std::string& name, HexType& out) { return ParseEnumName(AllHexTypes, name, out); }

}  // namespace Hexhold
