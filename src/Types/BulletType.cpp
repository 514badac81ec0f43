/*
 * Looks bullet kinds up in BulletTypeNames; an unknown name leaves out as it was.
 */
#include "Types/BulletType.h"

namespace Hexhold {

const char* ToString(BulletType value) { return NameOf(BulletTypeNames, value); }

bool TryParse(const std::string& name, BulletType& out) { return ParseName(BulletTypeNames, name, out); }

}  // namespace Hexhold
