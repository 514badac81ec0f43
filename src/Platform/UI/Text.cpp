/*
 * Keeps two lazy caches for a text: its parsed runs and the estimated width of each line. Both are
 * checked against their inputs on every call, so the public fields can be written directly without
 * a notification.
 */
#include "Platform/UI/Text.h"

#include <algorithm>

#include "Platform/UI/RectTransform.h"

namespace Platform {

const std::vector<RichTextRun>& Text::Runs() const {
    // The flag is needed because an empty text already equals the initial parsedText.
    if (!parsed || parsedText != text) {
        runs = RichText::Parse(text);
        parsedText = text;
        parsed = true;
    }
    return runs;
}

float Text::WrapWidth() const {
    if (horizontalOverflow != HorizontalWrapMode::Wrap) return 0.0f;
    const RectTransform* rect = rectTransform();
    // A rectangle of no width still wraps: every word on a line of its own.
    return rect != nullptr ? std::max(rect->rect().width, 1e-3f) : 0.0f;
}

const std::vector<float>& Text::EstimatedLineWidths() const {
    const float wrapWidth = WrapWidth();
    if (estimatedText != text || estimatedSize != fontSize || estimatedBold != bold ||
        estimatedWrapWidth != wrapWidth || lineWidths.empty()) {
        lineWidths = TextWrap::EstimateLineWidths(Runs(), fontSize, bold, wrapWidth);
        estimatedText = text;
        estimatedSize = fontSize;
        estimatedBold = bold;
        estimatedWrapWidth = wrapWidth;
    }
    return lineWidths;
}

float Text::EstimatedWidth() const {
    const std::vector<float>& widths = EstimatedLineWidths();
    // Safe to dereference: the estimate has at least one line, even for an empty text.
    return *std::max_element(widths.begin(), widths.end());
}

float Text::EstimatedHeight() const {
    // Three lines at size 40 and spacing 1.15 give 2 * 46 + 40 = 132.
    return static_cast<float>(EstimatedLineCount() - 1) * fontSize * lineSpacing + fontSize;
}

}  // namespace Platform
