/*
 * Names and parses cell states from one table, so a state added to the enumeration needs an entry
 * there too.
 */
#include "Types/HexVisibilityState.h"

namespace Hexhold {

const char* ToString(HexVisibilityState value) { return NameOf(HexVisibilityStateNames, value); }

bool TryParse(const std::string& name, HexVisibilityState& out) {
    return ParseName(HexVisibilityStateNames, name, out);
}

}  // namespace Hexhold
