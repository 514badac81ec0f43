#pragma once
#include "Platform/Math.h"

namespace Platform {

// The colours the windowed backend paints itself, in one place.
struct GlPalette {
    // Behind the map: a vertical gradient from #121829 at the top edge to #1C2542 at the bottom edge.
    static constexpr Color BackgroundTop{0x12 / 255.0f, 0x18 / 255.0f, 0x29 / 255.0f};
    static constexpr Color BackgroundBottom{0x1C / 255.0f, 0x25 / 255.0f, 0x42 / 255.0f};
};

}  // namespace Platform
