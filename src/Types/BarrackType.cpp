/*
 * Converts barrack types by table; a failed parse returns false and leaves out unchanged.
 */
#include "Types/BarrackType.h"

namespace Hexhold {

const char* ToString(BarrackType value) { return NameOf(BarrackTypeNames, value); }

bool TryParse(const std::string& name, BarrackType& out) { return ParseName(BarrackTypeNames, name, out); }

}  // namespace Hexhold
