/*
 * Answers any pointer click with one fixed haptic preset; the event's data is not read.
 */
#include "Components/UIInteractionHaptic.h"

#include "Utils/HapticFeedback.h"

namespace Hexhold {

void UIInteractionHaptic::OnPointerClick(Platform::PointerEventData&) {
    HapticFeedback::Play(HapticFeedback::InterfaceTap);
}

}  // namespace Hexhold
