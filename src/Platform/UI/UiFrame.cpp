/*
 * Turns the canvases' graphics into a flat list of draw items in screen pixels. For each graphic
 * the walk hands on, Build converts the rectangle and lengths to pixels, multiplies the canvas
 * groups' alpha into the colours and drops what would leave no mark. Items keep the order of the
 * walk, which is the drawing order, and the two lookups search from the front. An item copies the
 * values it needs but holds a bare pointer to its object, so FindByName must not run on a frame
 * that has outlived its objects.
 */
#include "Platform/UI/UiFrame.h"

#include <algorithm>

#include "Platform/GameObject.h"
#include "Platform/Input.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/UiSystem.h"

namespace Platform {

namespace {
// The corner goes through CanvasToScreen, while the size needs just the factor: at a factor of 2,
// 100 by 40 units become 200 by 80 pixels.
Rect ToScreen(const Rect& canvasRect) {
    const float s = Canvas::ScaleFactor();
    const Vector2 min = Canvas::CanvasToScreen(canvasRect.min());
    return {min.x, min.y, canvasRect.width * s, canvasRect.height * s};
}
}  // namespace

UiFrame UiFrame::Build() {
    UiFrame frame;
    frame.scaleFactor = Canvas::ScaleFactor();
    frame.screenWidth = Input::screenWidth();
    frame.screenHeight = Input::screenHeight();
    UiSystem::VisitGraphics([&](const UiSystem::VisitedGraphic& v) {
        const RectTransform* rt = v.graphic->rectTransform();
        if (rt == nullptr || v.alpha <= 0.0f) return;
        // A mirrored object has a negative scale, which would turn radii and font sizes negative.
        // A scale of (2, -3) with a scale factor of 1.5 multiplies lengths by 1.5 * 2 = 3.
        const Vector2 scale = glm::abs(rt->CumulativeScale());
        // Radii, borders and type follow the object's scale, as they would in a scaled texture.
        const float lengthScale = frame.scaleFactor * std::min(scale.x, scale.y);
        UiDrawItem item;
        item.screenRect = ToScreen(rt->WorldRect());
        item.sortingOrder = v.canvas->sortingOrder;
        item.source = v.graphic->gameObject();
        if (item.screenRect.width <= 0.0f || item.screenRect.height <= 0.0f) return;

        if (const auto* image = dynamic_cast<const Image*>(v.graphic)) {
            item.kind = UiDrawItem::Kind::Quad;
            item.color = image->EffectiveColor();
            item.color.a *= v.alpha;
            item.borderColor = image->borderColor;
            item.borderColor.a *= v.alpha;
            item.borderWidth = image->borderWidth * lengthScale;
            // A clear fill alone does not drop the image, since its border may still show.
            if (item.color.a <= 0.0f && (item.borderWidth <= 0.0f || item.borderColor.a <= 0.0f)) return;
            item.shape = image->EffectiveShape();
            item.cornerRadius = image->cornerRadius * lengthScale;
            item.fillMethod = image->fillMethod;
            item.fillAmount = std::clamp(image->fillAmount, 0.0f, 1.0f);
            item.fillFromEnd = image->fillFromEnd;
            if (item.fillMethod != Image::FillMethod::None && item.fillAmount <= 0.0f) return;
            if (image->preserveAspect) {
                // The largest centred square that fits: a 200 by 120 rectangle starting at x = 0
                // becomes 120 by 120 starting at x = 40.
                const float side = std::min(item.screenRect.width, item.screenRect.height);
                const Vector2 c = item.screenRect.center();
                item.screenRect = {c.x - side * 0.5f, c.y - side * 0.5f, side, side};
            }
        } else if (const auto* text = dynamic_cast<const Text*>(v.graphic)) {
            if (text->text.empty()) return;
            item.kind = UiDrawItem::Kind::Text;
            item.color = text->color;
            item.color.a *= v.alpha;
            if (item.color.a <= 0.0f) return;
            item.runs = text->Runs();
            item.fontSize = text->fontSize * lengthScale;
            item.lineSpacing = text->lineSpacing;
            item.bold = text->bold;
            item.alignment = text->alignment;
            item.spriteSheet = text->spriteSheet;
            item.horizontalOverflow = text->horizontalOverflow;
            // Counted by the text in its own canvas units, not from the pixel sizes set above.
            item.lineCount = text->EstimatedLineCount();
        } else {
            return;
        }
        frame.items.push_back(std::move(item));
    });
    return frame;
}

const UiDrawItem* UiFrame::Find(const GameObject* go) const {
    for (const UiDrawItem& item : items)
        if (item.source == go) return &item;
    return nullptr;
}

// When names repeat, the item drawn first wins, unlike UiLookup::FindPressable, which takes the
// last.
const UiDrawItem* UiFrame::FindByName(const std::string& objectName) const {
    for (const UiDrawItem& item : items)
        if (item.source != nullptr && item.source->name == objectName) return &item;
    return nullptr;
}

}  // namespace Platform
