/*
 * Builds the box's world shape and reports size changes.
 */
#include "Platform/Physics/BoxCollider.h"

namespace Platform {

void BoxCollider::SetSize(const Vector3& value) {
    boxSize = value;
    Changed();
}

ColliderShape BoxCollider::ShapeAt(const Vector3& position, const Quaternion& rotation, const Vector3& scale) const {
    // A mirrored axis stays solid: size 2 at scale -3 gives half extent 3, not a negative clamped
    // to 0.
    return ColliderShape::Box(WorldPoint(position, rotation, scale, center()), rotation,
                              glm::abs(boxSize * scale) * 0.5f);
}

}  // namespace Platform
