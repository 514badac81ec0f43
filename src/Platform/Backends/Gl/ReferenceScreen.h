#pragma once
// Pure arithmetic, no GL: the game's tests check the window mapping without a window.
#include <algorithm>
#include <cmath>

#include "Platform/Math.h"

namespace Platform {

// The interface is laid out on a 1080×1920 portrait screen. A window of another shape shows that
// screen letterboxed: scaled uniformly to fit and centred, bars on the longer side.
struct ReferenceScreen {
    static constexpr int Width = 1080;
    static constexpr int Height = 1920;

    // The reference screen's rectangle inside a surface, origin bottom-left (a GL viewport).
    struct Viewport {
        float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;
    };

    static Viewport Fit(int surfaceWidth, int surfaceHeight) {
        if (surfaceWidth <= 0 || surfaceHeight <= 0) return {};
        const float scale = std::min(float(surfaceWidth) / Width, float(surfaceHeight) / Height);
        const float w = Width * scale, h = Height * scale;
        return {(surfaceWidth - w) * 0.5f, (surfaceHeight - h) * 0.5f, w, h};
    }

    // A window point (origin top-left, y down, as window systems report the cursor) in reference
    // pixels (origin bottom-left, y up, as Input wants them). Points in the bars fall outside.
    static Vector2 FromWindow(double x, double y, int windowWidth, int windowHeight) {
        const Viewport v = Fit(windowWidth, windowHeight);
        if (v.width <= 0.0f) return Vector2(0.0f);
        const double upY = windowHeight - y;
        return {float((x - v.x) * Width / v.width), float((upY - v.y) * Height / v.height)};
    }

    // The largest window of the reference screen's shape that fits a screen's free area, leaving
    // `margin` of its height for the window's title bar and the like; never below a tenth of the
    // reference size.
    struct Size {
        int width = 0, height = 0;
    };
    static Size PortraitWindow(int areaWidth, int areaHeight, float margin = 0.08f) {
        const float height = std::min(float(areaHeight) * (1.0f - margin), float(areaWidth) * Height / Width);
        const int h = std::max(Height / 10, int(height));
        return {std::max(Width / 10, int(std::lround(double(h) * Width / Height))), h};
    }

    static bool Contains(Vector2 point) {
        return point.x >= 0.0f && point.x <= float(Width) && point.y >= 0.0f && point.y <= float(Height);
    }
};

}  // namespace Platform
