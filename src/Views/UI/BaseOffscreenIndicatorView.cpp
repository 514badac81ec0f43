/*
 * Keeps an indicator on a world target's screen point, held inside inset screen limits, with a
 * ring turned towards the target. Prepare must run before Show, because it stores the full scale
 * that Show restores and then shrinks the indicator to zero. On each late update Track projects
 * the target, lets Place clamp it, shows or hides by the result, and then smooths angle and
 * position. Show and Hide share one tween, so either cuts the other short.
 */
#include "Views/UI/BaseOffscreenIndicatorView.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Platform/Camera.h"
#include "Platform/GameObject.h"
#include "Platform/Time.h"
#include "Platform/Transform.h"
#include "Platform/Tween/Tweens.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/RectTransform.h"

namespace Hexhold {

namespace {
// Equal within a relative 1e-6, or 8 times the smallest float near zero.
bool Same(float a, float b) {
    // At 1000 pixels the allowed difference is 0.001 pixel.
    const float scale = std::max(std::fabs(a), std::fabs(b));
    return std::fabs(a - b) <= std::max(1e-6f * scale, 8.0f * std::numeric_limits<float>::min());
}
constexpr float DegreesPerRadian = 57.29577951f;
}  // namespace

BaseOffscreenIndicatorView::Placement BaseOffscreenIndicatorView::Place(Platform::Vector3 p, float left, float right,
                                                                        float bottom, float top) {
    // For example (300, 500, -4) becomes (-300, -500, 4), which then clamps to the lower-left
    // limits.
    if (p.z < 0.0f) p = -p;  // behind the camera: the point mirrors through the screen's centre line
    Placement placement;
    placement.position = Platform::Vector3(std::clamp(p.x, left, right), std::clamp(p.y, bottom, top), p.z);
    // On screen means that clamping changed nothing. A width of 1080 with insets of 0.065 gives
    // limits 70.2 and 1009.8, so x = 1050 moves to 1009.8 and counts as off screen although it
    // lies within the picture.
    placement.onScreen = Same(placement.position.x, p.x) && Same(placement.position.y, p.y);
    return placement;
}

void BaseOffscreenIndicatorView::Prepare(Platform::Transform* target) {
    if (indicator != nullptr) indicatorTrans = indicator->GetComponent<Platform::RectTransform>();
    cam = Platform::Camera::main();
    if (target != nullptr) targetTrans = target;
    // Has to be read before the scale is zeroed below; a call while the indicator is shrunk would
    // store that smaller scale as the full one.
    if (indicator != nullptr) originalScale = indicator->transform()->localScale();
    CalcScreenLimits();
    if (indicator != nullptr) indicator->transform()->SetLocalScale(Platform::Vector3(0.0f));
}

void BaseOffscreenIndicatorView::CalcScreenLimits() {
    if (cam == nullptr) cam = Platform::Camera::main();
    const float width = cam != nullptr ? static_cast<float>(cam->pixelWidth()) : 1080.0f;
    const float height = cam != nullptr ? static_cast<float>(cam->pixelHeight()) : 1920.0f;
    left = leftIntendPercent * width;
    right = width - rightIntendPercent * width;
    top = height - topIntendPercent * height;
    bottom = bottomIntendPercent * height;
}

void BaseOffscreenIndicatorView::SetTarget(Platform::Transform* target) {
    if (target == targetTrans) return;
    // The first target is taken at full weight, so the indicator jumps to it; a change of target
    // restarts at 0 and glides from the old place.
    smoothingProgress = targetTrans == nullptr ? 1.0f : 0.0f;
    targetTrans = target;
}

void BaseOffscreenIndicatorView::Show() {
    if (showing || indicator == nullptr) return;
    showing = true;
    hideAfterAnimation = false;
    // A hide still shrinking would otherwise switch the indicator off at its end, after this call
    // has shown it.
    animationTween.Kill();
    indicator->SetActive(true);
    if (appearanceEffect == Effect::Scale)
        animationTween = Platform::Tweens::DOScale(indicator->transform(), originalScale, appearanceEffectTime);
    else
        indicator->transform()->SetLocalScale(originalScale);
}

void BaseOffscreenIndicatorView::Hide() {
    if (!showing || indicator == nullptr) return;
    showing = false;
    animationTween.Kill();
    if (disappearanceEffect == Effect::None) {
        indicator->SetActive(false);
        return;
    }
    hideAfterAnimation = true;
    Platform::GameObject* shown = indicator;
    animationTween =
        Platform::Tweens::DOScale(indicator->transform(), 0.0f, disappearanceEffectTime).OnComplete([this, shown] {
            if (hideAfterAnimation) shown->SetActive(false);
            hideAfterAnimation = false;
        });
}

void BaseOffscreenIndicatorView::LateUpdate() { Track(); }

void BaseOffscreenIndicatorView::Track() {
    // Comes before the null check because Freeze also clears the target, and the Hide below would
    // remove an indicator meant to stay.
    if (frozen) return;
    if (targetTrans == nullptr) {
        Hide();
        return;
    }
    if (cam == nullptr) cam = Platform::Camera::main();
    if (cam == nullptr) return;
    CalcScreenLimits();
    const Platform::Vector3 p =
        cam->WorldToScreenPoint(targetTrans->position() + Platform::Vector3(0.0f, 0.0f, targetZOffset));
    const Platform::Transform* camTrans = cam->transform();
    // Points along the camera's forward axis share one screen point, the centre of view, which the
    // ring's angle is measured from.
    const Platform::Vector3 c = cam->WorldToScreenPoint(camTrans->position() + camTrans->forward() * 15.0f);
    const Placement placement = Place(p, left, right, bottom, top);
    if (placement.onScreen && needToHide) {
        Hide();
        return;
    }
    // With needToHide off, tracking shows nothing by itself: Show has to be called from elsewhere,
    // and the indicator then follows its target on screen as well.
    if (!placement.onScreen && needToHide) Show();
    smoothingProgress += Platform::Time::deltaTime() * smoothingSpeed;
    // At a speed of 0.5 the weight reaches 1 after 2 s, and from then on the indicator sits
    // exactly on its target point. Until then each frame covers the fraction t of the distance
    // left.
    const float t = std::clamp(smoothingProgress, 0.0f, 1.0f);
    const Platform::Vector3 mirrored = p.z < 0.0f ? -p : p;
    float angle = std::atan2(mirrored.y - c.y, mirrored.x - c.x) * DegreesPerRadian;
    if (placement.onScreen && PointsDownOnScreen()) angle = -90.0f;
    previousZAngle += (angle - previousZAngle) * t;
    if (outerRingTrans != nullptr) outerRingTrans->SetLocalEulerAngles(Platform::Vector3(0.0f, 0.0f, previousZAngle));
    screenPosition = screenPosition + (placement.position - screenPosition) * t;
    if (indicatorTrans != nullptr) {
        // Smoothing works in pixels, while the anchored position is in canvas units.
        const Platform::Vector2 canvas = Platform::Canvas::ScreenToCanvas({screenPosition.x, screenPosition.y});
        indicatorTrans->anchoredPosition = canvas;
    }
}

}  // namespace Hexhold
