#pragma once
#include <string>
#include <vector>

#include "Platform/Backends/Gl/ReferenceScreen.h"
#include "Platform/Math.h"
#include "Platform/Rendering/RenderFrame.h"
#include "Platform/Rendering/RenderStats.h"

namespace Platform {

class GlTextRenderer;
class Sprites;
struct UiFrame;

// Draws the interface over the scene: each UiFrame quad as a shape from a distance function
// (rounded corners, border and fill cut in the fragment shader, edges smooth at any scale), each
// text through the scene's text renderer in screen space. Items keep their order: a run of quads
// is one instanced call, a run of texts one call per atlas, then the sprites inside those texts.
// Needs a current OpenGL 3.3 core (or ES 3.0) context for its whole life.
class GlUiRenderer {
public:
    GlUiRenderer() = default;
    ~GlUiRenderer();
    GlUiRenderer(const GlUiRenderer&) = delete;
    GlUiRenderer& operator=(const GlUiRenderer&) = delete;

    bool Init(std::string* error);
    // One tiny shape, so that the driver builds the program now (see GlRenderer::WarmUp).
    void WarmUp();
    // Into the reference screen's viewport; `text` is the scene's text renderer (its batches are
    // reused, so call this after the scene is drawn).
    void Render(const UiFrame& frame, GlTextRenderer& text, const Sprites& sprites,
                const ReferenceScreen::Viewport& viewport, RenderStats& stats);

private:
    struct Quad {
        float rect[4];
        float color[4];
        float borderColor[4];
        float params[4];  // shape, corner radius, border width (screen px), unused
        float fill[4];    // method, amount, from the end, unused
    };
    void DrawQuads(const Matrix4& projection, float pixelScale, RenderStats& stats);
    void AddSpriteQuads(const std::vector<SpriteInstance>& sprites);

    unsigned program = 0, vertexArray = 0, cornerBuffer = 0, instanceBuffer = 0;
    int projectionLocation = -1, pixelScaleLocation = -1;
    std::vector<Quad> quads;
    std::vector<SpriteInstance> textSprites;
};

}  // namespace Platform
