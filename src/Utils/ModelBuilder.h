#pragma once
#include <string>
#include <vector>

#include "Platform/Math.h"
#include "Platform/Rendering/Meshes.h"

namespace Platform {
class GameObject;
class MeshRenderer;
class Transform;
}  // namespace Platform

namespace Hexhold {

// Puts a model together from low-polygon pieces into one mesh: a builder per colour, merged into
// one mesh, each part in its colour (the renderer's colour then tints all of it). Sizes are full extents along the
// piece's own axes before its turn (degrees about x, then y, then z); faceted pieces keep the triangle count low, which
// matters when hundreds of the same model stand on the map. The registered mesh leaves out the
// faces that can never show: those wholly inside another piece or lying against one, and, for a
// model that only turns about its up axis under the game's camera, its undersides.
class ModelBuilder {
public:
    ModelBuilder& Box(const Platform::Vector3& centre, const Platform::Vector3& size,
                      const Platform::Vector3& turn = {});
    // `sides` flat sides around the piece's y; `topScale` narrows its top (0: a pointed pyramid).
    ModelBuilder& Prism(int sides, const Platform::Vector3& centre, const Platform::Vector3& size,
                        const Platform::Vector3& turn = {}, float topScale = 1.0f);
    ModelBuilder& Ball(const Platform::Vector3& centre, const Platform::Vector3& size, int segments = 6, int rings = 4);
    // Everything added so far, turned and moved by `pose` (a piece built in another frame).
    ModelBuilder& Transform(const Platform::Matrix4& pose);
    // Adds everything `part` holds, in `paint`.
    ModelBuilder& Merge(const ModelBuilder& part, const Platform::Color& paint);
    // The model is seen from above only (it turns about its up axis, here y, at most): the faces
    // turned straight down, of everything added so far, are left out of the registered mesh.
    ModelBuilder& HideUndersides();

    // The triangles the registered mesh keeps.
    int Triangles() const { return Visible().TriangleCount(); }
    bool Empty() const { return data.indices.empty(); }
    // Registers the mesh under `name` (once: a name registered before keeps its mesh).
    Platform::PrimitiveMesh Register(const std::string& name) const;

    // A renderer of a registered mesh on `go`, in `material` tinted by `color`.
    static Platform::MeshRenderer* AddRenderer(Platform::GameObject* go, Platform::PrimitiveMesh mesh,
                                               const std::string& material, const Platform::Color& color);
    // A child `name` of `parent` at `position` scaled by `scale`, drawing `mesh` in `material`: one
    // piece of a model made of several objects (a gold mine's rocks, a treasure's lid).
    static Platform::MeshRenderer* AddPiece(const std::string& name, Platform::Transform* parent,
                                            Platform::PrimitiveMesh mesh, const std::string& material,
                                            const Platform::Vector3& position, const Platform::Vector3& scale);
    // The round primitive's faceted stand-in of the same size (a cylinder of 8 flat sides, a ball
    // of 8 by 5, a cone of 8); other primitives as they are.
    static Platform::PrimitiveMesh LowPoly(Platform::PrimitiveMesh mesh);

private:
    // One convex closed piece: its triangles in `data` and the planes bounding it (outward normal,
    // offset), to find the faces of other pieces inside it.
    struct Piece {
        size_t firstIndex = 0, indexCount = 0;
        std::vector<Platform::Vector4> planes;
        Platform::Vector3 underside{0.0f};  // the way faces hidden as undersides face, or none
    };
    void Add(const Platform::MeshData& piece, const Platform::Vector3& centre, const Platform::Vector3& size,
             const Platform::Vector3& turn);
    void Append(const ModelBuilder& part, const Platform::Matrix4& pose, const Platform::Color& paint);
    // `data` without the faces that never show, its vertices compacted.
    Platform::MeshData Visible() const;
    Platform::MeshData data;
    std::vector<Piece> pieces;
};

}  // namespace Hexhold
