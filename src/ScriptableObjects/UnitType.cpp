/*
 * Maps enemy kinds to their names and back; a new kind has to be entered in both the switch and
 * AllUnitTypes.
 */
#include "ScriptableObjects/UnitType.h"

#include "Utils/EnumNames.h"

namespace Hexhold {

const char* ToString(UnitType type) {
    switch (type) {
        case UnitType::Speedling: return "Speedling";
        case UnitType::Brute: return "Brute";
        case UnitType::Normal: return "Normal";
        case UnitType::TowerDestroyer: return "TowerDestroyer";
        case UnitType::SpeedlingElite: return "SpeedlingElite";
        case UnitType::BruteElite: return "BruteElite";
        case UnitType::NormalElite: return "NormalElite";
    }
    // Reached by a number outside 0 to 6, such as a cast 7.
    return "";
}

bool TryParse(const std::string& name, UnitType& out) { return ParseEnumName(AllUnitTypes, name, out); }

}  // namespace Hexhold
