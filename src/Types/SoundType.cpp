/*
 * Converts sound kinds to and from their names through the shared SoundTypeNames table.
 */
#include "Types/SoundType.h"

namespace Hexhold {

const char* ToString(SoundType value) { return NameOf(SoundTypeNames, value); }

bool TryParse(const std::string& name, SoundType& out) { return ParseName(SoundTypeNames, name, out); }

}  // namespace Hexhold
