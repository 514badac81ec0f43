#pragma once
#include <string>

#include "Types/EnumNames.h"

namespace Hexhold {

// Kinds of short sound; SoundsConfig lists the clips of each.
enum class SoundType : int { Click = 0, Win = 1, Lose = 2 };

// The members with their names, in enumeration order.
inline constexpr EnumName<SoundType> SoundTypeNames[] = {
    {SoundType::Click, "Click"},
    {SoundType::Win, "Win"},
    {SoundType::Lose, "Lose"},
};
inline constexpr auto AllSoundTypes = MembersOf(SoundTypeNames);

// The member name; "" for a value that names no member.
const char* ToString(SoundType type);
// Exact, case-sensitive member name.
bool TryParse(const std::string& name, SoundType& out);

}  // namespace Hexhold
