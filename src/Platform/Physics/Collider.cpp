/*
 * Ties a collider to the physics system: enabling adds it, disabling removes it, and setters mark
 * its slot for rereading. Direct queries skip the system and build the shape from the transform's
 * current pose.
 */
#include "Platform/Physics/Collider.h"

#include <algorithm>
#include <cmath>

#include "Platform/Physics/PhysicsSystem.h"
#include "Platform/Transform.h"

namespace Platform {

Transform* RaycastHit::transform() const { return collider != nullptr ? collider->transform() : nullptr; }

Collider::~Collider() {
    // The system pointer is null if the collider was never known to a system, so there is nothing
    // to forget.
    if (system != nullptr) system->Forget(*this);
}

void Collider::OnEnable() { PhysicsSystem::Current().Add(*this); }

void Collider::OnDisable() {
    if (system != nullptr) system->Remove(*this);
}

void Collider::SetIsTrigger(bool value) {
    trigger = value;
    Changed();
}

void Collider::SetCenter(const Vector3& value) {
    localCenter = value;
    Changed();
}

void Collider::Changed() {
    // A negative slot means the collider does not count now, so there is no entry to mark.
    if (slot >= 0) system->MarkChanged(slot);
}

ColliderShape Collider::WorldShape() const {
    const Transform* t = transform();
    return ShapeAt(t->position(), t->rotation(), t->lossyScale());
}

bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    float distance = 0.0f;
    Vector3 normal;
    // On a miss, hit keeps its previous contents.
    if (!WorldShape().Raycast(ray.origin, ray.direction, maxDistance, distance, normal)) return false;
    hit.collider = const_cast<Collider*>(this);
    hit.distance = distance;
    hit.point = ray.GetPoint(distance);
    hit.normal = normal;
    return true;
}

// Absolute values let a mirrored scale such as (-2, 1, 1) give 2.
float Collider::UniformScale(const Vector3& s) { return std::max({std::abs(s.x), std::abs(s.y), std::abs(s.z)}); }

}  // namespace Platform
