/*
 * Forwards static calls to the PhysicsSystem of the current world, which holds the state. Most go
 * through Current(), which adds a system to the world when it has none; removing or resetting a
 * mover goes through FindCurrent(), which creates nothing. Null mover arguments are turned away
 * here, since the system takes references.
 */
#include "Platform/Physics/Physics.h"

#include "Platform/Log.h"
#include "Platform/Physics/PhysicsSystem.h"
#include "Platform/Physics/SphereCollider.h"

namespace Platform {

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask) {
    return PhysicsSystem::Current().Raycast(ray, hit, maxDistance, layerMask);
}

bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask) {
    // The full nearest-hit search still runs; only its details are dropped.
    RaycastHit ignored;
    return PhysicsSystem::Current().Raycast(ray, ignored, maxDistance, layerMask);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
    std::vector<RaycastHit> results;
    PhysicsSystem::Current().RaycastAll(ray, results, maxDistance, layerMask);
    return results;
}

int Physics::RaycastNonAlloc(const Ray& ray, std::vector<RaycastHit>& results, float maxDistance, int layerMask) {
    return PhysicsSystem::Current().RaycastAll(ray, results, maxDistance, layerMask);
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& center, float radius, int layerMask) {
    std::vector<Collider*> results;
    PhysicsSystem::Current().OverlapSphere(center, radius, results, layerMask);
    return results;
}

int Physics::OverlapSphereNonAlloc(const Vector3& center, float radius, std::vector<Collider*>& results,
                                   int layerMask) {
    return PhysicsSystem::Current().OverlapSphere(center, radius, results, layerMask);
}

void Physics::SyncTransforms() { PhysicsSystem::Current().SyncTransforms(); }

bool Physics::AddTriggerMover(SphereCollider* trigger, TriggerListener* listener, int layerMask) {
    if (trigger == nullptr || listener == nullptr) {
        Log::Error("Physics.AddTriggerMover: the trigger and the listener must both be given.");
        return false;
    }
    return PhysicsSystem::Current().AddTriggerMover(*trigger, *listener, layerMask);
}

// False without a world or a system; the null tests must stay ahead of the call.
bool Physics::RemoveTriggerMover(SphereCollider* trigger) {
    PhysicsSystem* system = PhysicsSystem::FindCurrent();
    return trigger != nullptr && system != nullptr && system->RemoveTriggerMover(*trigger);
}

// Only the sweep's start moves, to the trigger's present centre: contacts from the last sweep are
// kept, so one still touched is not entered again.
bool Physics::ResetTriggerMover(SphereCollider* trigger) {
    PhysicsSystem* system = PhysicsSystem::FindCurrent();
    return trigger != nullptr && system != nullptr && system->ResetTriggerMover(*trigger);
}

// A size that is not positive and finite is refused with a warning; any other rebins every
// collider and reads their poses at once.
void Physics::SetGridCellSize(float size) { PhysicsSystem::Current().SetCellSize(size); }
float Physics::GridCellSize() { return PhysicsSystem::Current().CellSize(); }
// Mover sweeps do not consult this, so listeners still hear of triggers when it is false.
void Physics::SetQueriesHitTriggers(bool value) { PhysicsSystem::Current().SetQueriesHitTriggers(value); }
bool Physics::QueriesHitTriggers() { return PhysicsSystem::Current().QueriesHitTriggers(); }

}  // namespace Platform
