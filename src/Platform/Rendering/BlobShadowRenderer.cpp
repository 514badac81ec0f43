/*
 * Builds a blob shadow's model matrix: `diameter` stretches x and z first, then the transform
 * applies.
 */
#include "Platform/Rendering/BlobShadowRenderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "Platform/Transform.h"

namespace Platform {

Matrix4 BlobShadowRenderer::ModelMatrix() const {
    return glm::scale(transform()->localToWorldMatrix(), Vector3(diameter, 1.0f, diameter));
}

}  // namespace Platform
