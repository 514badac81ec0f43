#pragma once
#include <array>
#include <string>
#include <vector>

#include "Platform/Backends/Gl/GlTextRenderer.h"
#include "Platform/Backends/Gl/GlUiRenderer.h"
#include "Platform/Backends/Gl/ReferenceScreen.h"
#include "Platform/Rendering/Lighting.h"
#include "Platform/Rendering/Meshes.h"
#include "Platform/Rendering/RenderFrame.h"
#include "Platform/Rendering/RenderStats.h"

namespace Platform {

class Camera;
class RenderList;
struct UiFrame;

// Draws a world's render list through a camera into the letterboxed reference screen of the
// window: instanced meshes (one call per mesh and material, the opaque ones first), the blob
// shadows (one call), the see-through meshes, then lines and trails (one call),
// sprites (one call), particles (one call) and text (one call per atlas). Needs a current
// OpenGL 3.3 core (or ES 3.0) context for its whole life.
class GlRenderer {
public:
    GlRenderer() = default;
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // Shaders, the primitive meshes and the buffers. False, with the reason, when a shader fails.
    bool Init(std::string* error);
    // Draws a little of everything once (into whatever is bound; clear it afterwards), so that
    // the driver compiles every program and state it will need now rather than mid-game.
    void WarmUp();
    // Adds the frame's draw calls and counts to `stats` (which the caller has reset).
    void Render(const RenderList& list, const Camera& camera, const ReferenceScreen::Viewport& viewport, double time,
                RenderStats& stats);
    // The interface over whatever was drawn (see GlUiRenderer).
    void RenderInterface(const UiFrame& ui, const RenderList& list, const ReferenceScreen::Viewport& viewport,
                         RenderStats& stats);

private:
    struct MeshBuffers {
        unsigned vertexArray = 0, vertexBuffer = 0, indexBuffer = 0;
        int indexCount = 0;
    };
    struct MeshLocations {
        int viewProjection = -1, towardsLight = -1, lightColor = -1, ambientColor = -1, emission = -1, unlit = -1;
    };

    // Uploads the meshes registered since the last frame (the primitives at Init).
    void UploadMeshes();
    void Draw(const RenderFrame& frame, const Lighting& lighting, RenderStats& stats);
    void DrawMeshes(const RenderFrame& frame, const Lighting& lighting, RenderStats& stats);
    // Batches [from, to) of the frame; `first` is the first one's first instance in the upload,
    // moved past the last one's.
    void DrawMeshBatches(const RenderFrame& frame, const Lighting& lighting, size_t from, size_t to, size_t& first,
                         RenderStats& stats);
    void DrawShadows(const RenderFrame& frame, size_t first, RenderStats& stats);
    void DrawLines(const RenderFrame& frame, RenderStats& stats);
    void DrawSprites(const RenderFrame& frame, RenderStats& stats);
    void DrawParticles(const RenderFrame& frame, RenderStats& stats);

    unsigned meshProgram = 0, lineProgram = 0, spriteProgram = 0, particleProgram = 0, shadowProgram = 0;
    MeshLocations mesh;
    int lineViewProjection = -1, spriteViewProjection = -1;
    int particleViewProjection = -1, particleRight = -1, particleUp = -1;
    int shadowViewProjection = -1;
    std::vector<MeshBuffers> meshes;
    unsigned instanceBuffer = 0;  // the frame's mesh and shadow instances
    unsigned shadowArray = 0;
    unsigned lineArray = 0, lineBuffer = 0;
    unsigned quadBuffer = 0;  // the unit quad's corners, shared by sprites and particles
    unsigned spriteArray = 0, spriteInstances = 0;
    unsigned particleArray = 0, particleInstances = 0;
    GlTextRenderer text;
    GlUiRenderer interfaceRenderer;
    RenderFrame frame;
    std::vector<float> staging;
};

}  // namespace Platform
