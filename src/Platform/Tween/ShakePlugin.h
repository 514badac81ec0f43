#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "Platform/Tween/TransformChannel.h"
#include "Platform/Tween/TweenPlugin.h"

namespace Platform::TweenDetail {

// Jolts a transform property to random offsets and back: `vibrato` jolts per second, each at most
// `randomness` degrees off the reverse of the one before, sized by `strength` per axis (fading to
// nothing when `fadeOut`), ending where it started.
class ShakePlugin final : public TweenPlugin {
public:
    ShakePlugin(Transform* target, TransformChannel channel, const Vector3& strength, float duration, int vibrato,
                float randomness, bool fadeOut, const std::function<uint32_t()>& random);

    void Startup() override;
    void Apply(float t, int loopOffset) override;
    float Distance() const override;

private:
    Transform* target;
    TransformChannel channel;
    Vector3 startValue{0.0f};
    std::vector<Vector3> offsets;  // one per jolt, 0 at both ends
};

}  // namespace Platform::TweenDetail
