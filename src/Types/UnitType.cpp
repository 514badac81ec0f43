/*
 * Converts enemy kinds to and from their names through the shared UnitTypeNames table.
 */
#include "Types/UnitType.h"

namespace Hexhold {

const char* ToString(UnitType value) { return NameOf(UnitTypeNames, value); }

bool TryParse(const std::string& name, UnitType& out) { return ParseName(UnitTypeNames, name, out); }

}  // namespace Hexhold
