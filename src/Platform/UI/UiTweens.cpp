/*
 * Starts tweens on interface components. Fades, colours and fill amounts go straight to Tweens;
 * the RectTransform ones are built here from a getter, a setter, an end value and a duration, then
 * given the rect as their target.
 */
#include "Platform/UI/UiTweens.h"

#include "Platform/Tween/Tweens.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Graphic.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"

namespace Platform {

Tween UiTweens::DOFade(CanvasGroup* group, float endAlpha, float duration) {
    return Tweens::DOFade(group, endAlpha, duration);
}
Tween UiTweens::DOFade(Graphic* graphic, float endAlpha, float duration) {
    return Tweens::DOFade(graphic, endAlpha, duration);
}
Tween UiTweens::DOColor(Graphic* graphic, const Color& end, float duration) {
    return Tweens::DOColor(graphic, end, duration);
}
Tween UiTweens::DOFillAmount(Image* image, float end, float duration) {
    return Tweens::DOFillAmount(image, end, duration);
}

// Both lambdas hold the bare pointer and read or write through it, so rect must not be null and
// must outlive the tween.
Tween UiTweens::DOAnchorPos(RectTransform* rect, Vector2 end, float duration) {
    return Tweens::To([rect] { return rect->anchoredPosition; },
                      [rect](const Vector2& v) { rect->anchoredPosition = v; }, end, duration)
        .SetTarget(rect);
}

// Writes only x, so it can run beside DOAnchorPosY on the same rect. DOAnchorPos writes both axes
// and would compete with either.
Tween UiTweens::DOAnchorPosX(RectTransform* rect, float end, float duration) {
    return Tweens::To([rect] { return rect->anchoredPosition.x; }, [rect](float v) { rect->anchoredPosition.x = v; },
                      end, duration)
        .SetTarget(rect);
}

Tween UiTweens::DOAnchorPosY(RectTransform* rect, float end, float duration) {
    return Tweens::To([rect] { return rect->anchoredPosition.y; }, [rect](float v) { rect->anchoredPosition.y = v; },
                      end, duration)
        .SetTarget(rect);
}

Tween UiTweens::DOSizeDelta(RectTransform* rect, Vector2 end, float duration) {
    return Tweens::To([rect] { return rect->sizeDelta; }, [rect](const Vector2& v) { rect->sizeDelta = v; }, end,
                      duration)
        .SetTarget(rect);
}

}  // namespace Platform
