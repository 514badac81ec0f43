#pragma once
#include <string>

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

// Every member in enumeration order.
inline constexpr UnitType AllUnitTypes[] = {
    UnitType::Speedling,      UnitType::Brute,      UnitType::Normal,      UnitType::TowerDestroyer,
    UnitType::SpeedlingElite, UnitType::BruteElite, UnitType::NormalElite,
};

// The member name; "" for a value that names no member.
const char* ToString(UnitType type);
// Exact, case-sensitive member name.
bool TryParse(const std::string& name, UnitType& out);

}  // namespace Hexhold
