#include "Views/Panels/AppearEffects/AppearEffectScale.h"

#include "Platform/Transform.h"
#include "Platform/Tween/Tweens.h"

namespace Hexhold {

// Taken at the first show or hide rather than on creation: scenes built in code set the scale
// after adding the effect, and before the effect has changed it.
void AppearEffectScale::Capture() {
    if (captured) return;
    captured = true;
    shownScale = transform()->localScale();
}

Platform::Tween AppearEffectScale::StartTween(bool show, float duration) {
    Capture();
    Platform::Transform* t = transform();
    Platform::Tweens::Kill(t);
    if (show) t->SetLocalScale(shownScale * hiddenScale);
    return Platform::Tweens::DOScale(t, show ? shownScale : shownScale * hiddenScale, duration);
}

}  // namespace Hexhold
