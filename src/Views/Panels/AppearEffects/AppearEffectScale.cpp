#include "Views/Panels/AppearEffects/AppearEffectScale.h"

#include "Platform/Transform.h"
#include "Platform/Tween/Tweens.h"

namespace Hexhold {

// Taken at the first show or hide rather than on creation: scenes built in code set the scale
// after adding the effect, and before the effect has changed it.
void AppearEffectScale::Capture() {
    if (captured) return;
    captured = true;
    shownScale = transform()->localScale;
}

void AppearEffectScale::Show() {
    Capture();
    Platform::Transform* t = transform();
    Platform::Tweens::Kill(t);
    t->localScale = shownScale * hiddenScale;
    Platform::Tweens::DOScale(t, shownScale, showDuration)->SetDelay(showDelay)->SetEase(showEase)->SetUpdate(true);
}

float AppearEffectScale::Hide() {
    Capture();
    Platform::Transform* t = transform();
    Platform::Tweens::Kill(t);
    Platform::Tweens::DOScale(t, shownScale * hiddenScale, hideDuration)
        ->SetDelay(hideDelay)
        ->SetEase(hideEase)
        ->SetUpdate(true);
    return HideTime();
}

}  // namespace Hexhold
