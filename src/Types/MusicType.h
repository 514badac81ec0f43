#pragma once
#include <string>

#include "Types/EnumNames.h"

namespace Hexhold {

// Kinds of music track. Undefined is also the sound manager's "no music is playing".
enum class MusicType : int { Level = 1, Lobby = 2, Undefined = 999 };

// The members with their names.
inline constexpr EnumName<MusicType> MusicTypeNames[] = {
    {MusicType::Level, "Level"},
    {MusicType::Lobby, "Lobby"},
    {MusicType::Undefined, "Undefined"},
};

// The member name; "" for a value that names no member.
const char* ToString(MusicType type);
// Exact, case-sensitive member name.
bool TryParse(const std::string& name, MusicType& out);

}  // namespace Hexhold
