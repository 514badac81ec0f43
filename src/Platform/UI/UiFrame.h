#pragma once
#include <string>
#include <vector>

#include "Platform/Math.h"
#include "Platform/Rendering/RichText.h"
#include "Platform/Rendering/Sprites.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Rect.h"
#include "Platform/UI/TextAnchor.h"
#include "Platform/UI/TextWrap.h"

namespace Platform {

class GameObject;

// One thing to draw over the scene, in screen pixels (origin bottom-left).
struct UiDrawItem {
    enum class Kind { Quad, Text };
    Kind kind = Kind::Quad;
    Rect screenRect;
    // With the canvas groups' alpha multiplied in.
    Color color = Color::White();
    int sortingOrder = 0;
    const GameObject* source = nullptr;

    // Quads.
    SpriteShape shape = SpriteShape::Square;
    float cornerRadius = 0.0f;  // screen pixels
    Color borderColor = Color::Clear();
    float borderWidth = 0.0f;  // screen pixels
    Image::FillMethod fillMethod = Image::FillMethod::None;
    float fillAmount = 1.0f;
    bool fillFromEnd = false;

    // Texts.
    std::vector<RichTextRun> runs;
    float fontSize = 0.0f;  // screen pixels per line
    float lineSpacing = 1.15f;
    bool bold = false;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    std::string spriteSheet;
    // Wrapping texts break within screenRect's width.
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Overflow;
    // The lines the text takes in its rectangle, by Text's estimate.
    int lineCount = 1;
};

// What the interface draws this frame: every active canvas in order (lowest sorting order first),
// each in hierarchy order, so later items draw over earlier ones. Invisible items (alpha 0,
// empty fills, empty texts) are left out.
struct UiFrame {
    std::vector<UiDrawItem> items;
    float scaleFactor = 1.0f;
    int screenWidth = 0;
    int screenHeight = 0;

    // Lays out the layout groups, then collects the current world's canvases.
    static UiFrame Build();

    // The first item drawn for `go` (null when none): tests look things up this way.
    const UiDrawItem* Find(const GameObject* go) const;
    const UiDrawItem* FindByName(const std::string& objectName) const;
};

}  // namespace Platform
