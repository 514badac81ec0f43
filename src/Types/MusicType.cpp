/*
 * Converts music kinds by table; NameOf has to scan here, since Level is 1 but sits at index 0.
 */
#include "Types/MusicType.h"

namespace Hexhold {

const char* ToString(MusicType value) { return NameOf(MusicTypeNames, value); }

bool TryParse(const std::string& name, MusicType& out) { return ParseName(MusicTypeNames, name, out); }

}  // namespace Hexhold
