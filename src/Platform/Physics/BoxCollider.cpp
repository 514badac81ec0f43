#include "Platform/Physics/BoxCollider.h"

#include "Platform/Transform.h"

namespace Platform {

ColliderShape BoxCollider::WorldShape() const {
    const Transform* t = transform();
    return ColliderShape::Box(t->TransformPoint(center), t->rotation(), glm::abs(size * t->lossyScale()) * 0.5f);
}

}  // namespace Platform
