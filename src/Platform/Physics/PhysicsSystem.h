#pragma once
#include <cstdint>
#include <vector>

#include "Platform/FrameSystem.h"
#include "Platform/Physics/ColliderShape.h"
#include "Platform/Physics/Ray.h"
#include "Platform/Physics/RaycastHit.h"
#include "Platform/Physics/SpatialGrid.h"

namespace Platform {

class Collider;
class GameObject;
class SphereCollider;
class Transform;
class TriggerListener;
class World;

// The physics of one world: every collider that counts, a uniform x–z grid over their bounds,
// the queries, and the swept contacts of trigger movers each frame (after the components'
// Update). Made by its world on first use and owned by it. Game code goes through Physics.
//
// Poses are read from the transforms once per frame, at the first query of the frame (and
// before the contact sweeps); a collider enabled since then is read at the next query.
// SyncTransforms reads every change since at once. Only the shapes that may have changed are read:
// whatever a shape is made from (its collider's numbers, its object's layer, its transform or one
// above it) marks it when written, and a sync visits the marked ones alone, in slot order.
class PhysicsSystem final : public FrameSystem {
public:
    static constexpr float DefaultCellSize = 2.0f;
    // A collider covering more cells than this is kept aside and tested by every query.
    static constexpr int MaxCellsPerCollider = 64;

    // The current world's physics (made when there is none yet).
    static PhysicsSystem& Current();
    // The current world's physics, or null when it has none (or there is no world).
    static PhysicsSystem* FindCurrent();
    // A listener is going away: every mover it listens to stops.
    static void ForgetListener(TriggerListener& listener);

    explicit PhysicsSystem(World& world);
    ~PhysicsSystem() override;
    PhysicsSystem(const PhysicsSystem&) = delete;
    PhysicsSystem& operator=(const PhysicsSystem&) = delete;

    void OnFrameUpdate() override;

    // A collider starts or stops counting (its OnEnable / OnDisable), or is destroyed.
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Forget(Collider& collider);
    // Something the collider in this slot is made from has changed: the next sync reads it again.
    void MarkChanged(int slot) { changed[static_cast<size_t>(slot) >> 6] |= uint64_t(1) << (slot & 63); }

    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask);
    int RaycastAll(const Ray& ray, std::vector<RaycastHit>& results, float maxDistance, int layerMask);
    int OverlapSphere(const Vector3& center, float radius, std::vector<Collider*>& results, int layerMask);

    // The same queries as a loop over every collider: the reference the grid is checked and
    // measured against. Same filters, same order, same tie-breaks.
    bool RaycastBruteForce(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask);
    int RaycastAllBruteForce(const Ray& ray, std::vector<RaycastHit>& results, float maxDistance, int layerMask);
    int OverlapSphereBruteForce(const Vector3& center, float radius, std::vector<Collider*>& results, int layerMask);

    void SyncTransforms();

    bool AddTriggerMover(SphereCollider& trigger, TriggerListener& listener, int layerMask);
    bool RemoveTriggerMover(SphereCollider& trigger);
    bool ResetTriggerMover(SphereCollider& trigger);

    void SetCellSize(float size);
    float CellSize() const { return grid.CellSize(); }
    void SetQueriesHitTriggers(bool value) { queriesHitTriggers = value; }
    bool QueriesHitTriggers() const { return queriesHitTriggers; }
    int ColliderCount() const { return liveCount; }
    int TriggerMoverCount() const;

private:
    struct Entry {
        Collider* collider = nullptr;
        int id = 0;
        int layer = 0;
        bool trigger = false;
        bool pending = false;  // enabled since the last read of poses
        bool binned = false;   // in the grid or in the oversized list
        bool oversized = false;
        int binnedLayer = 0;  // the layer its grid items carry
        ColliderShape shape;
        SpatialGrid::CellRange cells;
    };
    struct Bounds {
        Vector3 min{0.0f}, max{0.0f};
    };
    struct Mover {
        SphereCollider* trigger = nullptr;
        TriggerListener* listener = nullptr;
        int layerMask = 0;
        Vector3 previous{0.0f};
        std::vector<int> touching;  // instance ids overlapped at the end of the last sweep
        bool removed = false;
    };
    struct Contact {
        float distance = 0.0f;
        int id = 0;
        int slot = 0;
        bool touchingAtEnd = false;
    };

    void EnsureSynced();
    void FullSync();
    void Refresh(int slot);
    void Unmark(int slot) { changed[static_cast<size_t>(slot) >> 6] &= ~(uint64_t(1) << (slot & 63)); }
    void Unbin(int slot);
    // Off its transform's list of counting colliders.
    static void Unlist(Collider& collider);
    uint32_t NextStamp();
    // True the first time a query (its stamp `current`) looks at the slot, false after.
    bool FirstLook(int slot, uint32_t current) {
        uint32_t& seen = stamps[static_cast<size_t>(slot)];
        if (seen == current) return false;
        seen = current;
        return true;
    }
    bool Accepts(const Entry& e, int layerMask) const;
    bool TestRay(Entry& e, const Ray& ray, float maxDistance, int layerMask, RaycastHit& hit) const;
    bool TestSphere(const Entry& e, const Vector3& center, float radius, int layerMask) const;
    // Cells the ray's x–z shadow crosses, nearest first; `visit(cellX, cellZ, exitDistance)`
    // returns false to stop. False when walking would cost more than looking at every collider.
    template <class Visit>
    bool WalkRay(const Ray& ray, float maxDistance, Visit&& visit) const;
    // Calls `look(slot)` once for every collider on the mask's layers whose cells meet the box
    // (or for all of them).
    template <class Look>
    void ForEachNear(const Vector3& min, const Vector3& max, int layerMask, Look&& look);

    Mover* FindMover(const SphereCollider& trigger);
    void DropMover(Mover& mover);
    void CompactMovers();
    void StepMover(size_t index);
    Collider* LiveCollider(int slot, int id) const;

    World& world;
    SpatialGrid grid{DefaultCellSize};
    std::vector<Entry> entries;
    // By slot, beside entries: what a query looks at for each of the many candidates the grid
    // gives it, packed close, so that the entries of those it passes over stay unread.
    std::vector<const GameObject*> owners;  // the collider's object
    std::vector<uint32_t> stamps;           // the last query that looked at it
    std::vector<Bounds> bounds;             // its shape's world box, as entries' shape has it
    std::vector<uint64_t> changed;          // a bit a slot: to be read at the next sync
    std::vector<int> freeSlots;
    std::vector<int> pendingSlots;
    std::vector<int> oversizedSlots;
    std::vector<Mover> movers;
    std::vector<Contact> contacts;
    std::vector<int> previousTouching;
    size_t mostTouching = 0;                      // the longest contact list a mover has had
    std::vector<std::vector<int>> spareTouching;  // contact lists of dropped movers, kept for new ones
    int liveCount = 0;
    int syncedFrame = -1;
    uint32_t stamp = 0;
    bool queriesHitTriggers = true;
    bool dispatching = false;
};

}  // namespace Platform
