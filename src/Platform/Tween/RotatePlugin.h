#pragma once
#include "Platform/Transform.h"
#include "Platform/Tween/TweenOptions.h"
#include "Platform/Tween/TweenPlugin.h"

namespace Platform::TweenDetail {

// Turns a transform to end angles (degrees), in world or local space, interpolating the angles.
class RotatePlugin final : public TweenPlugin {
public:
    RotatePlugin(Transform* target, const Vector3& endEuler, bool local, RotateMode mode)
            : target(target), endValue(endEuler), local(local), mode(mode) {}

    void Startup() override;
    void Apply(float t, int loopOffset) override;
    float Distance() const override;
    bool SetRelative(bool value) override {
        relative = value;
        return true;
    }

private:
    Transform* target;
    Vector3 startValue{0.0f};
    Vector3 endValue;
    Vector3 change{0.0f};
    bool local;
    bool relative = false;
    RotateMode mode;
};

}  // namespace Platform::TweenDetail
