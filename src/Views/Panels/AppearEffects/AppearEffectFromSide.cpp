#include "Views/Panels/AppearEffects/AppearEffectFromSide.h"

#include <cmath>

#include "Platform/GameObject.h"
#include "Platform/Tween/Tweens.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/UiTweens.h"

namespace Hexhold {

// Scenes built in code place the rectangle after adding the effect; the resting place is taken at
// the first show or hide, before the effect has moved anything.
bool AppearEffectFromSide::Capture() {
    if (rect != nullptr) return true;
    rect = GetComponent<Platform::RectTransform>();
    if (rect == nullptr) return false;
    restPosition = rect->anchoredPosition;
    return true;
}

Platform::Vector2 AppearEffectFromSide::Away(const Platform::Vector3& side) const {
    const float length = std::sqrt(side.x * side.x + side.y * side.y + side.z * side.z);
    if (length <= 0.0f) return restPosition;  // no direction: it fades in place
    return restPosition + Platform::Vector2(side.x, side.y) * (hideRange / length);
}

void AppearEffectFromSide::Show() {
    if (!Capture()) return;
    Platform::Tweens::Kill(rect);
    rect->anchoredPosition = Away(showSide);
    Platform::DOAnchorPos(rect, restPosition, showDuration)->SetDelay(showDelay)->SetEase(showEase)->SetUpdate(true);
}

float AppearEffectFromSide::Hide() {
    if (Capture()) {
            Platform::Tweens::Kill(rect);
        Platform::DOAnchorPos(rect, Away(hideSide), hideDuration)->SetDelay(hideDelay)->SetEase(hideEase)->SetUpdate(true);
    }
    return HideTime();
}

}  // namespace Hexhold
