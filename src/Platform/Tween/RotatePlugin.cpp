/*
 * Adds a fixed change in Euler angles to the angles read at startup, so a turn may pass a full
 * circle unless Fast mode wraps it.
 */
#include "Platform/Tween/RotatePlugin.h"

#include <cmath>

namespace Platform::TweenDetail {

namespace {

// The same turn within (-180, 180].
float ShortestTurn(float degrees) {
    // fmod keeps the sign and leaves (-360, 360), so one correction is enough: 270 becomes -90,
    // and -180 becomes 180.
    float d = std::fmod(degrees, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d <= -180.0f) d += 360.0f;
    return d;
}

}  // namespace

void RotatePlugin::Startup() {
    startValue = local ? target->localEulerAngles() : target->eulerAngles();
    if (relative) {
        change = endValue;
    } else {
        change = endValue - startValue;
        if (mode == RotateMode::Fast)
            change = Vector3(ShortestTurn(change.x), ShortestTurn(change.y), ShortestTurn(change.z));
    }
    endValue = startValue + change;
}

void RotatePlugin::Apply(float t, int loopOffset) {
    const Vector3 angles = startValue + change * (t + static_cast<float>(loopOffset));
    if (local)
        target->SetLocalEulerAngles(angles);
    else
        target->SetEulerAngles(angles);
}

float RotatePlugin::Distance() const { return glm::length(change); }

}  // namespace Platform::TweenDetail
