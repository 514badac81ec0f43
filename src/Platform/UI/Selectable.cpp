/*
 * Asks the canvas groups at each call, but only while the own flag is on.
 */
#include "Platform/UI/Selectable.h"

#include "Platform/GameObject.h"
#include "Platform/UI/CanvasGroup.h"

namespace Platform {

bool Selectable::IsInteractable() const { return interactable && CanvasGroup::IsInteractable(gameObject()); }

}  // namespace Platform
