#pragma once
#include <string>

#include "Types/EnumNames.h"

namespace Hexhold {

// The two kinds of enemy structure; map templates name them by member name.
enum class BarrackType : int {
    EnemyBarack = 0,  // a regular barrack: sends waves, can be destroyed
    Challenge = 1,    // a challenge portal: wakes when its cell is bought
};

// The members with their names, in enumeration order.
inline constexpr EnumName<BarrackType> BarrackTypeNames[] = {
    {BarrackType::EnemyBarack, "EnemyBarack"},
    {BarrackType::Challenge, "Challenge"},
};

// The member name; "" for a value that names no member.
const char* ToString(BarrackType type);
// Exact, case-sensitive member name.
bool TryParse(const std::string& name, BarrackType& out);

}  // namespace Hexhold
