/*
 * Turns pointer events into a pressed and a released signal; the group is checked again on
 * release, after pressed is cleared, so a button blocked in mid-press reports no release and keeps
 * no stale press.
 */
#include "Views/UI/LobbyHomeButton.h"

#include "Platform/Animator.h"
#include "Platform/UI/CanvasGroup.h"

namespace Hexhold {

void LobbyHomeButton::PlayAnim() {
    if (buttonAnimator != nullptr) buttonAnimator->SetTrigger(PressedTrigger);
}

void LobbyHomeButton::OnPointerDown(Platform::PointerEventData&) {
    if (!Platform::CanvasGroup::IsInteractable(gameObject())) return;
    pressed = true;
    HomeButtonPressedSignal.Dispatch();
}

void LobbyHomeButton::OnPointerUp(Platform::PointerEventData&) {
    if (!pressed) return;
    pressed = false;
    if (!Platform::CanvasGroup::IsInteractable(gameObject())) return;
    HomeButtonReleasedSignal.Dispatch();
}

}  // namespace Hexhold
