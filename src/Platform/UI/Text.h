#pragma once
#include <string>
#include <vector>

#include "Platform/Rendering/RichText.h"
#include "Platform/UI/Graphic.h"
#include "Platform/UI/TextAnchor.h"

namespace Platform {

// Rich text in the rectangle (see RichText: `<color=…>`, `<b>`, `<sprite=N>`), lines split at
// '\n'. Not a raycast target unless told.
class Text : public Graphic {
public:
    Text() : Graphic(false) {}
    explicit Text(std::string initial) : Graphic(false), text(std::move(initial)) {}

    std::string text;
    // Canvas units: the height of one line.
    float fontSize = 40.0f;
    bool bold = false;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    // The sheet `<sprite=N>` counts in; "" is the default one.
    std::string spriteSheet;
    // Canvas units between line tops, as a factor of fontSize.
    float lineSpacing = 1.15f;

    // The text parsed, kept until the text changes.
    const std::vector<RichTextRun>& Runs() const;
    // A width estimate in canvas units (layout and tests; the renderer measures exactly).
    float EstimatedWidth() const;

private:
    mutable std::string parsedText;
    mutable std::vector<RichTextRun> runs;
    mutable bool parsed = false;
};

}  // namespace Platform
