#pragma once
#include <algorithm>
#include <initializer_list>
#include <vector>

namespace Platform {

// A number that changes along time: keys at times, straight lines between them, held flat before
// the first key and after the last. With no key it is 0. Used to shape read-outs (a count-up's
// speed, a bar's easing) as data rather than code.
class AnimationCurve {
public:
    struct Keyframe {
        float time = 0.0f;
        float value = 0.0f;
        bool operator==(const Keyframe&) const = default;
    };

    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> list) {
        for (const Keyframe& k : list) AddKey(k.time, k.value);
    }

    // A straight line from (timeStart, valueStart) to (timeEnd, valueEnd).
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
        return AnimationCurve{{timeStart, valueStart}, {timeEnd, valueEnd}};
    }

    // Kept in time order; a key at a time already keyed goes after the existing one (a step).
    void AddKey(float time, float value) {
        const auto at = std::upper_bound(keyframes.begin(), keyframes.end(), time,
                                         [](float t, const Keyframe& k) { return t < k.time; });
        keyframes.insert(at, Keyframe{time, value});
    }
    void Clear() { keyframes.clear(); }

    const std::vector<Keyframe>& keys() const { return keyframes; }
    int length() const { return static_cast<int>(keyframes.size()); }

    float Evaluate(float time) const {
        if (keyframes.empty()) return 0.0f;
        if (time <= keyframes.front().time) return keyframes.front().value;
        // The first key after `time`; the segment before it holds `time`.
        const auto after = std::upper_bound(keyframes.begin(), keyframes.end(), time,
                                            [](float t, const Keyframe& k) { return t < k.time; });
        if (after == keyframes.end()) return keyframes.back().value;
        const Keyframe& b = *after;
        const Keyframe& a = *(after - 1);
        const float span = b.time - a.time;
        return span <= 0.0f ? b.value : a.value + (b.value - a.value) * ((time - a.time) / span);
    }

private:
    std::vector<Keyframe> keyframes;
};

}  // namespace Platform
