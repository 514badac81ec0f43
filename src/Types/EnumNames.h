#pragma once
#include <array>
#include <cstddef>
#include <string>

namespace Hexhold {

// Enumerations are stored by member name. Each enumeration keeps one table of its members with
// their names, in enumeration order, beside its declaration; the table gives both directions of
// the conversion and the list of members.
template <class E>
struct EnumName {
    E Value;
    const char* Name;
};

// The member's name; "" for a value that names no member.
template <class E, size_t N>
constexpr const char* NameOf(const EnumName<E> (&names)[N], E value) {
    // Most tables are numbered from 0 without gaps, so the value is usually its own index.
    const auto index = static_cast<size_t>(value);
    if (index < N && names[index].Value == value) return names[index].Name;
    for (const EnumName<E>& entry : names)
        if (entry.Value == value) return entry.Name;
    return "";
}

// The member of an exact, case-sensitive name.
template <class E, size_t N>
bool ParseName(const EnumName<E> (&names)[N], const std::string& name, E& out) {
    for (const EnumName<E>& entry : names)
        if (name == entry.Name) {
            out = entry.Value;
            return true;
        }
    return false;
}

// Every member, in the table's order.
template <class E, size_t N>
constexpr std::array<E, N> MembersOf(const EnumName<E> (&names)[N]) {
    std::array<E, N> members{};
    for (size_t i = 0; i < N; ++i) members[i] = names[i].Value;
    return members;
}

}  // namespace Hexhold
