#pragma once
#include <string>
#include <vector>

#include "Platform/Math.h"
#include "Platform/Rendering/Renderer.h"
#include "Platform/Rendering/RichText.h"

namespace Platform {

enum class TextAlignment { Left, Center, Right };

// Text in the world, with rich-text tags (see RichText). It lies in its transform's x–y plane,
// read by a camera looking along +z, lines stacked downwards and the block centred vertically on
// the object; or, as a billboard, it always faces the camera. `fontSize` 10 makes a line one
// world unit tall (before the transform's scale).
class TextMesh final : public Renderer {
public:
    static constexpr RenderKind Kind = RenderKind::Text;

    TextMesh() : Renderer(Kind) {}
    explicit TextMesh(std::string text) : Renderer(Kind), text(std::move(text)) {}

    std::string text;
    float fontSize = 4.0f;
    Color color = Color::White();
    TextAlignment alignment = TextAlignment::Center;
    bool bold = false;  // the whole text in the bold face (`<b>` marks parts)
    bool billboard = false;
    // The sprite sheet `<sprite=N>` counts in (see Sprites); "" is the world's default sheet.
    std::string spriteSheet;

    float LineHeight() const { return fontSize * 0.1f; }
    // The text parsed, kept until the text changes.
    const std::vector<RichTextRun>& Runs() const;

private:
    mutable std::string parsedText;
    mutable std::vector<RichTextRun> runs;
    mutable bool parsed = false;
};

}  // namespace Platform
