/*
 * Sizes the unit meshes: hex prisms stretch by their own circumradius and height, other meshes
 * keep scale 1, and then the transform applies.
 */
#include "Platform/Rendering/MeshRenderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "Platform/Transform.h"

namespace Platform {

Vector3 MeshRenderer::MeshScale() const {
    if (mesh != PrimitiveMesh::HexPrism && mesh != PrimitiveMesh::HexPrismTop) return Vector3(1.0f);
    // The unit prism's circumradius is 0.5.
    return {circumradius * 2.0f, height, circumradius * 2.0f};
}

Matrix4 MeshRenderer::ModelMatrix() const { return glm::scale(transform()->localToWorldMatrix(), MeshScale()); }

}  // namespace Platform
