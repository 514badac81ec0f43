#pragma once
#include "Platform/Component.h"
#include "Platform/Tween/Ease.h"

namespace Hexhold {

// How an interface element comes in and goes out. Every show and hide first kills the running
// tweens of the effect's target, waits its delay and then tweens for its duration with its ease,
// in real time, so panels come and go while the game is paused.
class AppearEffect : public Platform::Component {
public:
    float showDelay = 0.0f;
    float showDuration = 0.25f;
    Platform::Ease showEase = Platform::Ease::OutQuad;
    float hideDelay = 0.0f;
    float hideDuration = 0.2f;
    Platform::Ease hideEase = Platform::Ease::InQuad;

    virtual void Show() = 0;
    // Starts hiding; returns the seconds it needs (hideDelay + hideDuration).
    virtual float Hide() = 0;

protected:
    float HideTime() const { return hideDelay + hideDuration; }
};

}  // namespace Hexhold
