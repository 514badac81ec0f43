/*
 * Maps effect kinds to their names and back.
 */
#include "FXType.h"

#include "Utils/EnumNames.h"

namespace Hexhold {

namespace {
// The members TryParse can find; a new one has to be added here and in ToString.
constexpr FXType AllFXTypes[] = {FXType::Explosion, FXType::Fire, FXType::StunnedFirst, FXType::Merge,
                                 FXType::MergeMaxLevel};
}

const char* ToString(FXType type) {
    switch (type) {
        case FXType::Explosion: return "Explosion";
        case FXType::Fire: return "Fire";
        case FXType::StunnedFirst: return "StunnedFirst";
        case FXType::Merge: return "Merge";
        case FXType::MergeMaxLevel: return "MergeMaxLevel";
    }
    // The switch has no default, so compilers can warn about an unhandled member.
    return "";
}

bool TryParse(const std::string& name, FXType& out) { return ParseEnumName(AllFXTypes, name, out); }

}  // namespace Hexhold
