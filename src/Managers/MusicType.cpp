/*
 * Maps the sole music kind to its name and back; a failed parse leaves out as it was.
 */
#include "Managers/MusicType.h"

namespace Hexhold {

const char* ToString(MusicType type) {
    switch (type) {
        case MusicType::Undefined: return "Undefined";
    }
    return "";
}

bool TryParse(const std::string& name, MusicType& out) {
    if (name != ToString(MusicType::Undefined)) return false;
    out = MusicType::Undefined;
    return true;
}

}  // namespace Hexhold
