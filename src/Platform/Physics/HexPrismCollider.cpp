/*
 * Builds the prism's world shape and reports changes to its dimensions.
 */
#include "Platform/Physics/HexPrismCollider.h"

#include <algorithm>
#include <cmath>

namespace Platform {

void HexPrismCollider::SetCircumradius(float value) {
    prismCircumradius = value;
    Changed();
}

void HexPrismCollider::SetHeight(float value) {
    prismHeight = value;
    Changed();
}

ColliderShape HexPrismCollider::ShapeAt(const Vector3& position, const Quaternion& rotation, const Vector3& s) const {
    // At scale (2, 3, -4) the default prism gets circumradius 0.5 * 4 = 2 and half height 1 * 3 *
    // 0.5 = 1.5.
    return ColliderShape::HexPrism(WorldPoint(position, rotation, s, center()), rotation,
                                   prismCircumradius * std::max(std::abs(s.x), std::abs(s.z)),
                                   prismHeight * std::abs(s.y) * 0.5f);
}

}  // namespace Platform
