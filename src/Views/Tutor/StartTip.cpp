/*
 * Runs a hint through a single showing: Start begins the fade-in and a timer, and the timer or the
 * input check in Update, whichever comes first, calls Hide.
 */
#include "Views/Tutor/StartTip.h"

#include "Platform/GameObject.h"
#include "Platform/Input.h"
#include "Platform/Tween/Tweens.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/UiTweens.h"

namespace Hexhold {

void StartTip::Start() {
    if (canvasGroup == nullptr) canvasGroup = GetComponent<Platform::CanvasGroup>();
    isMessageShown = true;
    if (canvasGroup != nullptr) fade = Platform::DOFade(canvasGroup, 1.0f, FadeDuration);
    autoHide = Platform::Tweens::DelayedCall(
        AutoHideDelay, [this] { Hide(); }, false);
}

void StartTip::Update() {
    if (!isMessageShown) return;
    if (Platform::Input::touchCount() > 0 || Platform::Input::GetMouseButtonDown(0)) Hide();
}

void StartTip::Hide() {
    // Cleared first so that Update ignores further presses, which would restart the fade-out.
    isMessageShown = false;
    fade.Kill();
    // After an early press the timer must not hide the tip a second time.
    autoHide.Kill();
    Platform::GameObject* self = gameObject();
    if (canvasGroup == nullptr) {
        self->SetActive(false);
        return;
    }
    fade = Platform::DOFade(canvasGroup, 0.0f, FadeDuration).OnComplete([self] { self->SetActive(false); });
}

void StartTip::OnDestroy() {
    fade.Kill();
    autoHide.Kill();
}

}  // namespace Hexhold
