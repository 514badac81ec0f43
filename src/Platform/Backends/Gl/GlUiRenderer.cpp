/*
 * Turns a UiFrame's items into OpenGL draws in screen pixels. Render walks the items once, gathers
 * neighbouring quads into the shared quads vector and has DrawQuads upload and empty it, while
 * neighbouring texts go through GlTextRenderer. Sprites found inside texts come back as instances,
 * are converted to quads and take the same DrawQuads path. Init has to succeed before WarmUp or
 * Render, since both use the program and the vertex array it makes. Render sets the viewport and
 * blending that its draws rely on.
 */
#include "Platform/Backends/Gl/GlUiRenderer.h"

#include <GL/glew.h>

#include <cmath>
#include <cstddef>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "Platform/Backends/Gl/GlRendererShaders.h"
#include "Platform/Backends/Gl/GlShader.h"
#include "Platform/Backends/Gl/GlTextRenderer.h"
#include "Platform/UI/UiFrame.h"

namespace Platform {

namespace {
// The corner runs from -0.5 to 0.5, and rect holds the bottom-left point and the size. So vLocal
// is the offset from the quad's centre in screen pixels, the unit the fragment shader measures
// corner radius and border in. The location numbers are repeated by hand in Init and must change
// together with it.
constexpr const char* UiVertex = R"(
layout(location = 0) in vec2 corner;
layout(location = 1) in vec4 rect;
layout(location = 2) in vec4 color;
layout(location = 3) in vec4 borderColor;
layout(location = 4) in vec4 params;
layout(location = 5) in vec4 fill;
uniform mat4 projection;
out vec2 vUv;
out vec4 vColor;
out float vShape;
out vec2 vLocal;
out vec2 vHalfSize;
out vec4 vBorderColor;
out vec4 vParams;
out vec4 vFill;
void main() {
    vUv = corner;
    vColor = color;
    vShape = params.x;
    vHalfSize = rect.zw * 0.5;
    vLocal = corner * rect.zw;
    vBorderColor = borderColor;
    vParams = params;
    vFill = fill;
    gl_Position = projection * vec4(rect.xy + (corner + 0.5) * rect.zw, 0.0, 1.0);
}
)";

// After the sprite shader's declarations and distance functions (see UiFragment()).
constexpr const char* UiFragmentMain = R"(
in vec2 vLocal;
in vec2 vHalfSize;
in vec4 vBorderColor;
in vec4 vParams;
in vec4 vFill;
uniform float pixelScale;

// How much of the fill is kept at this point: 1 kept, 0 cut.
float fillMask() {
    int method = int(vFill.x + 0.5);
    float amount = vFill.y;
    bool fromEnd = vFill.z > 0.5;
    float t;
    if (method == 0) return 1.0;
    if (method == 1) t = vUv.x + 0.5;
    else if (method == 2) t = vUv.y + 0.5;
    else {
        t = atan(vUv.x, vUv.y) / 6.2831853;  // clockwise from straight up
        if (t < 0.0) t += 1.0;
    }
    return fromEnd ? step(1.0 - amount, t) : step(t, amount);
}

void main() {
    int kind = int(vShape + 0.5);
    float d;           // screen pixels, negative inside
    float soft = 1.0;  // the soft disc's falloff
    float minHalf = min(vHalfSize.x, vHalfSize.y);
    if (kind == 0 || kind == 1) {
        float r = kind == 1 ? clamp(vParams.y, 0.0, minHalf) : 0.0;
        d = box(vLocal, vHalfSize - vec2(r)) - r;
    } else if (kind == 3) {
        soft = softDisc(vUv);
        d = -minHalf;
    } else {
        d = distanceTo(kind, vUv) * minHalf * 2.0;
    }
    float coverage = clamp(0.5 - d * pixelScale, 0.0, 1.0) * soft;
    vec4 c = vColor;
    float border = vParams.z;
    if (border > 0.0) c = mix(vBorderColor, vColor, clamp(0.5 - (d + border) * pixelScale, 0.0, 1.0));
    float alpha = c.a * coverage * fillMask();
    if (alpha <= 0.0) discard;
    fragColor = vec4(c.rgb, alpha);
}
)";

// The sprite shader's inputs and shape functions, so that the interface's shapes are the scene's.
std::string UiFragment() {
    // Everything before the sprite shader's main is kept, so that shader has to spell "void
    // main()" exactly this way and declare vUv, vColor, vShape and fragColor ahead of it.
    const std::string sprite = GlRendererShaders::SpriteFragment;
    return sprite.substr(0, sprite.find("void main()")) + UiFragmentMain;
}

void Put(float* out, const Color& c) {
    out[0] = c.r;
    out[1] = c.g;
    out[2] = c.b;
    out[3] = c.a;
}
}  // namespace

// Ids still zero are skipped, so an object whose Init never ran or failed makes no GL calls here.
GlUiRenderer::~GlUiRenderer() {
    if (program) glDeleteProgram(program);
    for (unsigned buffer : {cornerBuffer, instanceBuffer})
        if (buffer) glDeleteBuffers(1, &buffer);
    if (vertexArray) glDeleteVertexArrays(1, &vertexArray);
}

bool GlUiRenderer::Init(std::string* error) {
    program = GlShader::Build(UiVertex, UiFragment(), error);
    if (!program) return false;
    projectionLocation = glGetUniformLocation(program, "projection");
    pixelScaleLocation = glGetUniformLocation(program, "pixelScale");

    // Two triangles, six vertices, centred on zero; every quad reuses them.
    const float corners[] = {-0.5f, -0.5f, 0.5f, -0.5f, 0.5f, 0.5f, -0.5f, -0.5f, 0.5f, 0.5f, -0.5f, 0.5f};
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &cornerBuffer);
    glGenBuffers(1, &instanceBuffer);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, cornerBuffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    // The order here gives attribute locations 1 to 5 in UiVertex, each read as four floats.
    const size_t offsets[] = {offsetof(Quad, rect), offsetof(Quad, color), offsetof(Quad, borderColor),
                              offsetof(Quad, params), offsetof(Quad, fill)};
    for (GLuint i = 0; i < 5; ++i) {
        glEnableVertexAttribArray(i + 1);
        glVertexAttribPointer(i + 1, 4, GL_FLOAT, GL_FALSE, sizeof(Quad), reinterpret_cast<void*>(offsets[i]));
        // A divisor of 1 moves the attribute on once per quad rather than once per vertex, so all
        // six corners see the same Quad. The vertex array records these pointers with their
        // buffer, so DrawQuads only has to refill that buffer.
        glVertexAttribDivisor(i + 1, 1);
    }
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    return true;
}

void GlUiRenderer::WarmUp() {
    // The colour stays zero, so each fragment ends with alpha 0 and is discarded: the program runs
    // but paints nothing. The counts go to a throwaway RenderStats.
    Quad speck{};
    speck.rect[2] = speck.rect[3] = 1e-3f;
    speck.params[0] = float(static_cast<int>(SpriteShape::RoundedSquare));
    speck.fill[1] = 1.0f;
    quads.assign(1, speck);
    RenderStats ignored;
    DrawQuads(Matrix4(1.0f), 1.0f, ignored);
}

// Empties quads after drawing, so the next run starts clean; an empty list makes no call and
// counts none.
void GlUiRenderer::DrawQuads(const Matrix4& projection, float pixelScale, RenderStats& stats) {
    if (quads.empty()) return;
    glUseProgram(program);
    glUniformMatrix4fv(projectionLocation, 1, GL_FALSE, glm::value_ptr(projection));
    glUniform1f(pixelScaleLocation, pixelScale);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(quads.size() * sizeof(Quad)), quads.data(), GL_STREAM_DRAW);
    glDrawArraysInstanced(GL_TRIANGLES, 0, 6, GLsizei(quads.size()));
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glUseProgram(0);
    ++stats.drawCalls;
    stats.interfaceQuads += int(quads.size());
    quads.clear();
}

void GlUiRenderer::AddSpriteQuads(const std::vector<SpriteInstance>& sprites) {
    // A text's sprite is the unit quad scaled and moved into screen pixels.
    for (const SpriteInstance& s : sprites) {
        // Matrices are indexed column first, so the diagonal holds the scale and column 3 the
        // position. This holds only for an unrotated sprite; abs keeps a mirrored one's size
        // positive. A scale of 20 centred at x = 100 gives a rect from x = 90, 20 wide.
        const float w = std::abs(s.model[0][0]), h = std::abs(s.model[1][1]);
        Quad q{};
        q.rect[0] = s.model[3][0] - w * 0.5f;
        q.rect[1] = s.model[3][1] - h * 0.5f;
        q.rect[2] = w;
        q.rect[3] = h;
        Put(q.color, s.color);
        q.params[0] = float(static_cast<int>(s.shape));
        q.fill[1] = 1.0f;
        quads.push_back(q);
    }
}

void GlUiRenderer::Render(const UiFrame& frame, GlTextRenderer& text, const Sprites& sprites,
                          const ReferenceScreen::Viewport& viewport, RenderStats& stats) {
    // Also keeps the pixelScale division below away from a zero screen height.
    if (frame.items.empty() || viewport.width <= 0.0f || viewport.height <= 0.0f || frame.screenHeight <= 0) return;
    glViewport(GLint(std::lround(viewport.x)), GLint(std::lround(viewport.y)), GLsizei(std::lround(viewport.width)),
               GLsizei(std::lround(viewport.height)));
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own source factor so that an opaque target stays opaque: drawing alpha 0.5
    // over 1 gives 0.5 + 0.5 = 1, where GL_SRC_ALPHA would give 0.25 + 0.5 = 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);

    const Matrix4 projection = glm::ortho(0.0f, float(frame.screenWidth), 0.0f, float(frame.screenHeight), -1.0f, 1.0f);
    // Edges fade over one window pixel: at a scale of 0.5, coverage falls from 1 to 0 between d =
    // -1 and d = 1 screen pixels.
    const float pixelScale = viewport.height / float(frame.screenHeight);  // window pixels per screen pixel
    quads.clear();
    size_t i = 0;
    // Both inner loops advance i to the first item of another kind. With depth testing off, later
    // draws cover earlier ones, so each run must be drawn before the next is gathered.
    while (i < frame.items.size()) {
        if (frame.items[i].kind == UiDrawItem::Kind::Quad) {
            for (; i < frame.items.size() && frame.items[i].kind == UiDrawItem::Kind::Quad; ++i) {
                const UiDrawItem& item = frame.items[i];
                Quad q{};
                q.rect[0] = item.screenRect.x;
                q.rect[1] = item.screenRect.y;
                q.rect[2] = item.screenRect.width;
                q.rect[3] = item.screenRect.height;
                Put(q.color, item.color);
                Put(q.borderColor, item.borderColor);
                q.params[0] = float(static_cast<int>(item.shape));
                q.params[1] = item.cornerRadius;
                q.params[2] = item.borderWidth;
                // The enumerator values must match the numbers fillMask tests: 0 keeps the whole
                // quad, 1 cuts along x, 2 along y, anything else by angle. An amount of 0.25 from
                // the end keeps t from 0.75 up.
                q.fill[0] = float(static_cast<int>(item.fillMethod));
                q.fill[1] = item.fillAmount;
                q.fill[2] = item.fillFromEnd ? 1.0f : 0.0f;
                quads.push_back(q);
            }
            DrawQuads(projection, pixelScale, stats);
            continue;
        }
        text.Begin();
        textSprites.clear();
        for (; i < frame.items.size() && frame.items[i].kind == UiDrawItem::Kind::Text; ++i) {
            text.AddScreen(frame.items[i], sprites, pixelScale, textSprites);
            ++stats.interfaceTexts;
        }
        const int calls = text.Draw(projection);
        stats.textDrawCalls += calls;
        stats.drawCalls += calls;
        stats.glyphs += text.GlyphCount();
        stats.sprites += int(textSprites.size());
        // These sprites land over all the glyphs of their run, and DrawQuads counts them among the
        // interface quads as well.
        AddSpriteQuads(textSprites);
        DrawQuads(projection, pixelScale, stats);
    }
    // Depth writes must be back on before the next frame, because glClear leaves the depth buffer
    // alone while the mask is off. Depth testing and face culling stay disabled on return.
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
}

}  // namespace Platform
