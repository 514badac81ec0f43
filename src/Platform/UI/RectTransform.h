#pragma once
#include "Platform/Component.h"
#include "Platform/Math.h"
#include "Platform/UI/Rect.h"

namespace Platform {

// The rectangle of an interface object, laid out inside its parent's rectangle (or the whole
// 1080×1920 canvas when no ancestor has one) by anchors, pivot, anchored position and size delta.
// Canvas units, origin bottom-left, y up. The Transform's localScale scales the rectangle and
// everything under it about the pivot; its localPosition (x, y) adds to the anchored position, so
// the transform shortcuts of the tween layer (punch, shake, local move) move interface objects too.
// Rotation is ignored.
class RectTransform final : public Component {
public:
    Vector2 anchorMin{0.5f};
    Vector2 anchorMax{0.5f};
    Vector2 pivot{0.5f};
    Vector2 anchoredPosition{0.0f};
    Vector2 sizeDelta{100.0f, 100.0f};

    // Offsets of the lower-left / upper-right corners from their anchors.
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void SetOffsetMin(Vector2 value);
    void SetOffsetMax(Vector2 value);

    void SetAnchors(Vector2 min, Vector2 max) {
        anchorMin = min;
        anchorMax = max;
    }
    // Fills the parent: anchors 0..1, offsets 0.
    void Stretch();
    // Both anchors and the pivot at `point` (0..1 of the parent), keeping the size delta.
    void SetAnchorPoint(Vector2 point);

    // Own rectangle relative to the pivot, before any scale.
    Rect rect() const;
    // Size of the rectangle, before any scale.
    Vector2 size() const;
    // The rectangle in canvas units after the parents' layout and the cumulative scale.
    Rect WorldRect() const;
    Vector2 CanvasCenter() const { return WorldRect().center(); }
    // The product of the localScale (x, y) of this object and its ancestors up to the canvas.
    Vector2 CumulativeScale() const;

    // The nearest ancestor's RectTransform (null at the top of an interface hierarchy).
    RectTransform* ParentRect() const;

private:
    // Canvas position of the pivot and the canvas scale of one local unit.
    struct Frame {
        Vector2 origin{0.0f};
        Vector2 scale{1.0f};
    };
    Frame WorldFrame() const;
    Rect ParentLocalRect() const;
    Vector2 ParentSize() const;
};

}  // namespace Platform
