/*
 * Lays out interface rectangles on demand: nothing is cached, so each query walks the parents
 * again and sees the fields as they are now. Sizes come down the hierarchy through ParentSize and
 * size, and positions through WorldFrame, which calls itself on the parent and adds this object's
 * anchors, offset and scale. WorldRect then places the local rectangle in that frame. The root
 * canvas ends each walk with the fixed reference size.
 */
#include "Platform/UI/RectTransform.h"

#include <cmath>

#include "Platform/GameObject.h"
#include "Platform/Transform.h"
#include "Platform/UI/Canvas.h"

namespace Platform {

namespace {
constexpr Vector2 ReferenceSize{Canvas::ReferenceWidth, Canvas::ReferenceHeight};

// The root of an interface hierarchy is the whole canvas, whatever its own settings.
bool IsCanvasRoot(const GameObject* go) {
    const Canvas* canvas = go->GetComponent<Canvas>();
    if (canvas == nullptr) return false;
    for (const Transform* t = go->transform()->parent(); t != nullptr; t = t->parent())
        if (t->gameObject()->GetComponent<Canvas>() != nullptr) return false;
    return true;
}
}  // namespace

Vector2 RectTransform::offsetMin() const { return anchoredPosition - sizeDelta * pivot; }
Vector2 RectTransform::offsetMax() const { return anchoredPosition + sizeDelta * (Vector2(1.0f) - pivot); }

// Moves the lower-left corner and leaves the upper-right one in place. With pivot 0.5, a change of
// 10 takes 10 off sizeDelta and adds 5 to anchoredPosition, so offsetMax gains 5 and loses 5.
void RectTransform::SetOffsetMin(Vector2 value) {
    // Taken before either field is written, because offsetMin() reads both.
    const Vector2 change = value - offsetMin();
    sizeDelta -= change;
    anchoredPosition += change * (Vector2(1.0f) - pivot);
}

void RectTransform::SetOffsetMax(Vector2 value) {
    const Vector2 change = value - offsetMax();
    sizeDelta += change;
    anchoredPosition += change * pivot;
}

void RectTransform::Stretch() {
    anchorMin = Vector2(0.0f);
    anchorMax = Vector2(1.0f);
    anchoredPosition = Vector2(0.0f);
    sizeDelta = Vector2(0.0f);
}

void RectTransform::SetAnchorPoint(Vector2 point) { anchorMin = anchorMax = pivot = point; }

RectTransform* RectTransform::ParentRect() const {
    if (IsCanvasRoot(gameObject())) return nullptr;
    for (const Transform* t = transform()->parent(); t != nullptr; t = t->parent())
        if (auto* rt = t->gameObject()->GetComponent<RectTransform>()) return rt;
    return nullptr;
}

Vector2 RectTransform::ParentSize() const {
    const RectTransform* parent = ParentRect();
    return parent != nullptr ? parent->size() : ReferenceSize;
}

Vector2 RectTransform::size() const {
    if (IsCanvasRoot(gameObject())) return ReferenceSize;
    // Anchors 0 to 1 in a parent 1000 wide with a sizeDelta of -40 give 960; with equal anchors
    // the size is sizeDelta itself.
    return ParentSize() * (anchorMax - anchorMin) + sizeDelta;
}

Rect RectTransform::rect() const {
    const Vector2 s = size();
    return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

Rect RectTransform::ParentLocalRect() const {
    const RectTransform* parent = ParentRect();
    return parent != nullptr ? parent->rect() : Rect(0.0f, 0.0f, ReferenceSize.x, ReferenceSize.y);
}

RectTransform::Frame RectTransform::WorldFrame() const {
    if (IsCanvasRoot(gameObject())) return {pivot * ReferenceSize, Vector2(1.0f)};
    const RectTransform* parent = ParentRect();
    const Frame parentFrame = parent != nullptr ? parent->WorldFrame() : Frame{};
    const Rect parentRect = ParentLocalRect();
    // Measured from the parent's pivot, as parentFrame.origin is. A parent 200 wide with pivot 0.5
    // starts at -100, so anchors 0 to 1 with an own pivot of 0.25 give -50.
    const Vector2 anchorReference =
        parentRect.min() + parentRect.size() * (anchorMin + (anchorMax - anchorMin) * pivot);
    const Vector3& local = transform()->localPosition();
    const Vector2 pivotInParent = anchorReference + anchoredPosition + Vector2(local.x, local.y);
    const Vector3& scale = transform()->localScale();
    return {parentFrame.origin + parentFrame.scale * pivotInParent, parentFrame.scale * Vector2(scale.x, scale.y)};
}

Vector2 RectTransform::CumulativeScale() const { return WorldFrame().scale; }

Rect RectTransform::WorldRect() const {
    const Frame frame = WorldFrame();
    const Rect own = rect();
    const Vector2 a = frame.origin + frame.scale * own.min();
    const Vector2 b = frame.origin + frame.scale * own.max();
    // A negative scale swaps the corners; sorting them keeps width and height from going negative.
    return Rect::MinMax(glm::min(a, b), glm::max(a, b));
}

}  // namespace Platform
