#include "Views/Panels/AppearEffects/AppearEffectAlphaCanvas.h"

#include "Platform/GameObject.h"
#include "Platform/Tween/Tweens.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/UiTweens.h"

namespace Hexhold {

void AppearEffectAlphaCanvas::Awake() { Capture(); }

// Scenes built in code may add the group after the effect; it is looked for again then.
bool AppearEffectAlphaCanvas::Capture() {
    if (canvasGroup == nullptr) canvasGroup = GetComponent<Platform::CanvasGroup>();
    return canvasGroup != nullptr;
}

Platform::Tween AppearEffectAlphaCanvas::StartTween(bool show, float duration) {
    if (!Capture()) return {};
    Platform::Tweens::Kill(canvasGroup);
    if (show) canvasGroup->alpha = 0.0f;
    return Platform::DOFade(canvasGroup, show ? 1.0f : 0.0f, duration);
}

}  // namespace Hexhold
