/*
 * Displaces a transform channel along the punch vector by a decaying sine wave. The swing count is
 * fixed at construction and Startup captures the rest value. Apply writes that value plus a fresh
 * offset, so nothing accumulates between calls.
 */
#include "Platform/Tween/PunchPlugin.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Platform::TweenDetail {

PunchPlugin::PunchPlugin(Transform* target, TransformChannel channel, const Vector3& punch, float duration, int vibrato,
                         float elasticity)
        : target(target),
          channel(channel),
          punch(punch),
          swings(std::max(2, static_cast<int>(static_cast<float>(vibrato) * duration))),
          elasticity(std::clamp(elasticity, 0.0f, 1.0f)) {}

float PunchPlugin::Envelope(float t, int swings, float elasticity) {
    t = std::clamp(t, 0.0f, 1.0f);
    const float wave = std::sin(std::numbers::pi_v<float> * static_cast<float>(swings) * t);
    return wave * (1.0f - t) * (wave < 0.0f ? elasticity : 1.0f);
}

void PunchPlugin::Startup() { startValue = ReadChannel(*target, channel); }

void PunchPlugin::Apply(float t, int) {
    WriteChannel(*target, channel, startValue + punch * Envelope(t, swings, elasticity));
}

float PunchPlugin::Distance() const { return glm::length(punch); }

}  // namespace Platform::TweenDetail
