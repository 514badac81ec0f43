/*
 * Converts cell kinds both ways; a member's value is its table index, so naming one needs no scan.
 */
#include "Types/HexType.h"

namespace Hexhold {

const char* ToString(HexType value) { return NameOf(HexTypeNames, value); }

bool TryParse(const std::string& name, HexType& out) { return ParseName(HexTypeNames, name, out); }

}  // namespace Hexhold
