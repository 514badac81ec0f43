#pragma once
#include "Platform/Physics/Collider.h"

namespace Platform {

// A flat-topped hexagonal prism around `center` (local): vertices at 0°, 60°, … 300° in the
// local x–z plane, `circumradius` from the axis to a vertex, `height` along local y. The
// circumradius is scaled by the larger of lossyScale's x and z, the height by its y.
class HexPrismCollider final : public Collider {
public:
    HexPrismCollider() : Collider(ShapeKind::HexPrism) {}

    float circumradius() const { return prismCircumradius; }
    void SetCircumradius(float value);
    float height() const { return prismHeight; }
    void SetHeight(float value);

    ColliderShape ShapeAt(const Vector3& position, const Quaternion& rotation,
                          const Vector3& lossyScale) const override;

private:
    float prismCircumradius = 0.5f;
    float prismHeight = 1.0f;
};

}  // namespace Platform
