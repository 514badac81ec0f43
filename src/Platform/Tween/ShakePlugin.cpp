/*
 * Shakes a transform channel along a zigzag of offsets that starts and ends at zero. The
 * constructor draws every random offset up front, and Startup captures the rest value. Apply
 * interpolates between neighbouring offsets, so replaying or rewinding repeats the same shake.
 */
#include "Platform/Tween/ShakePlugin.h"

#include <algorithm>
#include <cmath>

namespace Platform::TweenDetail {

namespace {

// Keeping 24 bits lets the float hold the integer exactly, so the result stays in [0, 1) and
// cannot round up to 1.
float Unit(const std::function<uint32_t()>& random) {
    return static_cast<float>(random() >> 8) / static_cast<float>(1u << 24);
}

Vector3 RandomDirection(const std::function<uint32_t()>& random) {
    const float z = Unit(random) * 2.0f - 1.0f;
    const float angle = Unit(random) * glm::two_pi<float>();
    const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {r * std::cos(angle), r * std::sin(angle), z};
}

}  // namespace

ShakePlugin::ShakePlugin(Transform* target, TransformChannel channel, const Vector3& strength, float duration,
                         int vibrato, float randomness, bool fadeOut, const std::function<uint32_t()>& random)
        : target(target), channel(channel) {
    // Vibrato 10 over 0.5 seconds gives 5 jolts, hence 6 offsets: zero, four random ones, zero.
    const int jolts = std::max(2, static_cast<int>(static_cast<float>(vibrato) * duration));
    const float spread = glm::radians(std::clamp(randomness, 0.0f, 180.0f));
    offsets.reserve(static_cast<size_t>(jolts) + 1);
    offsets.emplace_back(0.0f);
    Vector3 direction = RandomDirection(random);
    for (int i = 1; i < jolts; ++i) {
        // Swing back past the middle, turned by up to `randomness` about some axis across the swing.
        const Vector3 back = -direction;
        Vector3 across = RandomDirection(random);
        // Removing the part along `back` leaves a perpendicular, so the cosine and sine below turn
        // by exactly `turn`. If almost nothing is left, dividing by its length would be unstable,
        // and the swing goes straight back.
        across -= back * glm::dot(across, back);
        const float acrossLength = glm::length(across);
        const float turn = Unit(random) * spread;
        direction = acrossLength > 1e-4f
                        ? glm::normalize(back * std::cos(turn) + (across / acrossLength) * std::sin(turn))
                        : back;
        const float fade = fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(jolts) : 1.0f;
        offsets.push_back(direction * strength * fade);
    }
    offsets.emplace_back(0.0f);
}

void ShakePlugin::Startup() { startValue = ReadChannel(*target, channel); }

void ShakePlugin::Apply(float t, int) {
    const float span = static_cast<float>(offsets.size() - 1);
    const float at = std::clamp(t, 0.0f, 1.0f) * span;
    // At t 1 `at` equals `span`; the cap keeps `i + 1` in range and makes `f` 1, landing on the
    // final zero.
    const size_t i = std::min(static_cast<size_t>(at), offsets.size() - 2);
    const float f = at - static_cast<float>(i);
    WriteChannel(*target, channel, startValue + offsets[i] + (offsets[i + 1] - offsets[i]) * f);
}

float ShakePlugin::Distance() const {
    float length = 0.0f;
    for (size_t i = 1; i < offsets.size(); ++i) length += glm::distance(offsets[i - 1], offsets[i]);
    return length;
}

}  // namespace Platform::TweenDetail
