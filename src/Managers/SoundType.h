#pragma once
#include <string>

namespace Hexhold {

// Kinds of short sound; SoundsConfig lists the clips of each.
enum class SoundType : int { Click = 0, Win = 1, Lose = 2 };

inline constexpr SoundType AllSoundTypes[] = {SoundType::Click, SoundType::Win, SoundType::Lose};

// The member name; "" for a value that names no member.
const char* ToString(SoundType type);
// Exact, case-sensitive member name.
bool TryParse(const std::string& name, SoundType& out);

}  // namespace Hexhold
