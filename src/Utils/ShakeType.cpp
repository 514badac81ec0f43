/*
 * Converts the two shake enums to and from their member names: ToString goes through a switch, and
 * TryParse hands ParseEnumName the list of candidate values.
 */
#include "Utils/ShakeType.h"

#include "Utils/EnumNames.h"

namespace Hexhold {

namespace {
// A new member must be added here as well as to its ToString switch; one absent from this list is
// not offered to the lookup in TryParse.
constexpr ShakeType AllShakeTypes[] = {ShakeType::Example, ShakeType::TowerPlaced, ShakeType::TowerDestroyed,
                                       ShakeType::BaseDestroyed};
constexpr ShakeDirection AllShakeDirections[] = {ShakeDirection::Vertical, ShakeDirection::Horizontal,
                                                 ShakeDirection::BothAxes, ShakeDirection::Old};
}  // namespace

const char* ToString(ShakeType type) {
    switch (type) {
        case ShakeType::Example: return "Example";
        case ShakeType::TowerPlaced: return "TowerPlaced";
        case ShakeType::TowerDestroyed: return "TowerDestroyed";
        case ShakeType::BaseDestroyed: return "BaseDestroyed";
    }
    // Reached by a value cast from outside the members, such as ShakeType(4), since they end at 3.
    return "";
}

const char* ToString(ShakeDirection direction) {
    switch (direction) {
        case ShakeDirection::Vertical: return "Vertical";
        case ShakeDirection::Horizontal: return "Horizontal";
        case ShakeDirection::BothAxes: return "BothAxes";
        case ShakeDirection::Old: return "Old";
    }
    return "";
}

bool TryParse(const std::string& name, ShakeType& out) { return ParseEnumName(AllShakeTypes, name, out); }
bool TryParse(const std::string& name, ShakeDirection& out) { return ParseEnumName(AllShakeDirections, name, out); }

}  // namespace Hexhold
