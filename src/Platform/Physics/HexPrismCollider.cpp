#include "Platform/Physics/HexPrismCollider.h"

#include <algorithm>
#include <cmath>

namespace Platform {

ColliderShape HexPrismCollider::ShapeAt(const Vector3& position, const Quaternion& rotation, const Vector3& s) const {
    return ColliderShape::HexPrism(WorldPoint(position, rotation, s, center), rotation,
                                   circumradius * std::max(std::abs(s.x), std::abs(s.z)),
                                   height * std::abs(s.y) * 0.5f);
}

}  // namespace Platform
