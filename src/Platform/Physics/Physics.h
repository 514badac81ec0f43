#pragma once
#include <limits>
#include <vector>

#include "Platform/Math.h"
#include "Platform/Physics/LayerMask.h"
#include "Platform/Physics/Ray.h"
#include "Platform/Physics/RaycastHit.h"

namespace Platform {

class Collider;
class SphereCollider;
class TriggerListener;

// The physics queries of the current world.
//
// What counts: enabled colliders of objects active in the hierarchy, on a layer in the mask;
// objects queued for destruction no longer count. Triggers count unless SetQueriesHitTriggers(false).
// When poses are read: once per frame, at the first query (and before the contact sweeps, which
// run after the components' Update); a collider enabled since then is read at the next query.
// A collider moved after the frame's first query is seen where it was then, until the next frame
// or SyncTransforms — the price of not reading every transform for every query.
// Order: ray hits nearest first, equal distances by lower collider instance id; overlaps by
// collider instance id, so the same scene always gives the same list.
class Physics {
public:
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr int AllLayers = LayerMask::Everything;

    // The nearest hit within maxDistance. A ray starting inside a collider does not hit it.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Infinity, int layerMask = AllLayers);
    static bool Raycast(const Ray& ray, float maxDistance = Infinity, int layerMask = AllLayers);
    // Every hit, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Infinity, int layerMask = AllLayers);
    // Every hit into the caller's list (cleared first; no allocation once it is large enough).
    static int RaycastNonAlloc(const Ray& ray, std::vector<RaycastHit>& results, float maxDistance = Infinity,
                               int layerMask = AllLayers);

    // Colliders touching or inside the sphere, by instance id.
    static std::vector<Collider*> OverlapSphere(const Vector3& center, float radius, int layerMask = AllLayers);
    // The same into the caller's list (cleared first; no allocation once it is large enough).
    static int OverlapSphereNonAlloc(const Vector3& center, float radius, std::vector<Collider*>& results,
                                     int layerMask = AllLayers);

    // Reads every collider's pose now, for queries after moving colliders within a frame.
    static void SyncTransforms();

    // Trigger movers. Each frame, after the components' Update, the trigger's sphere is swept from
    // where it was at the last sweep to where it is now, and every collider on the mask that the
    // swept volume touches is reported to the listener, in order along the sweep (ties by
    // instance id), once per continuous contact: a collider still overlapped when a sweep ends is
    // not entered again by the next one; once left, it can be entered again. Other colliders are
    // taken where they are now. Nothing is passed through, however far the trigger moves.
    // The trigger's own object is never reported. Movers step in the order they were added.
    //
    // The sweep starts where the trigger is when it is added and whenever it is enabled again (set
    // a pooled object's position before activating it); after a teleport call ResetTriggerMover,
    // or the jump is swept. A mover ends when its trigger or its listener is destroyed, or with
    // RemoveTriggerMover; adding the same trigger again replaces its listener and mask.
    static bool AddTriggerMover(SphereCollider* trigger, TriggerListener* listener, int layerMask);
    static bool RemoveTriggerMover(SphereCollider* trigger);
    static bool ResetTriggerMover(SphereCollider* trigger);

    // The grid's cell size in world units (default 2); about the size of the things it holds.
    static void SetGridCellSize(float size);
    static float GridCellSize();
    static void SetQueriesHitTriggers(bool value);
    static bool QueriesHitTriggers();
};

}  // namespace Platform
