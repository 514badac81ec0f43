#include "Platform/UI/Text.h"

#include <algorithm>

namespace Platform {

const std::vector<RichTextRun>& Text::Runs() const {
    if (!parsed || parsedText != text) {
        runs = RichText::Parse(text);
        parsedText = text;
        parsed = true;
    }
    return runs;
}

float Text::EstimatedWidth() const {
    // DejaVu Sans averages a little over half the line height per character.
    const float perChar = fontSize * (bold ? 0.62f : 0.56f);
    float widest = 0.0f, line = 0.0f;
    for (const RichTextRun& run : Runs()) {
        if (run.kind == RichTextRun::Kind::Sprite) {
            line += fontSize;
            continue;
        }
        for (char32_t c : DecodeUtf8(run.text)) {
            if (c == U'\n') {
                widest = std::max(widest, line);
                line = 0.0f;
            } else {
                line += perChar;
            }
        }
    }
    return std::max(widest, line);
}

}  // namespace Platform
