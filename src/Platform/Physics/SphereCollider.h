#pragma once
#include "Platform/Physics/Collider.h"

namespace Platform {

// A ball around `center` (local). The radius is scaled by the largest axis of lossyScale.
class SphereCollider final : public Collider {
public:
    SphereCollider() : Collider(ShapeKind::Sphere) {}

    Vector3 center{0.0f};
    float radius = 0.5f;

    ColliderShape ShapeAt(const Vector3& position, const Quaternion& rotation,
                          const Vector3& lossyScale) const override;
    bool GetShapeParameters(ShapeParameters& out) const override {
        out = {center, Vector3(radius, 0.0f, 0.0f)};
        return true;
    }
};

}  // namespace Platform
