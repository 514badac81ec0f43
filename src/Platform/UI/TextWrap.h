#pragma once
#include <cstddef>
#include <vector>

#include "Platform/Rendering/RichText.h"

namespace Platform {

// What a text does at the right edge of its rectangle: run over it (one line per '\n'), or wrap.
enum class HorizontalWrapMode { Overflow, Wrap };

// Where the lines of a wrapping text break: between words, at spaces. A word that does not fit on
// the line after the words already there starts the next line, and the spaces before it go; a word
// wider than the whole width has a line of its own and runs over (words are never cut). Breaks the
// text has ('\n') stay. The renderer feeds the font's exact advances, the CPU side the estimate
// below, so both break the same lines except where kerning tips a line across the edge.
struct TextWrap {
    // One character or sprite of a line: its advance, and the kerning that moves it towards the
    // one before (dropped when it starts a line).
    struct Piece {
        float kerning = 0.0f;
        float advance = 0.0f;
        bool space = false;
    };
    // The pieces [begin, end) drawn on one line, and their width. The spaces at a break belong to
    // no line; trailing spaces of a wrapping text do not count in its last line's width.
    struct Line {
        size_t begin = 0, end = 0;
        float width = 0.0f;
    };

    // The lines of one line of text (no '\n' in it): one line when maxWidth is not positive.
    static std::vector<Line> Break(const std::vector<Piece>& pieces, float maxWidth);

    // Where a line may break: an ordinary space or a tab (a no-break space holds its words together).
    static bool IsBreakingSpace(char32_t code);

    // DejaVu Sans's advance of the character (the font the renderer draws), in font sizes (the
    // height from ascent to descent); the Latin-1 average for a character beyond ASCII.
    static float EstimatedAdvance(char32_t code, bool bold);
    // A `<sprite>`'s advance in font sizes, as the renderer places it.
    static constexpr float SpriteAdvance = 0.88f;
    // The width of each line of the runs at `fontSize`, wrapped within maxWidth when it is
    // positive (same units as fontSize); always at least one line.
    static std::vector<float> EstimateLineWidths(const std::vector<RichTextRun>& runs, float fontSize, bool bold,
                                                 float maxWidth);
};

}  // namespace Platform
