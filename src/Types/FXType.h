#pragma once
#include <string>

#include "Types/EnumNames.h"

namespace Hexhold {

// The kinds of pooled particle effect.
enum class FXType : int {
    Explosion = 0,      // projectile explosions
    Fire = 1,           // not requested by the game
    StunnedFirst = 2,   // a unit becomes stunned
    Merge = 3,          // a tower merge
    MergeMaxLevel = 4,  // a merge into the last grade
};

// The members with their names, in enumeration order.
inline constexpr EnumName<FXType> FXTypeNames[] = {
    {FXType::Explosion, "Explosion"},         {FXType::Fire, "Fire"},
    {FXType::StunnedFirst, "StunnedFirst"},   {FXType::Merge, "Merge"},
    {FXType::MergeMaxLevel, "MergeMaxLevel"},
};

// The member name; "" for a value that names no member.
const char* ToString(FXType type);
// Exact, case-sensitive member name.
bool TryParse(const std::string& name, FXType& out);

}  // namespace Hexhold
