#pragma once
#include <string>

#include "Platform/Math.h"
#include "Platform/Rendering/Meshes.h"
#include "Platform/Rendering/Renderer.h"

namespace Platform {

// A primitive mesh in a named material, tinted by `color` (the drawn colour is the material's
// times the tint). Renderers of the same mesh and material are drawn together in one batch.
class MeshRenderer final : public Renderer {
public:
    static constexpr RenderKind Kind = RenderKind::Mesh;

    MeshRenderer() : Renderer(Kind) {}
    MeshRenderer(PrimitiveMesh mesh, std::string material)
            : Renderer(Kind), mesh(mesh), material(std::move(material)) {}

    PrimitiveMesh mesh = PrimitiveMesh::Box;
    std::string material = "Default";
    Color color = Color::White();
    // The hex prism's (with or without its bottom) size before the transform's scale; other meshes ignore them.
    float circumradius = 0.5f;
    float height = 1.0f;
    // Ground (a map's cells) lies under what stands on it: drawn after the rest of the opaque scene
    // and front to back, so that the depth test spares its covered pixels.
    bool ground = false;

    // What the unit mesh is scaled by before the transform applies.
    Vector3 MeshScale() const;
    // The unit mesh's local-to-world matrix.
    Matrix4 ModelMatrix() const;
};

}  // namespace Platform
