/*
 * Turns a local radius and center into a world sphere for the pose given.
 */
#include "Platform/Physics/SphereCollider.h"

namespace Platform {

void SphereCollider::SetRadius(float value) {
    ballRadius = value;
    Changed();
}

ColliderShape SphereCollider::ShapeAt(const Vector3& position, const Quaternion& rotation,
                                      const Vector3& lossyScale) const {
    const Vector3& local = center();
    // A zero center lands on `position` under any rotation or scale, so WorldPoint is skipped.
    const Vector3 world = local == Vector3(0.0f) ? position : WorldPoint(position, rotation, lossyScale, local);
    return ColliderShape::Sphere(world, ballRadius * UniformScale(lossyScale));
}

}  // namespace Platform
