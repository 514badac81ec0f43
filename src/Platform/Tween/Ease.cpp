/*
 * Turns linear progress into eased progress with one closed formula per curve, and gives each
 * curve a printable name. EvaluateEase settles the optional parameters, then computes the simple
 * curves in place and passes Elastic and Bounce to the helpers above it. Most InOut curves run the
 * In shape at half height up to t = 0.5 and the Out shape after it, and the halves must meet at
 * 0.5. The functions keep no state, so the result depends on the arguments alone.
 */
#include "Platform/Tween/Ease.h"

#include <cmath>
#include <numbers>

namespace Platform {

namespace {

constexpr float Pi = std::numbers::pi_v<float>;
constexpr float HalfPi = Pi / 2.0f;
constexpr float TwoPi = Pi * 2.0f;

float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Penner's elastic: an amplitude that cannot reach the full change is raised to it, and the phase
// shift is derived from the amplitude so the curve still meets its end points.
float ElasticShift(float amplitude, float period) {
    // An amplitude of 1 gives asin(1), a quarter turn, hence period / 4; below 1 the asin would be
    // undefined. For amplitude 2 and period 0.3, asin(0.5) is a twelfth of a turn, so the shift is
    // 0.025.
    if (amplitude <= 1.0f) return period / 4.0f;
    return period / TwoPi * std::asin(1.0f / amplitude);
}

float InElastic(float t, float amplitude, float period) {
    // The ends are returned exactly because the exponential never reaches 0: at t = 0 its factor
    // is still 2^-10, about 0.001.
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    const float a = amplitude < 1.0f ? 1.0f : amplitude;
    const float s = ElasticShift(amplitude, period);
    // Time now runs from -1 to 0, so the factor 2^(10t) grows from about 0.001 to 1 and the swings
    // widen towards the end.
    t -= 1.0f;
    return -(a * std::pow(2.0f, 10.0f * t) * std::sin((t - s) * TwoPi / period));
}

float OutElastic(float t, float amplitude, float period) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    const float a = amplitude < 1.0f ? 1.0f : amplitude;
    const float s = ElasticShift(amplitude, period);
    // At t = 0 the phase shift makes a * sin(...) equal -1, which the added 1 cancels, so the
    // curve leaves from 0 without a jump.
    return a * std::pow(2.0f, -10.0f * t) * std::sin((t - s) * TwoPi / period) + 1.0f;
}

float InOutElastic(float t, float amplitude, float period) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    const float a = amplitude < 1.0f ? 1.0f : amplitude;
    const float s = ElasticShift(amplitude, period);
    // Maps t to [-1, 1]: the negative half swells and the other decays. At the middle the sine
    // term is -1, so both branches give 0.5. The period is measured on this doubled scale.
    t = t * 2.0f - 1.0f;
    if (t < 0.0f) return -0.5f * (a * std::pow(2.0f, 10.0f * t) * std::sin((t - s) * TwoPi / period));
    return a * std::pow(2.0f, -10.0f * t) * std::sin((t - s) * TwoPi / period) * 0.5f + 1.0f;
}

}  // namespace

float EvaluateEase(Ease ease, float t, float overshootOrAmplitude, float period) {
    // Any negative value selects the defaults, not just UsualEaseParameter. Zero is a real
    // setting: it turns the Back curves into plain cubics, while the Elastic helpers raise it to
    // 1.
    const bool usual = overshootOrAmplitude < 0.0f;
    const float s = usual ? DefaultEaseOvershoot : overshootOrAmplitude;
    const float amplitude = usual ? 1.0f : overshootOrAmplitude;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1.0f - std::cos(t * HalfPi);
        case Ease::OutSine: return std::sin(t * HalfPi);
        case Ease::InOutSine: return -0.5f * (std::cos(Pi * t) - 1.0f);
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return -t * (t - 2.0f);
        case Ease::InOutQuad:
            if (t < 0.5f) return 2.0f * t * t;
            return -2.0f * t * t + 4.0f * t - 1.0f;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: {
            const float u = t - 1.0f;
            return u * u * u + 1.0f;
        }
        case Ease::InOutCubic: {
            if (t < 0.5f) return 4.0f * t * t * t;
            // Here u runs from -1 to 0, so the second half starts at 0.5 * -1 + 1 = 0.5, where the
            // first half ended.
            const float u = 2.0f * t - 2.0f;
            return 0.5f * u * u * u + 1.0f;
        }
        case Ease::InQuart: return t * t * t * t;
        case Ease::OutQuart: {
            const float u = t - 1.0f;
            return 1.0f - u * u * u * u;
        }
        case Ease::InOutQuart: {
            if (t < 0.5f) return 8.0f * t * t * t * t;
            // This u is not doubled and runs from -0.5 to 0, which is why the factor is 8: 8 *
            // 0.0625 = 0.5 at the join.
            const float u = t - 1.0f;
            return 1.0f - 8.0f * u * u * u * u;
        }
        case Ease::InQuint: return t * t * t * t * t;
        case Ease::OutQuint: {
            const float u = t - 1.0f;
            return u * u * u * u * u + 1.0f;
        }
        case Ease::InOutQuint: {
            if (t < 0.5f) return 16.0f * t * t * t * t * t;
            const float u = 2.0f * t - 2.0f;
            return 0.5f * u * u * u * u * u + 1.0f;
        }
        // The power alone would give about 0.001 at t = 0, so that end is set by hand; OutExpo
        // does the same at t = 1.
        case Ease::InExpo: return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f));
        case Ease::OutExpo: return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
        case Ease::InOutExpo:
            if (t <= 0.0f) return 0.0f;
            if (t >= 1.0f) return 1.0f;
            if (t < 0.5f) return 0.5f * std::pow(2.0f, 20.0f * t - 10.0f);
            return 1.0f - 0.5f * std::pow(2.0f, -20.0f * t + 10.0f);
        // The fmax keeps a t slightly outside [0, 1] from giving the square root a negative
        // argument and returning NaN.
        case Ease::InCirc: return 1.0f - std::sqrt(std::fmax(0.0f, 1.0f - t * t));
        case Ease::OutCirc: {
            const float u = t - 1.0f;
            return std::sqrt(std::fmax(0.0f, 1.0f - u * u));
        }
        case Ease::InOutCirc: {
            if (t < 0.5f) return 0.5f * (1.0f - std::sqrt(std::fmax(0.0f, 1.0f - 4.0f * t * t)));
            const float u = 2.0f * t - 2.0f;
            return 0.5f * (std::sqrt(std::fmax(0.0f, 1.0f - u * u)) + 1.0f);
        }
        // Zero and negative periods take the default, which also keeps the helper from dividing by
        // zero.
        case Ease::InElastic: return InElastic(t, amplitude, period > 0.0f ? period : 0.3f);
        case Ease::OutElastic: return OutElastic(t, amplitude, period > 0.0f ? period : 0.3f);
        case Ease::InOutElastic: return InOutElastic(t, amplitude, period > 0.0f ? period : 0.45f);
        // Dips below 0 before rising: with the usual overshoot, t = 0.5 gives 0.25 * (1.35079 -
        // 1.70158), about -0.088.
        case Ease::InBack: return t * t * ((s + 1.0f) * t - s);
        case Ease::OutBack: {
            const float u = t - 1.0f;
            return u * u * ((s + 1.0f) * u + s) + 1.0f;
        }
        case Ease::InOutBack: {
            // Both halves use this larger overshoot, about 2.595 for the usual 1.70158; they must
            // share it to keep the same shape mirrored about the middle.
            const float k = s * 1.525f;
            if (t < 0.5f) {
                const float u = 2.0f * t;
                return 0.5f * (u * u * ((k + 1.0f) * u - k));
            }
            const float u = 2.0f * t - 2.0f;
            return 0.5f * (u * u * ((k + 1.0f) * u + k) + 2.0f);
        }
        // The Out curve mirrored in both time and value, so the small bounces come first.
        case Ease::InBounce: return 1.0f - OutBounce(1.0f - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce:
            // For t = 0.25 this takes OutBounce(0.5) = 0.765625 and returns 0.5 * 0.234375, about
            // 0.117.
            if (t < 0.5f) return 0.5f * (1.0f - OutBounce(1.0f - 2.0f * t));
            return 0.5f * OutBounce(2.0f * t - 1.0f) + 0.5f;
    }
    // Reached only by a value that is not an enumerator, which then eases linearly.
    return t;
}

// The names are string literals, so callers need not free or copy them. A new curve needs a case
// here and in EvaluateEase, since both otherwise fall back to linear.
const char* EaseName(Ease ease) {
    switch (ease) {
        case Ease::Linear: return "Linear";
        case Ease::InSine: return "InSine";
        case Ease::OutSine: return "OutSine";
        case Ease::InOutSine: return "InOutSine";
        case Ease::InQuad: return "InQuad";
        case Ease::OutQuad: return "OutQuad";
        case Ease::InOutQuad: return "InOutQuad";
        case Ease::InCubic: return "InCubic";
        case Ease::OutCubic: return "OutCubic";
        case Ease::InOutCubic: return "InOutCubic";
        case Ease::InQuart: return "InQuart";
        case Ease::OutQuart: return "OutQuart";
        case Ease::InOutQuart: return "InOutQuart";
        case Ease::InQuint: return "InQuint";
        case Ease::OutQuint: return "OutQuint";
        case Ease::InOutQuint: return "InOutQuint";
        case Ease::InExpo: return "InExpo";
        case Ease::OutExpo: return "OutExpo";
        case Ease::InOutExpo: return "InOutExpo";
        case Ease::InCirc: return "InCirc";
        case Ease::OutCirc: return "OutCirc";
        case Ease::InOutCirc: return "InOutCirc";
        case Ease::InElastic: return "InElastic";
        case Ease::OutElastic: return "OutElastic";
        case Ease::InOutElastic: return "InOutElastic";
        case Ease::InBack: return "InBack";
        case Ease::OutBack: return "OutBack";
        case Ease::InOutBack: return "InOutBack";
        case Ease::InBounce: return "InBounce";
        case Ease::OutBounce: return "OutBounce";
        case Ease::InOutBounce: return "InOutBounce";
    }
    return "Linear";
}

}  // namespace Platform
