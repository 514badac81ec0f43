/*
 * Converts cell visibility states to their names and back.
 */
#include "Views/HexVisibilityState.h"

#include "Utils/EnumNames.h"

namespace Hexhold {

namespace {
// The states TryParse can offer the parser, so a new state belongs here and in the switch below.
constexpr HexVisibilityState AllStates[] = {HexVisibilityState::Closed, HexVisibilityState::Visible,
                                            HexVisibilityState::CanBePurchased, HexVisibilityState::Purchased};
}

const char* ToString(HexVisibilityState state) {
    switch (state) {
        case HexVisibilityState::Closed: return "Closed";
        case HexVisibilityState::Visible: return "Visible";
        case HexVisibilityState::CanBePurchased: return "CanBePurchased";
        case HexVisibilityState::Purchased: return "Purchased";
    }
    // Reached by a cast value outside the four states, such as 4.
    return "";
}

bool TryParse(const std::string& name, HexVisibilityState& out) { return ParseEnumName(AllStates, name, out); }

}  // namespace Hexhold
