#pragma once
#include <string>
#include <vector>

#include "Platform/Backends/Gl/GlFont.h"
#include "Platform/Math.h"
#include "Platform/Rendering/RenderFrame.h"
#include "Platform/Rendering/RichText.h"

namespace Platform {

class Sprite;
class Sprites;
class TextMesh;
struct UiDrawItem;

// World-space text, and the interface's screen-space text: lays out rich-text runs with the font's
// metrics (DejaVu Sans, DejaVu Sans Bold for bold runs), picks the atlas band nearest above the
// text's height on screen, and draws one call per atlas in use. Sprites inside the text go to the
// caller's sprites.
class GlTextRenderer {
public:
    // The atlas bands, in pixels from ascent to descent.
    static constexpr int Bands[] = {24, 48, 96};

    GlTextRenderer() = default;
    ~GlTextRenderer();
    GlTextRenderer(const GlTextRenderer&) = delete;
    GlTextRenderer& operator=(const GlTextRenderer&) = delete;

    // The shader and buffers, and the fonts looked up (a missing font is logged and its text
    // skipped, never fatal). False only when the shader does not build.
    bool Init(std::string* error);

    void Begin();
    // `viewportHeight` is the reference screen's height in window pixels.
    void Add(const TextMesh& text, const RenderFrame& frame, const Sprites& sprites, float viewportHeight,
             std::vector<SpriteInstance>& spritesOut);
    // An interface text (screen pixels, origin bottom-left) placed in its rectangle by its
    // alignment; `pixelScale` is window pixels per screen pixel, for the band. Draw it with a
    // projection of screen pixels.
    void AddScreen(const UiDrawItem& item, const Sprites& sprites, float pixelScale,
                   std::vector<SpriteInstance>& spritesOut);
    // Text with no tags, in plain colour, at the smallest band: what the warm-up draws.
    void AddPlain(const std::u32string& text, const Matrix4& toWorld, float lineHeight, const Color& color);
    // Returns the draw calls made.
    int Draw(const Matrix4& viewProjection);
    int GlyphCount() const { return glyphs; }
    bool HasFont() const { return regular.IsLoaded(); }

private:
    struct Vertex {
        float position[3];
        float uv[2];
        float color[4];
    };
    struct Batch {
        const GlFont::Band* band = nullptr;
        std::vector<Vertex> vertices;
    };
    // Runs broken into lines of glyphs and sprites, x along each line in band pixels.
    struct LaidOut {
        struct Item {
            const GlFont::Band* band = nullptr;
            const GlFont::Glyph* glyph = nullptr;
            const Sprite* sprite = nullptr;
            float x = 0;
            Color color;
            // What the line breaking measures.
            float advance = 0, kerning = 0;
            bool space = false;
        };
        std::vector<std::vector<Item>> lines{1};
        std::vector<float> widths = std::vector<float>(1, 0.0f);
        float spriteSize = 0;
    };
    // `wrapWidth` in band pixels: lines break between words to keep within it (TextWrap's rule);
    // zero keeps each line whole.
    LaidOut LayOut(const std::vector<RichTextRun>& runs, bool allBold, const std::string& spriteSheet,
                   const Color& textColor, const GlFont::Band& regularBand, const GlFont::Band& boldBand,
                   const Sprites& sprites, float wrapWidth = 0.0f);
    static LaidOut Wrap(const LaidOut& laid, float wrapWidth);
    // Glyphs of one laid-out line (and its sprites to `spritesOut`) from (x, baseline) in band pixels.
    void EmitLine(const std::vector<LaidOut::Item>& line, float x, float baseline, float spriteSize,
                  const GlFont::Band& regularBand, const Matrix4& toWorld, std::vector<SpriteInstance>& spritesOut);
    // The atlas band for text `pixels` tall on the window.
    static int BandFor(float pixels);
    // Glyphs from `band` laid along the baseline: `x` and `baseline` in band pixels, converted
    // by `toWorld` (which takes band pixels to world units).
    void Glyph(const GlFont::Band& band, const GlFont::Glyph& glyph, float x, float baseline, const Matrix4& toWorld,
               const Color& color);
    std::vector<Vertex>& VerticesFor(const GlFont::Band& band);

    GlFont regular, bold;
    std::vector<Batch> batches;
    unsigned program = 0, vertexArray = 0, vertexBuffer = 0;
    int viewProjectionLocation = -1, atlasLocation = -1;
    int glyphs = 0;
};

}  // namespace Platform
