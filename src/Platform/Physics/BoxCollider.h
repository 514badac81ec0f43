#pragma once
#include "Platform/Physics/Collider.h"

namespace Platform {

// A box of `size` around `center` (both local), turned with the transform. Each axis of the
// size is scaled by that axis of lossyScale (exact unless a rotated parent is scaled unevenly).
class BoxCollider final : public Collider {
public:
    BoxCollider() : Collider(ShapeKind::Box) {}

    const Vector3& size() const { return boxSize; }
    void SetSize(const Vector3& value);

    ColliderShape ShapeAt(const Vector3& position, const Quaternion& rotation,
                          const Vector3& lossyScale) const override;

private:
    Vector3 boxSize{1.0f};
};

}  // namespace Platform
