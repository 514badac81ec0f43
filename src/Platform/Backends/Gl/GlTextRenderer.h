#pragma once
#include <string>
#include <vector>

#include "Platform/Backends/Gl/GlFont.h"
#include "Platform/Math.h"
#include "Platform/Rendering/RenderFrame.h"

namespace Platform {

class Sprites;
class TextMesh;

// World-space text: lays out TextMesh runs with the font's metrics (DejaVu Sans, DejaVu Sans
// Bold for bold runs), picks the atlas band nearest above the text's height on screen, and draws
// one call per atlas in use. Sprites inside the text go to the frame's sprites.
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
    // Glyphs from `band` laid along the baseline: `x` and `baseline` in band pixels, converted
    // by `toWorld` (which takes band pixels to world units).
    void Glyph(const GlFont::Band& band, const GlFont::Glyph& glyph, float x, float baseline, const Matrix4& toWorld, const Color& color);
    std::vector<Vertex>& VerticesFor(const GlFont::Band& band);

    GlFont regular, bold;
    std::vector<Batch> batches;
    unsigned program = 0, vertexArray = 0, vertexBuffer = 0;
    int viewProjectionLocation = -1, atlasLocation = -1;
    int glyphs = 0;
};

}  // namespace Platform
