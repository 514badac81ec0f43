#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Math.h"

namespace Platform {

// A piece of rich text: a run of characters in one style, or one sprite in the flow of the text.
struct RichTextRun {
    enum class Kind { Text, Sprite };
    Kind kind = Kind::Text;
    std::string text;       // UTF-8, for Text runs
    bool hasColor = false;  // false: the text's own colour
    Color color = Color::White();
    bool bold = false;
    int spriteIndex = -1;    // `<sprite=N>`, `<sprite index=N>`
    std::string spriteName;  // `<sprite name="…">`

    bool operator==(const RichTextRun&) const = default;
};

// The tags the game's texts carry:
//   <color=#RRGGBB> <color=#RRGGBBAA> <color="#…"> <color=red> … </color>   nested, innermost wins
//   <b> … </b>                                                              bold
//   <sprite=N> <sprite index=N> <sprite name="NAME">                         a sprite in the line
// Tag names are case-insensitive. A closing tag with nothing open, and an unclosed colour at the
// end, are accepted silently (as the engine's text does); anything else that looks like a tag
// but is not one of these, or has a value that does not parse, is shown as written.
class RichText {
public:
    static std::vector<RichTextRun> Parse(std::string_view text);
    // The characters shown, without tags or sprites.
    static std::string PlainText(std::string_view text);
};

// UTF-8 to code points; a malformed sequence becomes U+FFFD and decoding goes on after it.
std::u32string DecodeUtf8(std::string_view text);

}  // namespace Platform
