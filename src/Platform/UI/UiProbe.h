#pragma once
#include <string>

#include "Platform/Math.h"

namespace Platform {

struct UiFrame;

// What the interface shows at a screen point, predicted from the frame's items the way the GL
// backend draws them (shapes by their distance functions, borders inside the edge, straight alpha
// blending), for checks of screenshots. What lies under the interface is unknown, so the
// prediction is a range: exact where an opaque item covers the point, wider the more the scene
// shows through.
struct UiProbe {
    struct Prediction {
        Color low = Color::Black(), high = Color::White();
        Color Expected() const { return Lerp(low, high, 0.5f); }
        // Half the range's widest channel, 0..1.
        float Spread() const;
    };
    // Screen pixels of an item's edge, either side, within which a point is not predicted (the
    // edges are smoothed over a pixel of the window, which may be two of the screen).
    static constexpr float EdgeMargin = 4.0f;

    // False, saying why, when the point lies on an item's edge or border line, in a shape or fill
    // this does not predict, or under a text (unless texts are ignored: for the colour around one).
    static bool Predict(const UiFrame& frame, Vector2 screenPoint, Prediction& out, std::string& why,
                        bool ignoreTexts = false);
};

}  // namespace Platform
