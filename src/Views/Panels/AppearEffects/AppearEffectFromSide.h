#pragma once
#include "Platform/Math.h"
#include "Views/Panels/AppearEffects/AppearEffect.h"

namespace Platform {
class RectTransform;
}

namespace Hexhold {

// Slides the object in from `showSide` to where it was laid out, and out towards `hideSide`, each
// `hideRange` canvas units away (the sides are directions; only x and y count on a canvas).
class AppearEffectFromSide : public AppearEffect {
public:
    Platform::Vector3 showSide{0.0f, -1.0f, 0.0f};
    Platform::Vector3 hideSide{0.0f, -1.0f, 0.0f};
    float hideRange = 1000.0f;

    // Where the object rests when shown.
    Platform::Vector2 RestPosition() const { return restPosition; }

protected:
    Platform::Tween StartTween(bool show, float duration) override;

private:
    bool Capture();
    Platform::Vector2 Away(const Platform::Vector3& side) const;

    Platform::RectTransform* rect = nullptr;
    Platform::Vector2 restPosition{0.0f};
};

}  // namespace Hexhold
