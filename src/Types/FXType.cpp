/*
 * Converts effect kinds by table; callers must check TryParse's result before using out.
 */
#include "Types/FXType.h"

namespace Hexhold {

const char* ToString(FXType value) { return NameOf(FXTypeNames, value); }

bool TryParse(const std::string& name, FXType& out) { return ParseName(FXTypeNames, name, out); }

}  // namespace Hexhold
