#pragma once
#include <algorithm>
#include <initializer_list>
#include <vector>

#include "Platform/Math.h"

namespace Platform {

// A colour that changes along [0, 1]: keys at times, blended linearly between them and held flat
// before the first and after the last. With no key it is white.
struct Gradient {
    struct Key {
        float time = 0.0f;
        Color color = Color::White();
    };
    // Kept in time order by AddKey; set directly, they must already be in order.
    std::vector<Key> keys;

    Gradient() = default;
    Gradient(std::initializer_list<Key> list) : keys(list) {
        std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
    }

    void AddKey(float time, const Color& color) {
        const auto at =
            std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
        keys.insert(at, Key{time, color});
    }

    Color Evaluate(float time) const {
        if (keys.empty()) return Color::White();
        if (time <= keys.front().time) return keys.front().color;
        for (size_t i = 1; i < keys.size(); ++i) {
            const Key& a = keys[i - 1];
            const Key& b = keys[i];
            if (time <= b.time) {
                const float span = b.time - a.time;
                return span <= 0.0f ? b.color : Lerp(a.color, b.color, (time - a.time) / span);
            }
        }
        return keys.back().color;
    }
};

}  // namespace Platform
