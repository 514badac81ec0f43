/*
 * Converts pointer kinds to and from hints-file names, turning the empty name of an unnamed value
 * into "none".
 */
#include "Types/TutorPointerKind.h"

namespace Hexhold {

const char* ToString(TutorPointerKind kind) {
    const char* name = NameOf(TutorPointerKindNames, kind);
    return *name != '\0' ? name : "none";
}

bool TryParse(const std::string& text, TutorPointerKind& out) { return ParseName(TutorPointerKindNames, text, out); }

}  // namespace Hexhold
