/*
 * Reads a TrueType file into memory and bakes its glyphs into one atlas texture for each pixel
 * height asked for. Load has to succeed first, and the file's bytes are kept because the
 * stb_truetype face points into them instead of copying them. GetBand then packs the characters,
 * records each glyph's quad and texture coordinates and uploads the pixels, and Find and Kerning
 * work from the band it returns.
 */
#include "Platform/Backends/Gl/GlFont.h"

#include <GL/glew.h>
#include <stb/stb_rect_pack.h>
#include <stb/stb_truetype.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "Platform/Log.h"

namespace Platform {

// Wraps the stb_truetype type so that the header needs no stb include.
struct GlFont::Face {
    stbtt_fontinfo info{};
};

namespace {
// The characters the game's texts use: Latin-1 and a few signs (dashes, quotes, bullet,
// ellipsis, arrows, stars, ticks and crosses, infinity, the euro).
constexpr int Extras[] = {0x2013, 0x2014, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2026, 0x20AC, 0x2190, 0x2191,
                          0x2192, 0x2193, 0x221E, 0x2605, 0x2606, 0x2713, 0x2714, 0x2715, 0x2716, 0x2717};
constexpr int MaxAtlasSide = 4096;
}  // namespace

// Defined here, where Face is complete, because unique_ptr needs the whole type to destroy it.
GlFont::GlFont() = default;

GlFont::~GlFont() {
    for (auto& [height, band] : bands)
        if (band.texture) glDeleteTextures(1, &band.texture);
}

const GlFont::Glyph* GlFont::Band::Find(char32_t code) const {
    auto it = glyphs.find(code);
    if (it != glyphs.end()) return &it->second;
    it = glyphs.find(U'?');
    return it == glyphs.end() ? nullptr : &it->second;
}

std::string GlFont::Locate(const std::string& fileName) {
    std::vector<std::string> folders;
    // Pushed first, so a font in the custom folder wins over one of the same name in the system
    // folders.
    if (const char* custom = std::getenv("HEXHOLD_FONT_DIR")) folders.push_back(custom);
    folders.insert(folders.end(), {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/dejavu",
                                   "/usr/share/fonts/TTF", "/usr/local/share/fonts", "/usr/share/fonts/truetype"});
    for (const std::string& folder : folders) {
        const std::string candidate = folder + "/" + fileName;
        if (std::ifstream(candidate, std::ios::binary).good()) return candidate;
    }
    return {};
}

bool GlFont::Load(const std::string& fontPath, std::string* error) {
    std::ifstream in(fontPath, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot read '" + fontPath + "'";
        return false;
    }
    data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    face = std::make_unique<Face>();
    const int offset = stbtt_GetFontOffsetForIndex(data.data(), 0);
    if (data.empty() || offset < 0 || !stbtt_InitFont(&face->info, data.data(), offset)) {
        if (error) *error = "'" + fontPath + "' is not a TrueType font";
        data.clear();
        face.reset();
        return false;
    }
    path = fontPath;
    loaded = true;
    return true;
}

const GlFont::Band* GlFont::GetBand(int pixelHeight) {
    if (!loaded || pixelHeight <= 0) return nullptr;
    if (auto it = bands.find(pixelHeight); it != bands.end()) return it->second.texture ? &it->second : nullptr;
    // std::map leaves its entries in place, so band pointers handed out earlier stay valid when
    // another height is added.
    Band& band = bands[pixelHeight];  // a failed bake stays, textureless, so it is not retried each frame
    band.pixelHeight = float(pixelHeight);

    // 95 characters from 32 to 126 and 96 from 160 to 255; the control codes between them are left
    // out.
    std::vector<stbtt_packedchar> latin(95), latin1(96), extras(std::size(Extras));
    std::vector<int> extraCodes(std::begin(Extras), std::end(Extras));
    stbtt_pack_range ranges[3] = {};
    ranges[0] = {float(pixelHeight), 32, nullptr, int(latin.size()), latin.data(), 0, 0};
    ranges[1] = {float(pixelHeight), 160, nullptr, int(latin1.size()), latin1.data(), 0, 0};
    // The list of codes replaces the first-code field here, since these characters are not
    // consecutive.
    ranges[2] = {float(pixelHeight), 0, extraCodes.data(), int(extras.size()), extras.data(), 0, 0};
    // Small bands are oversampled so glyphs stay sharp at fractional positions.
    const unsigned oversample = pixelHeight <= 32 ? 2 : 1;

    std::vector<unsigned char> pixels;
    int width = 256, height = 256;
    bool packed = false;
    while (!packed && width <= MaxAtlasSide && height <= MaxAtlasSide) {
        // Starts each attempt from an empty image, so nothing is left over from a smaller size
        // that did not fit.
        pixels.assign(size_t(width) * size_t(height), 0);
        stbtt_pack_context context;
        // The padding of one pixel keeps linear filtering from picking up a neighbouring glyph's
        // edge.
        if (!stbtt_PackBegin(&context, pixels.data(), width, height, 0, 1, nullptr)) break;
        stbtt_PackSetOversampling(&context, oversample, oversample);
        packed = stbtt_PackFontRanges(&context, data.data(), 0, ranges, 3) != 0;
        stbtt_PackEnd(&context);
        // Doubles the shorter side, or the width when both are equal: 256x256, 512x256, 512x512,
        // 1024x512 and so on. After 4096x4096 fails, the width becomes 8192 and the loop ends.
        if (!packed) (width <= height ? width : height) *= 2;
    }
    if (!packed) {
        Log::Error("Text: the glyphs of '" + path + "' at " + std::to_string(pixelHeight) + " px do not fit an atlas");
        return nullptr;
    }

    // Chosen so that ascent minus descent fills the height. With an ascent of 1900 and a descent
    // of -500 font units, a height of 24 gives a scale of 0.01, an ascent of 19 and a descent of
    // -5.
    band.scale = stbtt_ScaleForPixelHeight(&face->info, float(pixelHeight));
    int ascent = 0, descent = 0, lineGap = 0;
    stbtt_GetFontVMetrics(&face->info, &ascent, &descent, &lineGap);
    band.ascent = float(ascent) * band.scale;
    band.descent = float(descent) * band.scale;
    band.lineGap = float(lineGap) * band.scale;
    band.width = width;
    band.height = height;
    const auto keep = [&](char32_t code, const stbtt_packedchar& c) {
        if (stbtt_FindGlyphIndex(&face->info, int(code)) == 0) return;  // not in the font: shown as '?'
        // The offsets are in band pixels even when the glyph was oversampled, while x0 to y1 are
        // atlas pixels and are divided down to 0 to 1: pixel 128 of a 512 wide atlas becomes 0.25.
        band.glyphs[code] = {c.xoff,
                             c.yoff,
                             c.xoff2,
                             c.yoff2,
                             float(c.x0) / float(width),
                             float(c.y0) / float(height),
                             float(c.x1) / float(width),
                             float(c.y1) / float(height),
                             c.xadvance};
    };
    for (size_t i = 0; i < latin.size(); ++i) keep(char32_t(32 + i), latin[i]);
    for (size_t i = 0; i < latin1.size(); ++i) keep(char32_t(160 + i), latin1[i]);
    for (size_t i = 0; i < extras.size(); ++i) keep(char32_t(Extras[i]), extras[i]);

    glGenTextures(1, &band.texture);
    glBindTexture(GL_TEXTURE_2D, band.texture);
    // The rows are single bytes with no padding between them. The setting belongs to the GL
    // context and stays in force after this call.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, pixels.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);
    return &band;
}

float GlFont::Kerning(const Band& band, char32_t left, char32_t right) const {
    if (!loaded) return 0.0f;
    // stb_truetype gives the kerning in font units, so the band's scale turns it into pixels; a
    // negative result moves the pair closer together.
    return float(stbtt_GetCodepointKernAdvance(&face->info, int(left), int(right))) * band.scale;
}

}  // namespace Platform
