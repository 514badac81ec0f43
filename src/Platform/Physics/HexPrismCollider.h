#pragma once
#include "Platform/Physics/Collider.h"

namespace Platform {

// A flat-topped hexagonal prism around `center` (local): vertices at 0°, 60°, … 300° in the
// local x–z plane, `circumradius` from the axis to a vertex, `height` along local y. The
// circumradius is scaled by the larger of lossyScale's x and z, the height by its y.
class HexPrismCollider final : public Collider {
public:
    HexPrismCollider() : Collider(ShapeKind::HexPrism) {}

    Vector3 center{0.0f};
    float circumradius = 0.5f;
    float height = 1.0f;

    ColliderShape ShapeAt(const Vector3& position, const Quaternion& rotation,
                          const Vector3& lossyScale) const override;
    bool GetShapeParameters(ShapeParameters& out) const override {
        out = {center, Vector3(circumradius, height, 0.0f)};
        return true;
    }
};

}  // namespace Platform
