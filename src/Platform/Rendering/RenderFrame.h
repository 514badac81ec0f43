#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Platform/Math.h"
#include "Platform/Rendering/LineMesh.h"
#include "Platform/Rendering/Material.h"
#include "Platform/Rendering/Meshes.h"
#include "Platform/Rendering/Sprites.h"

namespace Platform {

class Camera;
class RenderList;
class ScreenBackground;

struct MeshInstance {
    Matrix4 model{1.0f};
    Color color = Color::White();  // the material's colour times the renderer's tint
};

// Every listed mesh renderer of one mesh and one material: drawn as one instanced call. Renderers
// whose tint is see-through (a fade) get a batch of their own, blended like a transparent material.
struct MeshBatch {
    PrimitiveMesh mesh = PrimitiveMesh::Box;
    std::string materialName;
    Material material;
    bool blended = false;  // drawn over the opaque scene with alpha, without writing depth
    bool ground = false;   // see MeshRenderer::ground
    std::vector<MeshInstance> instances;
};

struct SpriteInstance {
    Matrix4 model{1.0f};  // the unit quad (x–y plane, facing −z) to world
    Color color = Color::White();
    SpriteShape shape = SpriteShape::Square;
};

struct ParticleInstance {
    Vector3 position{0.0f};
    float size = 0.0f;
    Color color = Color::White();
};

// One frame of a world as seen by a camera, worked out on the CPU and independent of any
// graphics interface: mesh batches, blob shadows, the triangles of every line and trail, sprites and particles.
// The backend uploads and draws it (and lays out text itself, since that needs the font).
class RenderFrame {
public:
    // Storage is kept between frames, so building every frame allocates little.
    void Build(const RenderList& list, const Camera& camera, double time);

    Matrix4 viewProjection{1.0f};
    Vector3 cameraPosition{0.0f};
    Quaternion cameraRotation{1.0f, 0.0f, 0.0f, 0.0f};

    // Opaque batches first, in the order their first renderer is listed, then blended ones. The
    // ground's batches come last of the opaque ones, their instances from the nearest to the camera
    // to the farthest (the listing order among equals): drawn after what stands on it and front to
    // back, the ground's hidden pixels fail the depth test before they are shaded.
    std::vector<MeshBatch> meshBatches;
    int opaqueBatchCount = 0;
    int meshInstanceCount = 0;
    // Every blob shadow: the unit quad's pose (see BlobShadowRenderer) and the shadow's colour.
    std::vector<MeshInstance> shadows;
    std::vector<LineVertex> lineVertices;
    std::vector<SpriteInstance> sprites;
    std::vector<ParticleInstance> particles;
    const ScreenBackground* background = nullptr;

    // A billboard's rotation: the camera's, so its face (−z) looks back at the camera.
    Matrix4 BillboardMatrix(const Vector3& position, const Vector3& scale) const;

private:
    struct BatchKey {
        PrimitiveMesh mesh;
        std::string material;
        bool faded;
        bool ground;
        bool operator==(const BatchKey&) const = default;
    };
    struct BatchKeyHash {
        size_t operator()(const BatchKey& key) const {
            return std::hash<std::string>()(key.material) * 31u + size_t(key.mesh) * 4u + (key.faded ? 2u : 0u) +
                   (key.ground ? 1u : 0u);
        }
    };
    void BuildMeshes(const RenderList& list);
    void SortFrontToBack(MeshBatch& batch);
    void BuildLines(const RenderList& list, double time);

    std::unordered_map<BatchKey, size_t, BatchKeyHash> batchIndex;
    std::vector<MeshBatch> spareBatches;
    std::vector<LinePoint> linePoints;
    std::vector<std::pair<float, uint32_t>> depthOrder;
    std::vector<MeshInstance> sorted;
};

}  // namespace Platform
