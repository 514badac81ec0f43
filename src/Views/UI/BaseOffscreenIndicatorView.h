#pragma once
#include <vector>

#include "Platform/Framework/Mediator.h"
#include "Platform/Framework/View.h"
#include "Platform/Math.h"
#include "Platform/Tween/Tween.h"

namespace Platform {
class Camera;
class GameObject;
class Image;
class RectTransform;
class Transform;
}  // namespace Platform

namespace Hexhold {

// An arrow ring on the screen that follows a world object and clings to the screen's edge, turned
// towards it, while the object is off screen.
class BaseOffscreenIndicatorView : public Platform::Framework::View {
public:
    enum class Effect : int { None = 0, Scale = 1 };

    // Where the indicator goes for a target at screen point `p` (pixels; z the depth): `p` clamped
    // into the limits (a point behind the camera mirrored first), and whether the target is on screen.
    struct Placement {
        Platform::Vector3 position;
        bool onScreen = false;
    };
    static Placement Place(Platform::Vector3 p, float left, float right, float bottom, float top);

    // ---- Editor fields ----
    Platform::GameObject* indicator = nullptr;
    std::vector<Platform::Image*> indicatorImages;
    Platform::Transform* outerRingTrans = nullptr;
    Platform::Transform* targetTrans = nullptr;
    Platform::Transform* originTrans = nullptr;
    float targetZOffset = -1.2f;
    float smoothingSpeed = 0.5f;
    bool needToHide = true;
    float leftIntendPercent = 0.065f;
    float rightIntendPercent = 0.065f;
    float topIntendPercent = 0.032f;
    float bottomIntendPercent = 0.032f;
    float weaponPanelHeight = 256.0f;
    float panelHeight = 256.0f;
    Effect appearanceEffect = Effect::Scale;
    Effect disappearanceEffect = Effect::Scale;
    float appearanceEffectTime = 0.5f;
    float disappearanceEffectTime = 0.2f;

    void Prepare(Platform::Transform* target);
    virtual void SetTarget(Platform::Transform* target);
    void Show();
    void Hide();
    void CalcScreenLimits();

    bool IsShowing() const { return showing; }
    // The indicator's screen point now (pixels).
    Platform::Vector2 ScreenPosition() const { return {screenPosition.x, screenPosition.y}; }
    float RingAngle() const { return previousZAngle; }

protected:
    void LateUpdate() override;
    // The ring's angle while the target is on screen; the tower-destroying variant points down.
    virtual bool PointsDownOnScreen() const { return false; }

    Platform::Tween animationTween;
    // Stops following where it stands, shown as it is: its target is about to go.
    void Freeze() {
        frozen = true;
        targetTrans = nullptr;
    }
    bool frozen = false;

private:
    void Track();

    Platform::RectTransform* indicatorTrans = nullptr;
    Platform::Camera* cam = nullptr;
    Platform::Vector3 originalScale{1.0f};
    float left = 0, right = 0, top = 0, bottom = 0;
    bool showing = false;
    bool hideAfterAnimation = false;
    float smoothingProgress = 0;
    float previousZAngle = 0;
    Platform::Vector3 screenPosition{0.0f};
};

class BaseOffscreenIndicatorMediator : public Platform::Framework::MediatorOf<BaseOffscreenIndicatorView> {
public:
    void OnRegister() override { view->Prepare(nullptr); }
};

}  // namespace Hexhold
