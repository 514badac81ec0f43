#pragma once
#include <string>

#include "Types/EnumNames.h"

namespace Hexhold {

// Enemy kinds; wave scripts name them by member name, exactly.
enum class UnitType : int {
    Speedling = 0,
    Brute = 1,
    Normal = 2,
    TowerDestroyer = 3,
    SpeedlingElite = 4,
    BruteElite = 5,
    NormalElite = 6,
};

// The members with their names, in enumeration order.
inline constexpr EnumName<UnitType> UnitTypeNames[] = {
    {UnitType::Speedling, "Speedling"},
    {UnitType::Brute, "Brute"},
    {UnitType::Normal, "Normal"},
    {UnitType::TowerDestroyer, "TowerDestroyer"},
    {UnitType::SpeedlingElite, "SpeedlingElite"},
    {UnitType::BruteElite, "BruteElite"},
    {UnitType::NormalElite, "NormalElite"},
};
inline constexpr auto AllUnitTypes = MembersOf(UnitTypeNames);

// The member name; "" for a value that names no member.
const char* ToString(UnitType type);
// Exact, case-sensitive member name.
bool TryParse(const std::string& name, UnitType& out);

}  // namespace Hexhold
