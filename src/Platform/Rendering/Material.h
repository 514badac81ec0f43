#pragma once
#include "Platform/Math.h"

namespace Platform {

// How a surface looks: its colour (alpha used when transparent), light it gives off regardless of
// the scene's light (added after shading), and whether the scene's light touches it at all.
struct Material {
    Color color = Color::White();
    Color emission = Color::Black();
    bool unlit = false;
    bool transparent = false;

    bool operator==(const Material&) const = default;
};

}  // namespace Platform
