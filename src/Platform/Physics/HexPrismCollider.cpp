#include "Platform/Physics/HexPrismCollider.h"

#include <algorithm>
#include <cmath>

#include "Platform/Transform.h"

namespace Platform {

ColliderShape HexPrismCollider::WorldShape() const {
    const Transform* t = transform();
    const Vector3 s = t->lossyScale();
    const Quaternion rotation = t->rotation();
    return ColliderShape::HexPrism(WorldPoint(t->position(), rotation, s, center), rotation,
                                   circumradius * std::max(std::abs(s.x), std::abs(s.z)),
                                   height * std::abs(s.y) * 0.5f);
}

}  // namespace Platform
