#pragma once
#include "Platform/Tween/TransformChannel.h"
#include "Platform/Tween/TweenPlugin.h"

namespace Platform::TweenDetail {

// Knocks a transform property by `punch` and lets it spring back to where it was: `vibrato` swings
// per second with a linearly dying amplitude; `elasticity` (0..1) scales the swings past the start.
class PunchPlugin final : public TweenPlugin {
public:
    PunchPlugin(Transform* target, TransformChannel channel, const Vector3& punch, float duration, int vibrato,
                float elasticity);

    void Startup() override;
    void Apply(float t, int loopOffset) override;
    float Distance() const override;

    // The offset from the start at progress t; 0 at both ends.
    static float Envelope(float t, int swings, float elasticity);

private:
    Transform* target;
    TransformChannel channel;
    Vector3 punch;
    Vector3 startValue{0.0f};
    int swings;
    float elasticity;
};

}  // namespace Platform::TweenDetail
