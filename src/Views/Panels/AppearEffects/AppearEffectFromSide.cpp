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

Platform::Tween AppearEffectFromSide::StartTween(bool show, float duration) {
    if (!Capture()) return {};
    Platform::Tweens::Kill(rect);
    if (show) rect->anchoredPosition = Away(showSide);
    return Platform::DOAnchorPos(rect, show ? restPosition : Away(hideSide), duration);
}

}  // namespace Hexhold
