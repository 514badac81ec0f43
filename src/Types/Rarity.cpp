/*
 * Converts rarities by table; "Rare" gives value 2, while "rare" fails.
 */
#include "Types/Rarity.h"

namespace Hexhold {

const char* ToString(Rarity rarity) { return NameOf(RarityNames, rarity); }

bool TryParse(const std::string& name, Rarity& out) { return ParseName(RarityNames, name, out); }

}  // namespace Hexhold
