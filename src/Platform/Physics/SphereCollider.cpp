/*
 * Places the ball in world space; a zero centre skips the point transform, as rotation and scale
 * cannot move it.
 */
#include "Platform/Physics/SphereCollider.h"

namespace Platform {

ColliderShape SphereCollider::ShapeAt(const Vector3& position, const Quaternion& rotation,
                                      const Vector3& lossyScale) const {
    const Vector3 world = center == Vector3(0.0f) ? position : WorldPoint(position, rotation, lossyScale, center);
    return ColliderShape::Sphere(world, radius * UniformScale(lossyScale));
}

}  // namespace Platform
