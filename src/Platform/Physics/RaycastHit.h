#pragma once
#include "Platform/Math.h"

namespace Platform {

class Collider;
class Transform;

// Where a ray met a collider: the world point, the outward surface normal there, and the
// distance from the ray's origin.
struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point{0.0f};
    Vector3 normal{0.0f};
    float distance = 0.0f;

    Transform* transform() const;
};

}  // namespace Platform
