/*
 * Checks rich text parsing, tag stripping and UTF-8 decoding against inputs with known results.
 * Parsed runs pass through Describe, which folds colour, boldness and sprite into one short string
 * a run, so a case can list its result readably and a mismatch prints as text. Unknown or
 * malformed tags are expected back as literal text, not dropped.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "Platform/Rendering/RichText.h"

using namespace Platform;

namespace {
std::string Hex(const Color& c) {
    char text[16];
    // Adding 0.5 before the cast rounds to the nearest byte: a channel of 128/255 comes back as
    // 128 even if the float product lands just below it.
    std::snprintf(text, sizeof text, "#%02X%02X%02X", int(c.r * 255 + 0.5f), int(c.g * 255 + 0.5f),
                  int(c.b * 255 + 0.5f));
    std::string out = text;
    // Alpha is written only below 1, so opaque colours keep six digits.
    if (c.a < 1.0f) {
        std::snprintf(text, sizeof text, "%02X", int(c.a * 255 + 0.5f));
        out += text;
    }
    return out;
}

// One line a run: "[#FF0000]red", "*bold*", "{sprite 3}", "{sprite coin}", "plain".
std::vector<std::string> Describe(const std::vector<RichTextRun>& runs) {
    std::vector<std::string> out;
    for (const RichTextRun& run : runs) {
        std::string line = run.hasColor ? "[" + Hex(run.color) + "]" : "";
        // A sprite's name wins over its number, and boldness is not shown for sprites.
        if (run.kind == RichTextRun::Kind::Sprite)
            line += "{sprite " + (run.spriteName.empty() ? std::to_string(run.spriteIndex) : run.spriteName) + "}";
        else
            line += run.bold ? "*" + run.text + "*" : run.text;
        out.push_back(line);
    }
    return out;
}
}  // namespace

TEST(RichText, ParsesColourBoldAndSpriteTags) {
    struct Case {
        const char* name;
        const char* text;
        std::vector<std::string> runs;
    };
    // Colours nest as a stack: in the nested case the second opening tag turns b green, its close
    // brings back red for c, and the last close leaves d with none. A close with nothing open
    // vanishes, and x and y, now alike in style, join into one run.
    const Case cases[] = {
        {"plain text", "plain", {"plain"}},
        {"empty text", "", {}},
        {"a colour run", "<color=#FF0000>red</color> plain", {"[#FF0000]red", " plain"}},
        {"lower-case hex and tag", "<COLOR=#00ff00>g</Color>", {"[#00FF00]g"}},
        {"alpha", "<color=#FF000080>half</color>", {"[#FF000080]half"}},
        {"quoted value", "<color=\"#3FD6E8\">gems</color>", {"[#3FD6E8]gems"}},
        {"named colour", "<color=yellow>y</color>", {"[#FFFF00]y"}},
        {"nested colours, innermost wins",
         "<color=#FF0000>a<color=#00FF00>b</color>c</color>d",
         {"[#FF0000]a", "[#00FF00]b", "[#FF0000]c", "d"}},
        {"unclosed colour runs to the end", "<color=#0000FF>blue to the end", {"[#0000FF]blue to the end"}},
        {"closing with nothing open", "x</color>y", {"xy"}},
        {"same style side by side is one run", "<color=#FF0000>a</color><color=#FF0000>b</color>", {"[#FF0000]ab"}},
        {"bold", "<b>56</b> coins", {"*56*", " coins"}},
        {"sprite number", "Cost <sprite=3> 10", {"Cost ", "{sprite 3}", " 10"}},
        {"sprite index attribute", "<sprite index=7>", {"{sprite 7}"}},
        {"sprite name", "<sprite name=\"coin\">x", {"{sprite coin}", "x"}},
        {"sprite with further attributes", "<sprite=2 tint=1>", {"{sprite 2}"}},
        {"upper-case sprite", "<SPRITE=12>", {"{sprite 12}"}},
        {"sprite takes the open colour", "<color=#FFEB04><sprite=0>25</color>", {"[#FFEB04]{sprite 0}", "[#FFEB04]25"}},
        {"bad colour is shown as written", "<color=#XYZ>t", {"<color=#XYZ>t"}},
        {"bad sprite number is shown as written", "<sprite=x>!", {"<sprite=x>!"}},
        {"negative sprite number is shown as written", "<sprite=-1>", {"<sprite=-1>"}},
        {"unknown tags are shown as written", "<i>x</i>", {"<i>x</i>"}},
        {"a lone less-than sign", "a < b", {"a < b"}},
        {"a tag never closed", "lvl <b", {"lvl <b"}},
        {"a less-than sign before a tag", "1 <<color=#FF0000>2</color>", {"1 <", "[#FF0000]2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Describe(RichText::Parse(c.text)), c.runs);
    }
}

TEST(RichText, PlainTextDropsTagsAndSprites) {
    // The sprite leaves nothing in its place, while the space between the two tags is text and
    // stays.
    EXPECT_EQ(RichText::PlainText("<color=#FFC83D><sprite=1>120</color> <b>gold</b>"), "120 gold");
    EXPECT_EQ(RichText::PlainText("<i>kept</i>"), "<i>kept</i>");
}

TEST(RichText, DecodesUtf8AndReplacesMalformedSequences) {
    struct Case {
        const char* name;
        std::string text;
        std::u32string expected;
    };
    // Each bad byte gives one U+FFFD and decoding resumes at the next: E2 82 cut short gives two,
    // and after a lone E2 the bracket survives. A hex escape swallows every hex digit that
    // follows, so text going on with 0-9 or a-f needs its literal split there.
    const Case cases[] = {
        {"ascii", "lvl 3", U"lvl 3"},
        {"two, three and four bytes", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", U"\u00E9\u20AC\U0001F600"},
        {"a stray continuation byte", "a\x80z", U"a\uFFFDz"},
        {"a sequence cut short at the end", "a\xE2\x82", U"a\uFFFD\uFFFD"},
        {"a sequence broken by ascii", "\xE2(x", U"\uFFFD(x"},
        {"an overlong slash", "\xC0\xAF", U"\uFFFD\uFFFD"},
        {"a surrogate", "\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DecodeUtf8(c.text), c.expected);
    }
}
