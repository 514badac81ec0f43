/*
 * Predicts the colour range the interface shows at a screen point by replaying the frame's items
 * in list order. Predict turns down items far from the point, asks Distance how deep the point
 * lies in each remaining shape, picks the fill or border colour and lets Over blend it onto the
 * range. The range starts at black to white for the unknown background, and each blend narrows it
 * by the item's alpha. The first item that cannot be predicted ends the walk with a reason.
 */
#include "Platform/UI/UiProbe.h"

#include <algorithm>
#include <cmath>

#include "Platform/GameObject.h"
#include "Platform/UI/UiFrame.h"

namespace Platform {

namespace {

// Signed distance from p to a box centred on the origin. The first term counts outside and the
// second inside: with half size (10, 5), p (13, 9) gives d (3, 4) and distance 5, while p (8, 0)
// gives d (-2, -5) and distance -2.
float Box(Vector2 p, Vector2 halfSize) {
    const Vector2 d = glm::abs(p) - halfSize;
    return glm::length(glm::max(d, Vector2(0.0f))) + std::min(std::max(d.x, d.y), 0.0f);
}

// The item's signed distance at the point in screen pixels, negative inside, as the interface's
// fragment shader computes it; false for the shapes it is not worked out for here.
bool Distance(const UiDrawItem& item, Vector2 point, float& d) {
    const Vector2 size = item.screenRect.size();
    const Vector2 local = point - item.screenRect.center();
    const float minHalf = std::min(size.x, size.y) * 0.5f;
    const Vector2 uv = local / size;
    switch (item.shape) {
        case SpriteShape::Square: d = Box(local, size * 0.5f); return true;
        case SpriteShape::RoundedSquare: {
            const float r = std::clamp(item.cornerRadius, 0.0f, minHalf);
            // Shrinking the box by r and then taking r off the distance rounds the corners without
            // moving the straight sides.
            d = Box(local, size * 0.5f - Vector2(r)) - r;
            return true;
        }
        // From here on shapes are measured in uv, -0.5 to 0.5 across the rectangle, and scaled by
        // the shorter side. In a 100 by 100 disc a point 60 pixels from the centre gives (0.6 -
        // 0.5) * 100 = 10.
        case SpriteShape::Disc: d = (glm::length(uv) - 0.5f) * minHalf * 2.0f; return true;
        case SpriteShape::Ring: d = (std::abs(glm::length(uv) - 0.4f) - 0.1f) * minHalf * 2.0f; return true;
        case SpriteShape::Diamond: d = (std::abs(uv.x) + std::abs(uv.y) - 0.5f) * 0.7071f * minHalf * 2.0f; return true;
        case SpriteShape::Triangle: {
            const Vector2 n(0.8944f, 0.4472f);
            // The larger of two half-plane distances: below the base at uv.y -0.5, and beyond the
            // slanted side, which meets the axis at uv.y 0.5. Taking abs of uv.x lets one side
            // serve for both.
            d = std::max(-0.5f - uv.y, glm::dot(Vector2(std::abs(uv.x) - 0.5f, uv.y + 0.5f), n)) * minHalf * 2.0f;
            return true;
        }
        case SpriteShape::Cross: {
            const Vector2 turned = Vector2(uv.x + uv.y, uv.x - uv.y) * 0.7071f;
            d = std::min(Box(turned, {0.1f, 0.48f}), Box(turned, {0.48f, 0.1f})) * minHalf * 2.0f;
            return true;
        }
        default: return false;
    }
}

// Blends the colour over both ends of the range, so the gap between them shrinks by 1 - alpha.
// Alpha 0.75 over black to white leaves a gap of 0.25, a Spread of 0.125; alpha 1 closes it.
void Over(UiProbe::Prediction& p, const Color& c) {
    const auto blend = [&](float below, float above) { return below * (1.0f - c.a) + above * c.a; };
    p.low = {blend(p.low.r, c.r), blend(p.low.g, c.g), blend(p.low.b, c.b), 1.0f};
    p.high = {blend(p.high.r, c.r), blend(p.high.g, c.g), blend(p.high.b, c.b), 1.0f};
}

std::string NameOf(const UiDrawItem& item) {
    return item.source != nullptr ? item.source->name : std::string("an item");
}

}  // namespace

float UiProbe::Prediction::Spread() const { return std::max({high.r - low.r, high.g - low.g, high.b - low.b}) * 0.5f; }

// The items must be in draw order, since each is blended over the ones before it. On false, out
// holds only the blend so far and should not be used.
bool UiProbe::Predict(const UiFrame& frame, Vector2 point, Prediction& out, std::string& why, bool ignoreTexts) {
    out = Prediction{};
    for (const UiDrawItem& item : frame.items) {
        const Rect& r = item.screenRect;
        const bool near = point.x > r.x - EdgeMargin && point.x < r.xMax() + EdgeMargin && point.y > r.y - EdgeMargin &&
                          point.y < r.yMax() + EdgeMargin;
        if (!near) continue;
        if (item.kind == UiDrawItem::Kind::Text) {
            if (ignoreTexts) continue;
            why = "the text of " + NameOf(item) + " lies over the point";
            return false;
        }
        float d = 0.0f;
        if (!Distance(item, point, d)) {
            why = NameOf(item) + " is a " + SpriteShapeName(item.shape) + ", whose cover is not predicted";
            return false;
        }
        if (d >= EdgeMargin) continue;
        if (d > -EdgeMargin) {
            why = "the point lies on the edge of " + NameOf(item);
            return false;
        }
        if (item.fillMethod != Image::FillMethod::None && item.fillAmount < 1.0f) {
            why = NameOf(item) + " is partly filled";
            return false;
        }
        Color c = item.color;
        if (item.borderWidth > 0.0f) {
            // d is negative inside, so inner is above 0 within the border and below 0 in the fill.
            // With a border of 10, d -6 gives 4 and the border colour, d -12 gives -2 and is
            // refused, d -20 gives -10 and the fill colour. As d is at most -4 here, a border
            // thinner than 8 never yields its own colour.
            const float inner = d + item.borderWidth;
            if (std::abs(inner) < EdgeMargin) {
                why = "the point lies on the inner edge of the border of " + NameOf(item);
                return false;
            }
            if (inner > 0.0f) c = item.borderColor;
        }
        Over(out, c);
    }
    return true;
}

}  // namespace Platform
