/*
 * Converts sound kinds to names and back; parsing hands AllSoundTypes to the shared enum helper.
 */
#include "Managers/SoundType.h"

#include "Utils/EnumNames.h"

namespace Hexhold {

const char* ToString(SoundType type) {
    switch (type) {
        case SoundType::Click: return "Click";
        case SoundType::Win: return "Win";
        case SoundType::Lose: return "Lose";
    }
    // Reached only by a value cast from outside the enum.
    return "";
}

bool TryParse(const std::string& name, SoundType& out) { return ParseEnumName(AllSoundTypes, name, out); }

}  // namespace Hexhold
