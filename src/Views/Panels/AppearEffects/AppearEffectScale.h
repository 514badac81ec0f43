#pragma once
#include "Platform/Math.h"
#include "Views/Panels/AppearEffects/AppearEffect.h"

namespace Hexhold {

// Scales the object up to its own scale, and down to nothing. `hiddenScale` is the part of its
// scale it grows from and shrinks to: 0 by default; the panels' cards use 0.9 with a fade.
class AppearEffectScale : public AppearEffect {
public:
    float hiddenScale = 0.0f;

    // The scale the object has when shown.
    Platform::Vector3 ShownScale() const { return shownScale; }

protected:
    Platform::Tween StartTween(bool show, float duration) override;

private:
    void Capture();

    bool captured = false;
    Platform::Vector3 shownScale{1.0f};
};

}  // namespace Hexhold
