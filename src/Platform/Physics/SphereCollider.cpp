#include "Platform/Physics/SphereCollider.h"

#include "Platform/Transform.h"

namespace Platform {

ColliderShape SphereCollider::WorldShape() const {
    const Transform* t = transform();
    const Vector3 scale = t->lossyScale();
    const Vector3 world = center == Vector3(0.0f) ? t->position() : WorldPoint(t->position(), t->rotation(), scale, center);
    return ColliderShape::Sphere(world, radius * UniformScale(scale));
}

}  // namespace Platform
