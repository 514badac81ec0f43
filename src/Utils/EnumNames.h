#pragma once
#include <string>

namespace Hexhold {

// Enumerations are stored by member name. Each enumeration keeps its names in one switch (so the
// compiler checks every member has one) and a list of its members; this reads a name back.
template <class E, size_t N>
bool ParseEnumName(const E (&members)[N], const std::string& name, E& out) {
    for (E member : members)
        if (name == ToString(member)) {
            out = member;
            return true;
        }
    return false;
}

}  // namespace Hexhold
