#pragma once
#include <algorithm>

#include "Platform/Math.h"

namespace Platform {

// The scene's one light: a directional light from the upper left of the screen (for a camera
// looking down the +z axis: from −x, from above and from beyond) and a warm ambient term. The
// renderer's lit shader does exactly what Shade does, so tests and checks can predict a colour.
struct Lighting {
    Vector3 towardsLight = glm::normalize(Vector3(-0.45f, 1.0f, 0.35f));
    Color lightColor{0.56f, 0.54f, 0.51f};
    Color ambientColor{0.52f, 0.49f, 0.45f};

    // A lit surface of `base` colour facing `normal` (unit length, world space); alpha is kept.
    Color Shade(const Color& base, const Vector3& normal) const {
        const float diffuse = std::max(0.0f, glm::dot(normal, towardsLight));
        const auto channel = [&](float value, float ambient, float light) {
            return std::min(1.0f, value * (ambient + light * diffuse));
        };
        return {channel(base.r, ambientColor.r, lightColor.r), channel(base.g, ambientColor.g, lightColor.g),
                channel(base.b, ambientColor.b, lightColor.b), base.a};
    }
};

}  // namespace Platform
