#pragma once
#include "Platform/Tween/Sequence.h"
#include "Views/UI/BaseOffscreenIndicatorView.h"

namespace Platform {
class Animator;
}

namespace Hexhold {

class Config;

// The indicator of a tower under attack by a tower-destroying enemy: it follows the tower, its back
// fills over the time the enemy needs, and it goes back to its pool when the attack ends.
class TowerDestroyingOffscreenIndicatorView : public BaseOffscreenIndicatorView {
public:
    static constexpr float towerDestroyingTime = 3.5f;
    static constexpr float waitBeforeHide = 0.5f;

    void Inject(Platform::Framework::Injector& in) override;

    // ---- Editor fields ----
    Platform::Image* backForIndicator = nullptr;
    Platform::Animator* animator = nullptr;  // optional: triggers "Scale" and "Hide"

    void SetTarget(Platform::Transform* target) override;
    void StartFilling();
    void SetFillingPause(bool paused);
    // The tower fell: the indicator stays a moment, then goes back to the pool.
    void StopTracking();
    // The attack ended without the tower falling.
    void ForceStopTracking();

    bool IsTracking() const { return tracking; }

protected:
    bool PointsDownOnScreen() const override { return true; }
    void OnDestroy() override;

private:
    void ReturnToPool();

    Config* config = nullptr;
    Platform::Tween fillingTween;
    Platform::Sequence pendingHide;
    bool tracking = false;
};

class TowerDestroyingOffscreenIndicatorMediator
        : public Platform::Framework::MediatorOf<TowerDestroyingOffscreenIndicatorView> {
public:
    void OnRegister() override { view->Prepare(nullptr); }
};

}  // namespace Hexhold
