#pragma once
#include <string>
#include <vector>

#include "Platform/Rendering/RichText.h"
#include "Platform/UI/Graphic.h"
#include "Platform/UI/TextAnchor.h"
#include "Platform/UI/TextWrap.h"

namespace Platform {

// Rich text in the rectangle (see RichText: `<color=…>`, `<b>`, `<sprite=N>`), lines split at
// '\n' and, when it wraps, between words to keep within the rectangle's width. Not a raycast
// target unless told.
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
    // Overflow runs a line past the rectangle's sides; Wrap breaks it at spaces (TextWrap).
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Overflow;

    // The text parsed, kept until the text changes.
    const std::vector<RichTextRun>& Runs() const;

    // Estimates in canvas units (layout and tests; the renderer measures exactly, and wraps the
    // same lines but where kerning decides), with the rectangle's current width.
    // Each line's width, as laid out in the rectangle.
    const std::vector<float>& EstimatedLineWidths() const;
    int EstimatedLineCount() const { return static_cast<int>(EstimatedLineWidths().size()); }
    // The widest line.
    float EstimatedWidth() const;
    // From the first line's top to the last line's bottom.
    float EstimatedHeight() const;

private:
    // The width the text wraps within; 0 when it does not wrap.
    float WrapWidth() const;

    mutable std::string parsedText;
    mutable std::vector<RichTextRun> runs;
    mutable bool parsed = false;
    // The line estimate and what it was made for.
    mutable std::vector<float> lineWidths;
    mutable std::string estimatedText;
    mutable float estimatedSize = -1.0f, estimatedWrapWidth = -1.0f;
    mutable bool estimatedBold = false;
};

}  // namespace Platform
