#pragma once
#include "Platform/Component.h"
#include "Platform/Tween/Ease.h"
#include "Platform/Tween/Tween.h"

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

    // Both run StartTween and give its tween the show's (or hide's) delay and ease, in real time;
    // an effect that does not tween one target may replace them instead.
    virtual void Show();
    // Starts hiding; returns the seconds it needs (hideDelay + hideDuration), target or not.
    virtual float Hide();

protected:
    float HideTime() const { return hideDelay + hideDuration; }

    // The effect's own part of a show (`show`) or hide: kills its target's tweens and starts the
    // tween to the shown (or hidden) look over `duration`, a show first putting the target at its
    // hidden look. A null tween, which changes nothing, while there is no target.
    virtual Platform::Tween StartTween(bool show, float duration);
};

}  // namespace Hexhold
