#include "Views/HexVisibilityState.h"

namespace Hexhold {

namespace {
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
    return "";
}

bool TryParse(const std::string& name, HexVisibilityState& out) {
    for (HexVisibilityState state : AllStates)
        if (name == ToString(state)) {
            out = state;
            return true;
        }
    return false;
}

}  // namespace Hexhold
