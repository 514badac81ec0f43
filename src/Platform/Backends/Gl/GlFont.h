#pragma once
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Platform {

// A TrueType face (through stb_truetype) and its glyph atlases, one a size band, each baked once
// on first use into a one-channel GL texture. Needs a current GL context.
class GlFont {
public:
    // A glyph's quad in pixels of its band, relative to the pen on the baseline (y down), and its
    // place in the atlas.
    struct Glyph {
        float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
        float advance = 0;
    };
    struct Band {
        float pixelHeight = 0;                       // ascent to descent
        float ascent = 0, descent = 0, lineGap = 0;  // descent is negative
        float scale = 0;                             // font units to pixels
        unsigned texture = 0;
        int width = 0, height = 0;
        std::unordered_map<char32_t, Glyph> glyphs;

        float LineHeight() const { return ascent - descent + lineGap; }
        // The glyph, or '?' for a character the atlas lacks (null only if that is missing too).
        const Glyph* Find(char32_t code) const;
    };

    GlFont();
    ~GlFont();
    GlFont(const GlFont&) = delete;
    GlFont& operator=(const GlFont&) = delete;

    // False, with the reason, when the file does not read or is not a font.
    bool Load(const std::string& path, std::string* error);
    bool IsLoaded() const { return loaded; }
    const std::string& Path() const { return path; }

    // The band of `pixelHeight`, baked now if it is new; null when the font is not loaded or the
    // atlas could not be made.
    const Band* GetBand(int pixelHeight);
    // Extra advance between two characters, in the band's pixels.
    float Kerning(const Band& band, char32_t left, char32_t right) const;

    // The first of the usual font folders holding `fileName` (HEXHOLD_FONT_DIR first); empty when none.
    static std::string Locate(const std::string& fileName);

private:
    struct Face;
    std::unique_ptr<Face> face;
    std::vector<unsigned char> data;
    std::map<int, Band> bands;
    std::string path;
    bool loaded = false;
};

}  // namespace Platform
