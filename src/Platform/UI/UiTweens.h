#pragma once
#include "Platform/Math.h"
#include "Platform/Tween/Tween.h"

namespace Platform {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

// Tweens of interface values. The component is the target (Tweens::Kill(component) finds them)
// and its object the link (destroying it kills them). Game time unless SetUpdate(true).
class UiTweens {
public:
    UiTweens() = delete;

    static Tween DOFade(CanvasGroup* group, float endAlpha, float duration);
    static Tween DOFade(Graphic* graphic, float endAlpha, float duration);
    static Tween DOColor(Graphic* graphic, const Color& end, float duration);
    static Tween DOAnchorPos(RectTransform* rect, Vector2 end, float duration);
    static Tween DOAnchorPosX(RectTransform* rect, float end, float duration);
    static Tween DOAnchorPosY(RectTransform* rect, float end, float duration);
    static Tween DOSizeDelta(RectTransform* rect, Vector2 end, float duration);
    static Tween DOFillAmount(Image* image, float end, float duration);
};

// The same as free functions, as scene code tends to write them.
inline Tween DOFade(CanvasGroup* group, float endAlpha, float duration) {
    return UiTweens::DOFade(group, endAlpha, duration);
}
inline Tween DOFade(Graphic* graphic, float endAlpha, float duration) {
    return UiTweens::DOFade(graphic, endAlpha, duration);
}
inline Tween DOColor(Graphic* graphic, const Color& end, float duration) {
    return UiTweens::DOColor(graphic, end, duration);
}
inline Tween DOAnchorPos(RectTransform* rect, Vector2 end, float duration) {
    return UiTweens::DOAnchorPos(rect, end, duration);
}
inline Tween DOFillAmount(Image* image, float end, float duration) {
    return UiTweens::DOFillAmount(image, end, duration);
}

}  // namespace Platform
