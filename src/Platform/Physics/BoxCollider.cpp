#include "Platform/Physics/BoxCollider.h"

#include "Platform/Transform.h"

namespace Platform {

ColliderShape BoxCollider::WorldShape() const {
    const Transform* t = transform();
    const Vector3 scale = t->lossyScale();
    const Quaternion rotation = t->rotation();
    return ColliderShape::Box(WorldPoint(t->position(), rotation, scale, center), rotation,
                              glm::abs(size * scale) * 0.5f);
}

}  // namespace Platform
