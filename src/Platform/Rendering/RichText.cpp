/*
 * Splits marked-up text into runs, either text of one colour and weight or a single sprite, and
 * separately decodes UTF-8 into code points. RichText::Parse looks for bracketed tags and hands
 * them, and the text between them, to a Parser, which holds the open colours and the bold depth
 * and adds to its runs. A tag it refuses comes back as ordinary characters, so bad markup stays
 * visible. PlainText is built on Parse, so both agree on what counts as a tag.
 */
#include "Platform/Rendering/RichText.h"

#include <cctype>
#include <charconv>
#include <optional>

namespace Platform {

namespace {
struct NamedColor {
    const char* name;
    Color color;
};
// The colour names the engine's text understands.
constexpr NamedColor NamedColors[] = {
    {"black", {0, 0, 0}},
    {"blue", {0, 0, 1}},
    {"green", {0, 1, 0}},
    {"orange", {1, 0.5f, 0}},
    {"purple", {0.63f, 0.13f, 0.94f}},
    {"red", {1, 0, 0}},
    {"white", {1, 1, 1}},
    {"yellow", {1, 1, 0}},
};

// Works byte by byte and keeps the length, so a prefix matched in the lowered copy can be cut from
// the original by the same count. The cast matters: tolower is undefined for most negative values,
// which a plain char can hold.
std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

// Removes one matching pair and keeps the spaces inside it; a lone or mismatched quote stays part
// of the value. The result, like Trim's, is a view into the caller's text.
std::string_view Unquote(std::string_view text) {
    text = Trim(text);
    if (text.size() >= 2 && (text.front() == '"' || text.front() == '\'') && text.back() == text.front())
        return text.substr(1, text.size() - 2);
    return text;
}

std::optional<Color> ParseColor(std::string_view value) {
    value = Unquote(value);
    if (!value.empty() && value.front() == '#') {
        Color c;
        if (Color::TryParseHex(std::string(value).c_str(), c)) return c;
        return std::nullopt;
    }
    const std::string name = Lower(value);
    for (const NamedColor& named : NamedColors)
        if (name == named.name) return named.color;
    return std::nullopt;
}

std::optional<int> ParseIndex(std::string_view value) {
    value = Unquote(value);
    int number = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    // The whole value must be a number: 12 passes, while 12a, -1, an empty value and one too big
    // for an int are refused.
    if (error != std::errc() || end != value.data() + value.size() || number < 0) return std::nullopt;
    return number;
}

class Parser {
public:
    std::vector<RichTextRun> runs;

    void Characters(std::string_view text) {
        if (text.empty()) return;
        const bool hasColor = !colors.empty();
        const Color color = hasColor ? colors.back() : Color::White();
        if (!runs.empty()) {
            RichTextRun& last = runs.back();
            // Joining like runs undoes needless splits: a refused tag between two words ends up in
            // the same run as they do. hasColor is compared too, so explicit white stays apart
            // from no colour.
            if (last.kind == RichTextRun::Kind::Text && last.hasColor == hasColor && last.color == color &&
                last.bold == (boldDepth > 0)) {
                last.text.append(text);
                return;
            }
        }
        RichTextRun run;
        run.text = std::string(text);
        run.hasColor = hasColor;
        run.color = color;
        run.bold = boldDepth > 0;
        runs.push_back(std::move(run));
    }

    // The inside of `<…>`; false when it is no tag of ours (and is then shown as written).
    bool Tag(std::string_view inside) {
        const std::string tag = Lower(Trim(inside));
        if (tag == "/color") {
            // A closing tag with nothing open is still swallowed rather than shown. Otherwise the
            // text returns to the colour outside, if there is one.
            if (!colors.empty()) colors.pop_back();
            return true;
        }
        if (tag == "b") {
            // A depth, not a flag: after an inner close, text inside an outer bold stays bold.
            ++boldDepth;
            return true;
        }
        if (tag == "/b") {
            if (boldDepth > 0) --boldDepth;
            return true;
        }
        if (tag.starts_with("color=")) {
            const auto color = ParseColor(Trim(inside).substr(6));
            if (!color) return false;
            colors.push_back(*color);
            return true;
        }
        if (tag.starts_with("sprite")) return Sprite(Trim(inside).substr(6));
        return false;
    }

private:
    bool Sprite(std::string_view rest) {
        // Added to the runs only at the end, so a refused tag leaves nothing behind.
        RichTextRun run;
        run.kind = RichTextRun::Kind::Sprite;
        run.hasColor = !colors.empty();
        if (run.hasColor) run.color = colors.back();
        const std::string lower = Lower(rest);
        if (lower.starts_with("=")) {
            // `<sprite=N …>`: the number, then any further attributes (ignored).
            std::string_view value = Trim(rest.substr(1));
            // For sprite=5 tint=1 this leaves 5. With no space, find returns npos and substr keeps
            // the whole value.
            value = value.substr(0, value.find(' '));
            const auto index = ParseIndex(value);
            if (!index) return false;
            run.spriteIndex = *index;
        } else if (const std::string_view attributes = Trim(rest); Lower(attributes).starts_with("index=")) {
            std::string_view value = attributes.substr(6);
            value = value.substr(0, value.find(' '));
            const auto index = ParseIndex(value);
            if (!index) return false;
            run.spriteIndex = *index;
        } else if (Lower(attributes).starts_with("name=")) {
            // Not cut at a space, so a name may contain spaces, and its case is kept.
            const std::string_view value = Unquote(attributes.substr(5));
            if (value.empty()) return false;
            run.spriteName = std::string(value);
        } else {
            return false;
        }
        runs.push_back(std::move(run));
        return true;
    }

    std::vector<Color> colors;
    int boldDepth = 0;
};
}  // namespace

std::vector<RichTextRun> RichText::Parse(std::string_view text) {
    Parser parser;
    size_t plainFrom = 0;
    size_t at = 0;
    while (at < text.size()) {
        if (text[at] != '<') {
            ++at;
            continue;
        }
        const size_t close = text.find('>', at + 1);
        const size_t nextOpen = text.find('<', at + 1);
        // No `>`, or another `<` before it: this `<` is a character.
        if (close == std::string_view::npos || (nextOpen != std::string_view::npos && nextOpen < close)) {
            ++at;
            continue;
        }
        // Must come before Tag, which can change the colour and weight for what follows or add a
        // sprite that belongs after this text.
        parser.Characters(text.substr(plainFrom, at - plainFrom));
        if (!parser.Tag(text.substr(at + 1, close - at - 1)))
            parser.Characters(text.substr(at, close + 1 - at));  // as written
        plainFrom = close + 1;
        at = close + 1;
    }
    parser.Characters(text.substr(plainFrom));
    // runs is a member, so without the move it would be copied.
    return std::move(parser.runs);
}

std::string RichText::PlainText(std::string_view text) {
    std::string out;
    for (const RichTextRun& run : Parse(text))
        if (run.kind == RichTextRun::Kind::Text) out += run.text;
    return out;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        int extra = 0;
        char32_t code = 0;
        if (lead < 0x80) {
            code = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            extra = 1;
            // For the bytes C3 A9 this keeps 3, and the loop below makes (3 << 6) | 0x29 = 0xE9.
            code = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2;
            code = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3;
            code = lead & 0x07;
        } else {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        // The last byte needed must lie inside the text, so a sequence cut off at the end is never
        // read past it.
        bool valid = i + size_t(extra) < text.size();
        for (int k = 1; valid && k <= extra; ++k) {
            const unsigned char next = static_cast<unsigned char>(text[i + size_t(k)]);
            if ((next & 0xC0) != 0x80)
                valid = false;
            else
                code = (code << 6) | (next & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not characters.
        static constexpr char32_t Smallest[] = {0, 0x80, 0x800, 0x10000};
        if (valid && (code < Smallest[extra] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)) valid = false;
        if (!valid) {
            out.push_back(U'\uFFFD');
            // Steps over one byte only, so what follows is read afresh: E2 41 42 gives U+FFFD,
            // then A and B.
            ++i;
            continue;
        }
        out.push_back(code);
        i += size_t(extra) + 1;
    }
    return out;
}

}  // namespace Platform
