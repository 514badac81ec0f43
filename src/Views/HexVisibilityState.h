#pragma once
#include <string>

namespace Hexhold {

// A cell's fog and purchase state; it only ever moves forward (Closed → … → Purchased).
enum class HexVisibilityState : int {
    Closed = 0,
    Visible = 1,
    CanBePurchased = 2,
    Purchased = 3,
};

// The member name; "" for a value that names no member.
const char* ToString(HexVisibilityState state);
// Exact, case-sensitive member name.
bool TryParse(const std::string& name, HexVisibilityState& out);

}  // namespace Hexhold
