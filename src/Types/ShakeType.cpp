/*
 * Names and parses shake events and directions, each from its own table; the type of out picks the
 * TryParse overload.
 */
#include "Types/ShakeType.h"

namespace Hexhold {

const char* ToString(ShakeType value) { return NameOf(ShakeTypeNames, value); }

const char* ToString(ShakeDirection value) { return NameOf(ShakeDirectionNames, value); }

bool TryParse(const std::string& name, ShakeType& out) { return ParseName(ShakeTypeNames, name, out); }
bool TryParse(const std::string& name, ShakeDirection& out) { return ParseName(ShakeDirectionNames, name, out); }

}  // namespace Hexhold
