#include "Components/UIInteractionHaptic.h"

#include "Components/HapticFeedback.h"

namespace Hexhold {

void UIInteractionHaptic::OnPointerClick() {
    // A disabled component, or one on a hidden element, takes no clicks.
    if (!isActiveAndEnabled()) return;
    HapticFeedback::Play(HapticFeedback::InterfaceTap);
}

}  // namespace Hexhold
