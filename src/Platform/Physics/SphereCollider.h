#pragma once
#include "Platform/Physics/Collider.h"

namespace Platform {

// A ball around `center` (local). The radius is scaled by the largest axis of lossyScale.
class SphereCollider final : public Collider {
public:
    SphereCollider() : Collider(ShapeKind::Sphere) {}

    float radius() const { return ballRadius; }
    void SetRadius(float value);

    ColliderShape ShapeAt(const Vector3& position, const Quaternion& rotation,
                          const Vector3& lossyScale) const override;

private:
    float ballRadius = 0.5f;
};

}  // namespace Platform
