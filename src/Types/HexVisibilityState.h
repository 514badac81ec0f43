#pragma once
#include <string>

#include "Types/EnumNames.h"

namespace Hexhold {

// A cell's fog and purchase state; it only ever moves forward (Closed → … → Purchased).
enum class HexVisibilityState : int {
    Closed = 0,
    Visible = 1,
    CanBePurchased = 2,
    Purchased = 3,
};

// The members with their names, in enumeration order.
inline constexpr EnumName<HexVisibilityState> HexVisibilityStateNames[] = {
    {HexVisibilityState::Closed, "Closed"},
    {HexVisibilityState::Visible, "Visible"},
    {HexVisibilityState::CanBePurchased, "CanBePurchased"},
    {HexVisibilityState::Purchased, "Purchased"},
};

// The member name; "" for a value that names no member.
const char* ToString(HexVisibilityState state);
// Exact, case-sensitive member name.
bool TryParse(const std::string& name, HexVisibilityState& out);

}  // namespace Hexhold
