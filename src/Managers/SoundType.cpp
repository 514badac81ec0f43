#include "Managers/SoundType.h"

namespace Hexhold {

const char* ToString(SoundType type) {
    switch (type) {
        case SoundType::Click: return "Click";
        case SoundType::Win: return "Win";
        case SoundType::Lose: return "Lose";
    }
    return "";
}

bool TryParse(const std::string& name, SoundType& out) {
    for (SoundType t : AllSoundTypes)
        if (name == ToString(t)) {
            out = t;
            return true;
        }
    return false;
}

}  // namespace Hexhold
