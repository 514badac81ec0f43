/*
 * Runs a show or hide by adding delay, ease and real-time update to the tween that the StartTween
 * override supplies.
 */
#include "Views/Panels/AppearEffects/AppearEffect.h"

namespace Hexhold {

void AppearEffect::Show() { StartTween(true, showDuration)->SetDelay(showDelay)->SetEase(showEase)->SetUpdate(true); }

float AppearEffect::Hide() {
    StartTween(false, hideDuration)->SetDelay(hideDelay)->SetEase(hideEase)->SetUpdate(true);
    return HideTime();
}

Platform::Tween AppearEffect::StartTween(bool, float) { return {}; }

}  // namespace Hexhold
