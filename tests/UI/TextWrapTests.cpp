/*
 * Tests line breaking and text measurement from the bottom up. The first tests feed hand-made
 * pieces, each with a kerning, an advance and a space flag, to the breaker and compare the
 * resulting lines and widths. The next check the estimated character widths, with sprites and bold
 * runs. The last puts a real Text component in a rectangle and follows the wrapped line count into
 * the drawn frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/UI/TextWrap.h"
#include "Platform/UI/UiFrame.h"
#include "UiRig.h"

using namespace Platform;

namespace {

// Each character one unit wide; only ' ' is a space ('~' stands for a no-break space).
std::vector<TextWrap::Piece> Pieces(const std::string& text) {
    // One piece per byte keeps piece indices equal to string indices, which Lines relies on when
    // it cuts the text.
    std::vector<TextWrap::Piece> pieces;
    for (char c : text) pieces.push_back({0.0f, 1.0f, c == ' '});
    return pieces;
}

// The lines as text, '|' between them, and their widths.
std::string Lines(const std::string& text, float maxWidth, std::vector<float>* widths = nullptr) {
    std::string out;
    for (const TextWrap::Line& line : TextWrap::Break(Pieces(text), maxWidth)) {
        // Testing begin as well keeps the separator when an empty first line has added nothing to
        // the output.
        if (!out.empty() || line.begin > 0) out += '|';
        // The range leaves out the spaces at a break, so they show up in neither line.
        out += text.substr(line.begin, line.end - line.begin);
        if (widths != nullptr) widths->push_back(line.width);
    }
    return out;
}

TEST(TextWrap, LinesBreakBetweenWordsAndAWordTooLongKeepsALineOfItsOwn) {
    struct Case {
        const char* text;
        float width;
        const char* lines;
    };
    const Case cases[] = {
        {"Tap the marked cell", 40, "Tap the marked cell"},
        {"Tap the marked cell", 19, "Tap the marked cell"},  // exactly as wide as the line
        {"Tap the marked cell", 10, "Tap the|marked|cell"},  // the spaces at a break go
        {"Tap the marked cell", 0, "Tap the marked cell"},   // no width: no wrapping
        {"unbreakable words", 4, "unbreakable|words"},
        {"a unbreakable b", 4, "a|unbreakable|b"},
        {"  indented text", 10, "  indented|text"},  // the text's own leading spaces stay
        {"spaced   out", 7, "spaced|out"},
        {"", 5, ""},
        {"   ", 2, "   "},
        {"a~b c", 4, "a~b|c"},  // what is not a space holds together
    };
    for (const Case& c : cases) EXPECT_EQ(Lines(c.text, c.width), c.lines) << c.text << " in " << c.width;
}

TEST(TextWrap, WidthsCountToTheLastWordAndALineDropsTheKerningItStartsWith) {
    std::vector<float> widths;
    // With a limit set, even the spaces after the last word are dropped from its line.
    EXPECT_EQ(Lines("ab cd  ", 4, &widths), "ab|cd");
    EXPECT_EQ(widths, (std::vector<float>{2, 2})) << "trailing spaces do not count";
    widths.clear();
    EXPECT_EQ(Lines("ab cd  ", 0, &widths), "ab cd  ");
    // A limit of zero takes the unwrapped path: all seven pieces form one line, trailing spaces
    // included.
    EXPECT_EQ(widths, (std::vector<float>{7})) << "unwrapped, every piece counts";

    // "AV AV": the V kerned half a unit towards the A, and the second A kerned towards the space.
    std::vector<TextWrap::Piece> pieces = {
        {0, 1, false}, {-0.5f, 1, false}, {0, 1, true}, {-0.25f, 1, false}, {-0.5f, 1, false}};
    // Running total: 1, 1.5, 2.5 with the space, 3.25, then 3.75, which just fits in 3.8.
    std::vector<TextWrap::Line> lines = TextWrap::Break(pieces, 3.8f);
    ASSERT_EQ(lines.size(), 1u) << "kerning counts in the fit: 1.5 + 1 + 1.25, not 5";
    EXPECT_FLOAT_EQ(lines[0].width, 3.75f);
    // Now 3.75 is too wide, so the second word moves down. Its first letter loses the -0.25
    // kerning and counts a full 1, which with 0.5 for the V makes 1.5.
    lines = TextWrap::Break(pieces, 3.7f);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_FLOAT_EQ(lines[0].width, 1.5f);
    EXPECT_EQ(lines[1].begin, 3u);
    EXPECT_FLOAT_EQ(lines[1].width, 1.5f) << "the second A starts its line unkerned";
}

TEST(TextWrap, TheEstimateMeasuresTheRenderersFontAndTheCharactersNotTheBytes) {
    EXPECT_FLOAT_EQ(TextWrap::EstimatedAdvance(U'i', false), 0.2387f);
    EXPECT_FLOAT_EQ(TextWrap::EstimatedAdvance(U'W', false), 0.8494f);
    EXPECT_GT(TextWrap::EstimatedAdvance(U'a', true), TextWrap::EstimatedAdvance(U'a', false)) << "bold is wider";
    // "Nice — buy": the dash is three bytes but one character.
    const std::vector<float> widths =
        TextWrap::EstimateLineWidths(RichText::Parse("ab\n<sprite=0>\n\xE2\x80\x94"), 10, false, 0);
    // Fatal, since the three widths are indexed below.
    ASSERT_EQ(widths.size(), 3u) << "the text's own breaks stay";
    // Advances are fractions of the font size, so the sum for the two letters is multiplied by the
    // size, 10.
    EXPECT_FLOAT_EQ(widths[0], (0.5264f + 0.5453f) * 10);
    EXPECT_FLOAT_EQ(widths[1], TextWrap::SpriteAdvance * 10);
    EXPECT_FLOAT_EQ(widths[2], TextWrap::EstimatedAdvance(0x2014, false) * 10);
    // Bold runs measure bold.
    EXPECT_FLOAT_EQ(TextWrap::EstimateLineWidths(RichText::Parse("<b>a</b>a"), 10, false, 0)[0],
                    (TextWrap::EstimatedAdvance(U'a', true) + TextWrap::EstimatedAdvance(U'a', false)) * 10);
}

class TextWrapInRect : public UiRig {};

TEST_F(TextWrapInRect, AWrappingTextBreaksWithinItsRectangleAndTheFrameCarriesItsLines) {
    GameObject* canvas = MakeCanvas("Hud");
    RectTransform* rect = MakeRect(canvas, "Unlock", {180, 64}, {540, 960});
    auto* text = rect->gameObject()->AddComponent<Text>("Win stage 12 to unlock");
    text->fontSize = 32;
    // Without wrapping, the text stays on one line even though it is wider than the rectangle.
    EXPECT_EQ(text->EstimatedLineCount(), 1) << "overflowing, as before";
    EXPECT_GT(text->EstimatedWidth(), 180.0f);

    text->horizontalOverflow = HorizontalWrapMode::Wrap;
    EXPECT_EQ(text->EstimatedLineCount(), 2);
    EXPECT_LE(text->EstimatedWidth(), 180.0f);
    // The first baseline step is 1.15 times the font size and the last line adds one plain font
    // size: 36.8 + 32 = 68.8. That exceeds the rectangle's 64, so wrapping is bound by width and
    // not by height.
    EXPECT_FLOAT_EQ(text->EstimatedHeight(), 32 * 1.15f + 32);

    // The estimate follows the rectangle and the text.
    rect->sizeDelta.x = 400;
    // Read straight after the resize, so an estimate kept from the old width would fail here.
    EXPECT_EQ(text->EstimatedLineCount(), 1);
    rect->sizeDelta.x = 100;
    EXPECT_EQ(text->EstimatedLineCount(), 4) << "Win | stage | 12 to | unlock";
    text->text = "Win\nstage";
    // At a width of 100 each word fits, so the only break is the one written in the text.
    EXPECT_EQ(text->EstimatedLineCount(), 2);

    text->text = "Win stage 12 to unlock";
    // Restores the two-line case before the frame is built, because the frame takes its line count
    // from the state at that moment.
    rect->sizeDelta.x = 180;
    const UiFrame frame = UiFrame::Build();
    const UiDrawItem* item = frame.FindByName("Unlock");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->horizontalOverflow, HorizontalWrapMode::Wrap);
    EXPECT_EQ(item->lineCount, 2);
}

}  // namespace
