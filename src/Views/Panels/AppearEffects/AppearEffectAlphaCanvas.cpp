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

void AppearEffectAlphaCanvas::Show() {
    if (!Capture()) return;
    Platform::Tweens::Kill(canvasGroup);
    canvasGroup->alpha = 0.0f;
    Platform::DOFade(canvasGroup, 1.0f, showDuration)->SetDelay(showDelay)->SetEase(showEase)->SetUpdate(true);
}

float AppearEffectAlphaCanvas::Hide() {
    if (Capture()) {
        Platform::Tweens::Kill(canvasGroup);
        Platform::DOFade(canvasGroup, 0.0f, hideDuration)->SetDelay(hideDelay)->SetEase(hideEase)->SetUpdate(true);
    }
    return HideTime();
}

}  // namespace Hexhold
