#pragma once
#include <cstdint>

namespace Platform {

// The standard easing curves (Robert Penner's equations), by the names tween users know.
enum class Ease : uint8_t {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

// Back eases overshoot by 1.70158 and Elastic eases have an amplitude of 1 unless told otherwise.
inline constexpr float DefaultEaseOvershoot = 1.70158f;
// Stands for the curve's usual overshoot or amplitude.
inline constexpr float UsualEaseParameter = -1.0f;

// The eased progress at `t` in [0, 1]: 0 at 0 and 1 at 1 for every curve; Back and Elastic leave
// [0, 1] in between. `overshootOrAmplitude` is the Back overshoot or the Elastic amplitude (an
// amplitude below 1 counts as 1; a negative value means the usual one); `period` is the Elastic
// period (0: the usual 0.3, or 0.45 for InOutElastic).
float EvaluateEase(Ease ease, float t, float overshootOrAmplitude = UsualEaseParameter, float period = 0.0f);

const char* EaseName(Ease ease);

}  // namespace Platform
