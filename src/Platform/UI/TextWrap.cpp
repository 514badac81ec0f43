#include "Platform/UI/TextWrap.h"

#include <algorithm>

namespace Platform {

namespace {
// DejaVu Sans and DejaVu Sans Bold: the advance of each printable ASCII character (from ' ')
// over the face's height from ascent to descent, read from the font files the renderer loads.
// Kept here so that a headless build, which loads no font, lays text out as the window does.
constexpr float RegularAdvances[95] = {
    0.2731f, 0.3444f, 0.3951f, 0.7198f, 0.5466f, 0.8163f, 0.6699f, 0.2362f, 0.3352f, 0.3352f, 0.4295f, 0.7198f,
    0.2731f, 0.3100f, 0.2731f, 0.2894f, 0.5466f, 0.5466f, 0.5466f, 0.5466f, 0.5466f, 0.5466f, 0.5466f, 0.5466f,
    0.5466f, 0.5466f, 0.2894f, 0.2894f, 0.7198f, 0.7198f, 0.7198f, 0.4560f, 0.8591f, 0.5877f, 0.5893f, 0.5998f,
    0.6615f, 0.5428f, 0.4941f, 0.6657f, 0.6460f, 0.2534f, 0.2534f, 0.5633f, 0.4786f, 0.7412f, 0.6426f, 0.6762f,
    0.5180f, 0.6762f, 0.5969f, 0.5453f, 0.5247f, 0.6288f, 0.5877f, 0.8494f, 0.5885f, 0.5247f, 0.5885f, 0.3352f,
    0.2894f, 0.3352f, 0.7198f, 0.4295f, 0.4295f, 0.5264f, 0.5453f, 0.4723f, 0.5453f, 0.5285f, 0.3024f, 0.5453f,
    0.5445f, 0.2387f, 0.2387f, 0.4975f, 0.2387f, 0.8368f, 0.5445f, 0.5256f, 0.5453f, 0.5453f, 0.3532f, 0.4476f,
    0.3368f, 0.5445f, 0.5084f, 0.7026f, 0.5084f, 0.5084f, 0.4509f, 0.5466f, 0.2894f, 0.5466f, 0.7198f};
constexpr float BoldAdvances[95] = {
    0.2991f, 0.3918f, 0.4476f, 0.7198f, 0.5977f, 0.8607f, 0.7492f, 0.2630f, 0.3926f, 0.3926f, 0.4492f, 0.7198f,
    0.3263f, 0.3565f, 0.3263f, 0.3138f, 0.5977f, 0.5977f, 0.5977f, 0.5977f, 0.5977f, 0.5977f, 0.5977f, 0.5977f,
    0.5977f, 0.5977f, 0.3435f, 0.3435f, 0.7198f, 0.7198f, 0.7198f, 0.4983f, 0.8591f, 0.6648f, 0.6548f, 0.6305f,
    0.7131f, 0.5868f, 0.5868f, 0.7051f, 0.7190f, 0.3196f, 0.3196f, 0.6657f, 0.5474f, 0.8549f, 0.7190f, 0.7303f,
    0.6296f, 0.7303f, 0.6615f, 0.6187f, 0.5860f, 0.6976f, 0.6648f, 0.9476f, 0.6623f, 0.6221f, 0.6229f, 0.3926f,
    0.3138f, 0.3926f, 0.7198f, 0.4295f, 0.4295f, 0.5797f, 0.6149f, 0.5092f, 0.6149f, 0.5826f, 0.3737f, 0.6149f,
    0.6116f, 0.2945f, 0.2945f, 0.5713f, 0.2945f, 0.8951f, 0.6116f, 0.5902f, 0.6149f, 0.6149f, 0.4237f, 0.5113f,
    0.4107f, 0.6116f, 0.5600f, 0.7936f, 0.5541f, 0.5600f, 0.5000f, 0.6116f, 0.3138f, 0.6116f, 0.7198f};
constexpr float RegularLatin1Average = 0.54f;
constexpr float BoldLatin1Average = 0.60f;
}  // namespace

std::vector<TextWrap::Line> TextWrap::Break(const std::vector<Piece>& pieces, float maxWidth) {
    const size_t n = pieces.size();
    if (maxWidth <= 0.0f) {
        float width = 0.0f;
        for (size_t i = 0; i < n; ++i) width += (i > 0 ? pieces[i].kerning : 0.0f) + pieces[i].advance;
        return {{0, n, width}};
    }
    // Rounding in the sums must not push a word that exactly fits onto the next line.
    const float limit = maxWidth * (1.0f + 1e-5f);
    std::vector<Line> lines;
    Line line;
    bool lineHasWord = false;
    size_t i = 0;
    while (i < n) {
        // The spaces before the next word, then the word, as they would extend the line.
        float extent = 0.0f;
        size_t j = i;
        for (; j < n && pieces[j].space; ++j) extent += (j > line.begin ? pieces[j].kerning : 0.0f) + pieces[j].advance;
        const size_t wordBegin = j;
        for (; j < n && !pieces[j].space; ++j)
            extent += (j > line.begin ? pieces[j].kerning : 0.0f) + pieces[j].advance;
        if (wordBegin == j) {
            // Only spaces are left: they run on, but a line that has words does not count them.
            if (!lineHasWord) {
                line.end = j;
                line.width += extent;
            }
            break;
        }
        if (lineHasWord && line.width + extent > limit) {
            lines.push_back(line);
            line = Line{wordBegin, wordBegin, 0.0f};
            extent = 0.0f;
            for (size_t k = wordBegin; k < j; ++k)
                extent += (k > wordBegin ? pieces[k].kerning : 0.0f) + pieces[k].advance;
        }
        line.end = j;
        line.width += extent;
        lineHasWord = true;
        i = j;
    }
    lines.push_back(line);
    return lines;
}

bool TextWrap::IsBreakingSpace(char32_t code) { return code == U' ' || code == U'\t'; }

float TextWrap::EstimatedAdvance(char32_t code, bool bold) {
    if (code >= 32 && code < 127) return (bold ? BoldAdvances : RegularAdvances)[code - 32];
    if (code == 0xA0) return EstimatedAdvance(U' ', bold);
    return bold ? BoldLatin1Average : RegularLatin1Average;
}

std::vector<float> TextWrap::EstimateLineWidths(const std::vector<RichTextRun>& runs, float fontSize, bool bold,
                                                float maxWidth) {
    std::vector<float> widths;
    std::vector<Piece> line;
    const auto endLine = [&] {
        for (const Line& wrapped : Break(line, maxWidth)) widths.push_back(wrapped.width);
        line.clear();
    };
    for (const RichTextRun& run : runs) {
        if (run.kind == RichTextRun::Kind::Sprite) {
            line.push_back({0.0f, SpriteAdvance * fontSize, false});
            continue;
        }
        const bool runBold = bold || run.bold;
        for (char32_t code : DecodeUtf8(run.text)) {
            if (code == U'\n') {
                endLine();
                continue;
            }
            if (code == U'\r') continue;
            line.push_back({0.0f, EstimatedAdvance(code, runBold) * fontSize, IsBreakingSpace(code)});
        }
    }
    endLine();
    return widths;
}

}  // namespace Platform
