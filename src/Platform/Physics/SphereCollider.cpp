#include "Platform/Physics/SphereCollider.h"

#include "Platform/Transform.h"

namespace Platform {

ColliderShape SphereCollider::WorldShape() const {
    const Transform* t = transform();
    return ColliderShape::Sphere(t->TransformPoint(center), radius * UniformScale(t->lossyScale()));
}

}  // namespace Platform
