#pragma once
#include "Platform/Physics/Collider.h"

namespace Platform {

// A box of `size` around `center` (both local), turned with the transform. Each axis of the
// size is scaled by that axis of lossyScale (exact unless a rotated parent is scaled unevenly).
class BoxCollider final : public Collider {
public:
    BoxCollider() : Collider(ShapeKind::Box) {}

    Vector3 center{0.0f};
    Vector3 size{1.0f};

    ColliderShape ShapeAt(const Vector3& position, const Quaternion& rotation,
                          const Vector3& lossyScale) const override;
    bool GetShapeParameters(ShapeParameters& out) const override {
        out = {center, size};
        return true;
    }
};

}  // namespace Platform
