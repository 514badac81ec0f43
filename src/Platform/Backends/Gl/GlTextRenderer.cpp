/*
 * Turns rich text, standing in the world or laid over the screen, into textured triangles and
 * draws them with one call per font atlas. A text is laid out in the pixels of a font band (the
 * glyphs at one pixel size), then a matrix scales those pixels to the world or the screen. Glyphs
 * gather in batches shared by the Add methods until Draw uploads them; sprites inside a text go to
 * the caller's list instead. Init comes first, then Begin, the Add calls and Draw for each round
 * of texts.
 */
#include "Platform/Backends/Gl/GlTextRenderer.h"

#include <GL/glew.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "Platform/Backends/Gl/GlRendererShaders.h"
#include "Platform/Backends/Gl/GlShader.h"
#include "Platform/Log.h"
#include "Platform/Rendering/Sprites.h"
#include "Platform/Rendering/TextMesh.h"
#include "Platform/Transform.h"
#include "Platform/UI/TextWrap.h"
#include "Platform/UI/UiFrame.h"

namespace Platform {

namespace {
constexpr const char* RegularFace = "DejaVuSans.ttf";
constexpr const char* BoldFace = "DejaVuSans-Bold.ttf";

bool LoadFace(GlFont& font, const char* fileName) {
    const std::string path = GlFont::Locate(fileName);
    std::string error;
    if (path.empty()) {
        Log::Error(std::string("Text: no font file ") + fileName +
                   " (Debian's fonts-dejavu-core installs it); texts are not drawn");
        return false;
    }
    if (!font.Load(path, &error)) {
        Log::Error("Text: " + error + "; texts are not drawn");
        return false;
    }
    return true;
}
}  // namespace

// The context that made these GL names must still be current here.
GlTextRenderer::~GlTextRenderer() {
    if (program) glDeleteProgram(program);
    if (vertexBuffer) glDeleteBuffers(1, &vertexBuffer);
    if (vertexArray) glDeleteVertexArrays(1, &vertexArray);
}

bool GlTextRenderer::Init(std::string* error) {
    program = GlShader::Build(GlRendererShaders::TextVertex, GlRendererShaders::TextFragment, error);
    if (!program) return false;
    viewProjectionLocation = glGetUniformLocation(program, "viewProjection");
    atlasLocation = glGetUniformLocation(program, "atlas");

    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &vertexBuffer);
    // The vertex array records the buffer bound at each glVertexAttribPointer call, so the buffer
    // must be bound before them and can be unbound afterwards. Locations 0, 1 and 2 have to match
    // the layout in TextVertex.
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, color)));
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);

    // A missing font does not fail Init: without the regular face, Add and AddScreen return at
    // once, and without the bold one they use the regular band in its place. Bold is not tried
    // when regular fails, as it would never be used alone.
    if (LoadFace(regular, RegularFace)) LoadFace(bold, BoldFace);
    return true;
}

// The batches stay, with their vertex capacity, so that later rounds reuse them; Draw skips those
// left empty.
void GlTextRenderer::Begin() {
    for (Batch& batch : batches) batch.vertices.clear();
    glyphs = 0;
}

// A batch is known by its band's address, so a band must not move while a batch refers to it. The
// returned reference lasts only until another batch is added, which may reallocate the list; Glyph
// uses it straight away.
std::vector<GlTextRenderer::Vertex>& GlTextRenderer::VerticesFor(const GlFont::Band& band) {
    for (Batch& batch : batches)
        if (batch.band == &band) return batch.vertices;
    batches.push_back({&band, {}});
    return batches.back().vertices;
}

// Adds one glyph as two triangles in its band's batch. With the baseline at 20, a glyph from y0 =
// -12 to y1 = 3 spans 32 down to 17 in the text's plane. The w of the corners is dropped, so
// toWorld must be affine, without a projection.
void GlTextRenderer::Glyph(const GlFont::Band& band, const GlFont::Glyph& glyph, float x, float baseline,
                           const Matrix4& toWorld, const Color& color) {
    if (glyph.x1 <= glyph.x0 || glyph.y1 <= glyph.y0) return;  // a space
    // Band pixels have y down from the baseline; the text's plane has y up.
    const Vector4 corners[4] = {toWorld * Vector4(x + glyph.x0, baseline - glyph.y0, 0, 1),
                                toWorld * Vector4(x + glyph.x1, baseline - glyph.y0, 0, 1),
                                toWorld * Vector4(x + glyph.x1, baseline - glyph.y1, 0, 1),
                                toWorld * Vector4(x + glyph.x0, baseline - glyph.y1, 0, 1)};
    const float uvs[4][2] = {{glyph.u0, glyph.v0}, {glyph.u1, glyph.v0}, {glyph.u1, glyph.v1}, {glyph.u0, glyph.v1}};
    std::vector<Vertex>& out = VerticesFor(band);
    // Corners run top left, top right, bottom right, bottom left; the two triangles share the
    // diagonal from 0 to 2.
    for (int corner : {0, 1, 2, 0, 2, 3}) {
        const Vector4& p = corners[corner];
        out.push_back({{p.x, p.y, p.z}, {uvs[corner][0], uvs[corner][1]}, {color.r, color.g, color.b, color.a}});
    }
    ++glyphs;
}

// Takes the first band that is large enough, so Bands has to ascend for it to be the closest. Were
// they 16, 32 and 64, a height of 20 would give 32, and 100 would give 64, the last, which is then
// magnified.
int GlTextRenderer::BandFor(float pixels) {
    for (int band : Bands)
        if (float(band) >= pixels) return band;
    return Bands[std::size(Bands) - 1];
}

// Places items from left to right in band pixels, keeping a running width per line. It writes to
// lines.back() and widths.back() from the start, so a new LaidOut must already hold one empty line
// of width zero.
GlTextRenderer::LaidOut GlTextRenderer::LayOut(const std::vector<RichTextRun>& runs, bool allBold,
                                               const std::string& spriteSheet, const Color& textColor,
                                               const GlFont::Band& regularBand, const GlFont::Band& boldBand,
                                               const Sprites& sprites, float wrapWidth) {
    LaidOut out;
    // The descent is negative below the baseline: with ascent 30 and descent -10 a sprite is 32
    // high and advances 35.2.
    out.spriteSize = (regularBand.ascent - regularBand.descent) * 0.8f;
    char32_t previous = 0;
    for (const RichTextRun& run : runs) {
        // A run's own colour still takes the text's alpha, so fading the text fades its coloured
        // runs too.
        const Color color =
            run.hasColor ? Color(run.color.r, run.color.g, run.color.b, run.color.a * textColor.a) : textColor;
        if (run.kind == RichTextRun::Kind::Sprite) {
            const Sprite& sprite = run.spriteName.empty() ? sprites.ResolveTextSprite(spriteSheet, run.spriteIndex)
                                                          : sprites.Resolve(run.spriteName);
            const float advance = out.spriteSize * 1.1f;
            out.lines.back().push_back({nullptr, nullptr, &sprite, out.widths.back(), color, advance, 0.0f, false});
            out.widths.back() += advance;
            // No kerning reaches across a sprite or a line break; it does carry over from one run
            // to the next.
            previous = 0;
            continue;
        }
        const GlFont::Band* band = (allBold || run.bold) ? &boldBand : &regularBand;
        // Chosen by the band's address rather than the bold flag: when the regular band stands in
        // for a missing bold one, the kerning must come from the regular font as well.
        const GlFont& font = band == &regularBand ? regular : bold;
        for (char32_t code : DecodeUtf8(run.text)) {
            if (code == U'\n') {
                out.lines.emplace_back();
                out.widths.push_back(0.0f);
                previous = 0;
                continue;
            }
            if (code == U'\r') continue;
            const GlFont::Glyph* glyph = band->Find(code);
            // A character without a glyph takes no room and leaves `previous` alone, so its
            // neighbours are kerned as if adjacent.
            if (glyph == nullptr) continue;
            const float kerning = previous != 0 ? font.Kerning(*band, previous, code) : 0.0f;
            // Kerning is added before the position is taken: at width 20, a kerning of -1 and an
            // advance of 10 put the glyph at 19 and leave the width at 29.
            out.widths.back() += kerning;
            out.lines.back().push_back({band, glyph, nullptr, out.widths.back(), color, glyph->advance, kerning,
                                        TextWrap::IsBreakingSpace(code)});
            out.widths.back() += glyph->advance;
            previous = code;
        }
    }
    return wrapWidth > 0.0f ? Wrap(out, wrapWidth) : out;
}

// Breaks each laid-out line separately, so the text's own newlines survive, and moves the items of
// a wrapped line back to start at zero: if the third item, at x = 21, opens a new line, 21 is
// taken off it and those after it.
GlTextRenderer::LaidOut GlTextRenderer::Wrap(const LaidOut& laid, float wrapWidth) {
    LaidOut out;
    // Drops the empty line a new LaidOut starts with, which would otherwise show as a blank first
    // line.
    out.lines.clear();
    out.widths.clear();
    out.spriteSize = laid.spriteSize;
    std::vector<TextWrap::Piece> pieces;
    for (const std::vector<LaidOut::Item>& line : laid.lines) {
        pieces.clear();
        // One piece per item in the same order, so the ranges that Break returns index the line's
        // items directly.
        for (const LaidOut::Item& item : line) pieces.push_back({item.kerning, item.advance, item.space});
        // An empty range may begin at the line's end, where there is no item to read a start from;
        // it then counts as zero.
        for (const TextWrap::Line& wrapped : TextWrap::Break(pieces, wrapWidth)) {
            // Each line starts at its first piece, without the kerning it had towards the one before.
            const float start = wrapped.begin < line.size() ? line[wrapped.begin].x : 0.0f;
            std::vector<LaidOut::Item>& items = out.lines.emplace_back(line.begin() + std::ptrdiff_t(wrapped.begin),
                                                                       line.begin() + std::ptrdiff_t(wrapped.end));
            for (LaidOut::Item& item : items) item.x -= start;
            out.widths.push_back(wrapped.width);
        }
    }
    return out;
}

void GlTextRenderer::EmitLine(const std::vector<LaidOut::Item>& line, float x, float baseline, float spriteSize,
                              const GlFont::Band& regularBand, const Matrix4& toWorld,
                              std::vector<SpriteInstance>& spritesOut) {
    for (const LaidOut::Item& item : line) {
        if (item.glyph != nullptr) {
            Glyph(*item.band, *item.glyph, x + item.x, baseline, toWorld, item.color);
            continue;
        }
        // 0.55 of the size is half the 1.1 advance given in LayOut, which centres the sprite in
        // its space. Vertically it sits midway between ascent and descent: 10 above the baseline
        // for 30 and -10.
        const Vector3 centre(x + item.x + spriteSize * 0.55f,
                             baseline + (regularBand.ascent + regularBand.descent) * 0.5f, 0.0f);
        const Matrix4 model = glm::scale(glm::translate(toWorld, centre), Vector3(spriteSize, spriteSize, 1.0f));
        // A sprite keeps its own colour and takes just the alpha of the text.
        const Color tint = item.sprite->color;
        spritesOut.push_back({model, Color(tint.r, tint.g, tint.b, tint.a * item.color.a), item.sprite->shape});
    }
}

void GlTextRenderer::Add(const TextMesh& text, const RenderFrame& frame, const Sprites& sprites, float viewportHeight,
                         std::vector<SpriteInstance>& spritesOut) {
    if (!regular.IsLoaded() || text.text.empty() || text.fontSize <= 0.0f) return;
    const Transform* t = text.transform();
    const Matrix4 placement =
        text.billboard ? frame.BillboardMatrix(t->position(), t->lossyScale()) : t->localToWorldMatrix();
    const float lineHeight = text.LineHeight();

    // The band: the line's height on screen, rounded up to the next band.
    const Vector4 base = frame.viewProjection * placement * Vector4(0, 0, 0, 1);
    // Clip space is 2 high, hence the half: a line spanning 0.1 of it in a viewport of 1080 pixels
    // is 54 pixels high. If the line's top lies behind the camera there is nothing to divide by,
    // and the huge value selects the last band.
    const Vector4 top = frame.viewProjection * placement * Vector4(0, lineHeight, 0, 1);
    if (base.w <= 1e-4f) return;  // behind the camera
    const float onScreen = top.w > 1e-4f ? std::abs(top.y / top.w - base.y / base.w) * 0.5f * viewportHeight : 1e9f;
    const int bandPixels = BandFor(onScreen);
    const GlFont::Band* regularBand = regular.GetBand(bandPixels);
    if (regularBand == nullptr) return;
    const GlFont::Band* boldBand = bold.IsLoaded() ? bold.GetBand(bandPixels) : nullptr;
    if (boldBand == nullptr) boldBand = regularBand;
    const float linePixels = regularBand->LineHeight();
    // Makes a line lineHeight units high whichever band was chosen, so a change of band alters the
    // sharpness and not the size. A height of 0.5 over 40 band pixels gives 0.0125 a pixel.
    const Matrix4 toWorld = glm::scale(placement, Vector3(lineHeight / linePixels, lineHeight / linePixels, 1.0f));
    const LaidOut laid = LayOut(text.Runs(), text.bold, text.spriteSheet, text.color, *regularBand, *boldBand, sprites);

    // The block is centred on the object vertically; each line is placed by the alignment.
    const float blockTop = float(laid.lines.size()) * linePixels * 0.5f;
    // Two lines of 40 pixels with an ascent of 30 have their block top at 40 and their baselines
    // at 10 and -30.
    for (size_t i = 0; i < laid.lines.size(); ++i) {
        const float w = laid.widths[i];
        const float offset = text.alignment == TextAlignment::Left     ? 0.0f
                             : text.alignment == TextAlignment::Center ? -w * 0.5f
                                                                       : -w;
        const float baseline = blockTop - regularBand->ascent - float(i) * linePixels;
        EmitLine(laid.lines[i], offset, baseline, laid.spriteSize, *regularBand, toWorld, spritesOut);
    }
}

void GlTextRenderer::AddScreen(const UiDrawItem& item, const Sprites& sprites, float pixelScale,
                               std::vector<SpriteInstance>& spritesOut) {
    if (!regular.IsLoaded() || item.runs.empty() || item.fontSize <= 0.0f) return;
    // pixelScale affects just the choice of band; the geometry stays in the units of screenRect.
    const int bandPixels = BandFor(item.fontSize * pixelScale);
    const GlFont::Band* regularBand = regular.GetBand(bandPixels);
    if (regularBand == nullptr) return;
    const GlFont::Band* boldBand = bold.IsLoaded() ? bold.GetBand(bandPixels) : nullptr;
    if (boldBand == nullptr) boldBand = regularBand;
    // The font size is the glyphs' height from ascent to descent; lines are lineSpacing of it apart.
    const float glyphHeight = regularBand->ascent - regularBand->descent;
    const float k = item.fontSize / glyphHeight;  // screen pixels per band pixel
    const bool wraps = item.horizontalOverflow == HorizontalWrapMode::Wrap;
    // The wrap width is in band pixels, like the layout: 200 wide at k = 0.5 is 400. The small
    // minimum keeps a rectangle of zero width wrapping, since LayOut takes zero to mean no
    // wrapping.
    const float wrapWidth = wraps ? std::max(item.screenRect.width / k, 1e-3f) : 0.0f;
    const LaidOut laid =
        LayOut(item.runs, item.bold, item.spriteSheet, item.color, *regularBand, *boldBand, sprites, wrapWidth);
    const Matrix4 toScreen = glm::scale(
        glm::translate(Matrix4(1.0f), Vector3(item.screenRect.x, item.screenRect.y, 0.0f)), Vector3(k, k, 1.0f));
    const float width = item.screenRect.width / k, height = item.screenRect.height / k;
    const float lineStep = glyphHeight * item.lineSpacing;
    // The last line adds its glyph height and no spacing: three lines of height 40 at spacing 1.25
    // make 2 × 50 + 40 = 140.
    const float blockHeight = float(laid.lines.size() - 1) * lineStep + glyphHeight;
    const float across = AnchorX(item.alignment), up = AnchorY(item.alignment);
    // Measured up from the rectangle's bottom. In a height of 200 with `up` at 0.5, that block of
    // 140 has its top at 170. A block taller than the rectangle makes the difference negative and
    // spills over: downwards at 1, upwards at 0.
    const float blockTop = blockHeight + (height - blockHeight) * up;
    for (size_t i = 0; i < laid.lines.size(); ++i) {
        const float x = (width - laid.widths[i]) * across;
        const float baseline = blockTop - regularBand->ascent - float(i) * lineStep;
        EmitLine(laid.lines[i], x, baseline, laid.spriteSize, *regularBand, toScreen, spritesOut);
    }
}

// A single line in the first band, whatever its size on screen, starting at the placement's origin
// with its baseline at y = 0. It has no kerning, wrapping or sprites, and characters without a
// glyph are skipped.
void GlTextRenderer::AddPlain(const std::u32string& text, const Matrix4& placement, float lineHeight,
                              const Color& color) {
    const GlFont::Band* band = regular.GetBand(Bands[0]);
    if (band == nullptr) return;
    const Matrix4 toWorld =
        glm::scale(placement, Vector3(lineHeight / band->LineHeight(), lineHeight / band->LineHeight(), 1.0f));
    float x = 0.0f;
    for (char32_t code : text)
        if (const GlFont::Glyph* glyph = band->Find(code)) {
            Glyph(*band, *glyph, x, 0.0f, toWorld, color);
            x += glyph->advance;
        }
}

// Returns the number of draw calls. GL state is set up at the first batch that has vertices, so a
// round without text touches none. Blending and depth are left as the caller set them, and the
// vertices stay until Begin.
int GlTextRenderer::Draw(const Matrix4& viewProjection) {
    int calls = 0;
    for (const Batch& batch : batches) {
        if (batch.vertices.empty()) continue;
        if (calls == 0) {
            glUseProgram(program);
            glUniformMatrix4fv(viewProjectionLocation, 1, GL_FALSE, glm::value_ptr(viewProjection));
            glUniform1i(atlasLocation, 0);
            glActiveTexture(GL_TEXTURE0);
            glBindVertexArray(vertexArray);
            // The vertex array does not restore the GL_ARRAY_BUFFER binding, which glBufferData
            // needs.
            glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
        }
        // Giving the buffer new storage for each batch leaves the data of the draw before it
        // intact, though they share one buffer.
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(batch.vertices.size() * sizeof(Vertex)), batch.vertices.data(),
                     GL_STREAM_DRAW);
        glBindTexture(GL_TEXTURE_2D, batch.band->texture);
        glDrawArrays(GL_TRIANGLES, 0, GLsizei(batch.vertices.size()));
        ++calls;
    }
    if (calls > 0) {
        glBindTexture(GL_TEXTURE_2D, 0);
        glBindVertexArray(0);
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        glUseProgram(0);
    }
    return calls;
}

}  // namespace Platform
