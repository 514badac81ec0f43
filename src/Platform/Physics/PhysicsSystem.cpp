#include "Platform/Physics/PhysicsSystem.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <fmt/format.h>
#include <limits>

#include "Platform/Log.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Physics/LayerMask.h"
#include "Platform/Physics/SphereCollider.h"
#include "Platform/Physics/TriggerListener.h"
#include "Platform/Transform.h"
#include "Platform/World.h"

namespace Platform {

namespace {

constexpr float Infinity = std::numeric_limits<float>::infinity();
// Bounds are widened a little before binning, so a hit point computed in a collider's own frame
// never falls just outside the cells it was binned in.
constexpr float BinPadding = 1e-3f;

bool ByDistanceThenId(const RaycastHit& a, const RaycastHit& b) {
    if (a.distance != b.distance) return a.distance < b.distance;
    return a.collider->GetInstanceID() < b.collider->GetInstanceID();
}

bool ById(const Collider* a, const Collider* b) { return a->GetInstanceID() < b->GetInstanceID(); }

bool Closer(const RaycastHit& candidate, const RaycastHit& best) {
    return best.collider == nullptr || ByDistanceThenId(candidate, best);
}

}  // namespace

PhysicsSystem& PhysicsSystem::Current() { return World::Current().Physics(); }

PhysicsSystem* PhysicsSystem::FindCurrent() { return World::HasCurrent() ? World::Current().FindPhysics() : nullptr; }

PhysicsSystem::PhysicsSystem(World& owner) : world(owner) {
    // A sweep through a crowd meets dozens; the lists grow only past that.
    contacts.reserve(256);
    previousTouching.reserve(256);
}

PhysicsSystem::~PhysicsSystem() {
    // The world destroys its objects first, so normally nothing is left; what is, forgets us.
    for (Entry& e : entries)
        if (e.collider != nullptr) {
            Unlist(*e.collider);
            e.collider->slot = -1;
            e.collider->system = nullptr;
        }
    for (Mover& m : movers)
        if (!m.removed) {
            m.trigger->isMover = false;
            m.trigger->system = nullptr;
            --m.listener->moverRegistrations;
        }
}

void PhysicsSystem::ForgetListener(TriggerListener& listener) {
    // The listener may be of a world made before the current one.
    for (const World* w = World::HasCurrent() ? &World::Current() : nullptr; w != nullptr; w = w->Outer()) {
        PhysicsSystem* system = w->FindPhysics();
        if (system == nullptr) continue;
        for (Mover& m : system->movers)
            if (!m.removed && m.listener == &listener) system->DropMover(m);
        if (!system->dispatching) system->CompactMovers();
    }
}

// ---- Colliders coming and going ----

void PhysicsSystem::Add(Collider& collider) {
    collider.system = this;
    if (collider.slot >= 0) return;
    int slot;
    if (!freeSlots.empty()) {
        slot = freeSlots.back();
        freeSlots.pop_back();
    } else {
        slot = static_cast<int>(entries.size());
        entries.emplace_back();
        owners.emplace_back();
        stamps.emplace_back();
        bounds.emplace_back();
        if (changed.size() * 64 < entries.size()) changed.push_back(0);
        // Any slot may be free at once: a pool's colliders going out together never grow the list.
        if (freeSlots.capacity() < entries.capacity()) freeSlots.reserve(entries.capacity());
    }
    owners[static_cast<size_t>(slot)] = collider.gameObject();
    Entry& e = entries[static_cast<size_t>(slot)];
    e = Entry{};
    e.collider = &collider;
    e.id = collider.GetInstanceID();
    e.pending = true;
    pendingSlots.push_back(slot);
    MarkChanged(slot);
    collider.slot = slot;
    // On its transform's list, to hear of every change of pose from now on.
    Transform* t = collider.transform();
    collider.listedOn = t;
    collider.nextListed = t->colliders;
    t->colliders = &collider;
    ++liveCount;
    if (collider.isMover)
        if (Mover* m = FindMover(static_cast<SphereCollider&>(collider))) {
            // Back from a pool: the next sweep starts where the trigger is now, not where it left.
            m->previous = collider.WorldShape().Center();
            m->touching.clear();
        }
}

void PhysicsSystem::Remove(Collider& collider) {
    if (collider.slot < 0) return;
    const int slot = collider.slot;
    Unbin(slot);
    entries[static_cast<size_t>(slot)] = Entry{};
    Unmark(slot);
    freeSlots.push_back(slot);
    collider.slot = -1;
    Unlist(collider);
    --liveCount;
    if (collider.isMover)
        if (Mover* m = FindMover(static_cast<SphereCollider&>(collider))) m->touching.clear();
}

void PhysicsSystem::Unlist(Collider& collider) {
    if (Transform* t = collider.listedOn) {
        Collider** link = &t->colliders;
        while (*link != &collider) link = &(*link)->nextListed;
        *link = collider.nextListed;
    }
    collider.listedOn = nullptr;
    collider.nextListed = nullptr;
}

void PhysicsSystem::Forget(Collider& collider) {
    Remove(collider);
    if (collider.isMover) {
        for (Mover& m : movers)
            if (!m.removed && m.trigger == &collider) DropMover(m);
        if (!dispatching) CompactMovers();
    }
    collider.system = nullptr;
}

// ---- Reading poses ----

void PhysicsSystem::EnsureSynced() {
    if (world.GetClock().frameCount != syncedFrame) {
        FullSync();
        return;
    }
    for (int slot : pendingSlots)
        if (entries[static_cast<size_t>(slot)].pending) Refresh(slot);
    pendingSlots.clear();
}

void PhysicsSystem::SyncTransforms() { FullSync(); }

void PhysicsSystem::FullSync() {
    // In slot order, as a sync that read every collider would, so the grid's buckets fill alike.
    for (size_t word = 0; word < changed.size(); ++word) {
        uint64_t bits = changed[word];
        changed[word] = 0;
        while (bits != 0) {
            const int slot = static_cast<int>(word * 64) + std::countr_zero(bits);
            bits &= bits - 1;
            if (entries[static_cast<size_t>(slot)].collider != nullptr) Refresh(slot);
        }
    }
    if (grid.ExtentLoose()) {
        grid.ClearExtent();
        for (const Entry& e : entries)
            if (e.binned && !e.oversized) grid.IncludeInExtent(e.cells);
    }
    pendingSlots.clear();
    syncedFrame = world.GetClock().frameCount;
}

void PhysicsSystem::Refresh(int slot) {
    Entry& e = entries[static_cast<size_t>(slot)];
    e.shape = e.collider->WorldShape();
    bounds[static_cast<size_t>(slot)] = {e.shape.BoundsMin(), e.shape.BoundsMax()};
    e.layer = e.collider->gameObject()->layer();
    e.trigger = e.collider->isTrigger();
    e.pending = false;
    Unmark(slot);
    const SpatialGrid::CellRange range =
        grid.RangeOf(e.shape.BoundsMin() - Vector3(BinPadding), e.shape.BoundsMax() + Vector3(BinPadding));
    const bool oversized = range.Count() > MaxCellsPerCollider;
    if (e.binned && oversized == e.oversized && (oversized || range == e.cells) && e.layer == e.binnedLayer) return;
    Unbin(slot);
    e.binned = true;
    e.oversized = oversized;
    e.cells = range;
    e.binnedLayer = e.layer;
    if (oversized)
        oversizedSlots.push_back(slot);
    else
        grid.Insert(slot, e.layer, range);
}

void PhysicsSystem::Unbin(int slot) {
    Entry& e = entries[static_cast<size_t>(slot)];
    if (!e.binned) return;
    if (e.oversized)
        std::erase(oversizedSlots, slot);
    else
        grid.Remove(slot, e.binnedLayer, e.cells);
    e.binned = false;
}

void PhysicsSystem::SetCellSize(float size) {
    if (!(size > 0.0f) || !std::isfinite(size)) {
        Log::Warning(fmt::format("Physics: the grid's cell size must be a positive number, not {}.", size));
        return;
    }
    grid.Reset(size);
    oversizedSlots.clear();
    for (size_t slot = 0; slot < entries.size(); ++slot) {
        entries[slot].binned = false;
        if (entries[slot].collider != nullptr) MarkChanged(static_cast<int>(slot));
    }
    FullSync();
}

// ---- Queries ----

uint32_t PhysicsSystem::NextStamp() {
    if (++stamp == 0) {
        std::fill(stamps.begin(), stamps.end(), 0u);
        stamp = 1;
    }
    return stamp;
}

bool PhysicsSystem::Accepts(const Entry& e, int layerMask) const {
    return e.collider != nullptr && LayerMask::Contains(layerMask, e.layer) && (queriesHitTriggers || !e.trigger);
}

bool PhysicsSystem::TestRay(Entry& e, const Ray& ray, float maxDistance, int layerMask, RaycastHit& hit) const {
    if (!Accepts(e, layerMask)) return false;
    float distance = 0.0f;
    Vector3 normal;
    if (!e.shape.Raycast(ray.origin, ray.direction, maxDistance, distance, normal)) return false;
    // Objects already queued for destruction are gone for the game, though they last the frame.
    if (e.collider->gameObject()->IsDestroyed()) return false;
    hit.collider = e.collider;
    hit.distance = distance;
    hit.point = ray.GetPoint(distance);
    hit.normal = normal;
    return true;
}

bool PhysicsSystem::TestSphere(const Entry& e, const Vector3& center, float radius, int layerMask) const {
    return Accepts(e, layerMask) && e.shape.OverlapsSphere(center, radius) && !e.collider->gameObject()->IsDestroyed();
}

template <class Visit>
bool PhysicsSystem::WalkRay(const Ray& ray, float maxDistance, Visit&& visit) const {
    const SpatialGrid::CellRange& extent = grid.Extent();
    if (extent.Empty()) return true;
    const float size = grid.CellSize();
    // Clip the ray to the cells that have ever held a collider.
    float t0 = 0.0f, t1 = maxDistance;
    const int axes[2] = {0, 2};
    const float lows[2] = {float(extent.minX) * size, float(extent.minZ) * size};
    const float highs[2] = {float(extent.maxX + 1) * size, float(extent.maxZ + 1) * size};
    for (int k = 0; k < 2; ++k) {
        const float o = ray.origin[axes[k]], d = ray.direction[axes[k]];
        if (std::abs(d) < 1e-12f) {
            if (o < lows[k] || o > highs[k]) return true;
            continue;
        }
        const float ta = (lows[k] - o) / d, tb = (highs[k] - o) / d;
        t0 = std::max(t0, std::min(ta, tb));
        t1 = std::min(t1, std::max(ta, tb));
    }
    if (!(t0 <= t1)) return true;
    const float dx = ray.direction.x, dz = ray.direction.z;
    const float span = std::isfinite(t1) ? t1 - t0 : 0.0f;
    const double cellsToWalk = (std::abs(dx) + std::abs(dz)) * double(span) / size + 2.0;
    if (cellsToWalk > double(liveCount)) return false;

    const Vector3 start = ray.GetPoint(t0);
    int cx = std::clamp(grid.CellOf(start.x), extent.minX, extent.maxX);
    int cz = std::clamp(grid.CellOf(start.z), extent.minZ, extent.maxZ);
    const int stepX = dx > 0.0f ? 1 : (dx < 0.0f ? -1 : 0);
    const int stepZ = dz > 0.0f ? 1 : (dz < 0.0f ? -1 : 0);
    auto firstExit = [&](int cell, int step, float o, float d) {
        if (step == 0 || std::abs(d) < 1e-12f) return Infinity;
        const float boundary = float(step > 0 ? cell + 1 : cell) * size;
        return (boundary - o) / d;
    };
    float exitX = firstExit(cx, stepX, ray.origin.x, dx);
    float exitZ = firstExit(cz, stepZ, ray.origin.z, dz);
    const float deltaX = stepX != 0 && std::abs(dx) >= 1e-12f ? size / std::abs(dx) : Infinity;
    const float deltaZ = stepZ != 0 && std::abs(dz) >= 1e-12f ? size / std::abs(dz) : Infinity;
    for (;;) {
        const float exit = std::min(exitX, exitZ);
        if (!visit(cx, cz, exit)) return true;
        if (!(exit < t1)) return true;  // the ray ends in this cell (or never leaves it)
        if (exitX < exitZ) {
            cx += stepX;
            exitX += deltaX;
        } else {
            cz += stepZ;
            exitZ += deltaZ;
        }
        if (cx < extent.minX || cx > extent.maxX || cz < extent.minZ || cz > extent.maxZ) return true;
    }
}

template <class Look>
void PhysicsSystem::ForEachNear(const Vector3& min, const Vector3& max, int layerMask, Look&& look) {
    const SpatialGrid::CellRange range = grid.RangeOf(min, max);
    if (range.Count() > liveCount) {
        for (size_t slot = 0; slot < entries.size(); ++slot)
            if (entries[slot].collider != nullptr && LayerMask::Contains(layerMask, entries[slot].layer))
                look(static_cast<int>(slot));
        return;
    }
    const uint32_t current = NextStamp();
    auto once = [&](int slot) {
        if (!FirstLook(slot, current)) return;
        look(slot);
    };
    for (int slot : oversizedSlots)
        if (LayerMask::Contains(layerMask, entries[static_cast<size_t>(slot)].layer)) once(slot);
    for (int x = range.minX; x <= range.maxX; ++x)
        for (int z = range.minZ; z <= range.maxZ; ++z) grid.ForEachInCell(x, z, layerMask, once);
}

bool PhysicsSystem::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask) {
    if (ray.direction == Vector3(0.0f) || !(maxDistance >= 0.0f)) return false;
    EnsureSynced();
    RaycastHit best, candidate;
    const uint32_t current = NextStamp();
    auto test = [&](int slot) {
        if (!FirstLook(slot, current)) return;
        Entry& e = entries[static_cast<size_t>(slot)];
        if (TestRay(e, ray, maxDistance, layerMask, candidate) && Closer(candidate, best)) best = candidate;
    };
    for (int slot : oversizedSlots) test(slot);
    const bool walked = WalkRay(ray, maxDistance, [&](int cx, int cz, float exit) {
        grid.ForEachInCell(cx, cz, layerMask, test);
        // Continue on a tie: the next cell may hold a hit as near with a lower id.
        return best.collider == nullptr || best.distance >= exit;
    });
    if (!walked) return RaycastBruteForce(ray, hit, maxDistance, layerMask);
    if (best.collider == nullptr) return false;
    hit = best;
    return true;
}

int PhysicsSystem::RaycastAll(const Ray& ray, std::vector<RaycastHit>& results, float maxDistance, int layerMask) {
    results.clear();
    if (ray.direction == Vector3(0.0f) || !(maxDistance >= 0.0f)) return 0;
    EnsureSynced();
    RaycastHit candidate;
    const uint32_t current = NextStamp();
    auto test = [&](int slot) {
        if (!FirstLook(slot, current)) return;
        Entry& e = entries[static_cast<size_t>(slot)];
        if (TestRay(e, ray, maxDistance, layerMask, candidate)) results.push_back(candidate);
    };
    for (int slot : oversizedSlots) test(slot);
    const bool walked = WalkRay(ray, maxDistance, [&](int cx, int cz, float) {
        grid.ForEachInCell(cx, cz, layerMask, test);
        return true;
    });
    if (!walked) return RaycastAllBruteForce(ray, results, maxDistance, layerMask);
    std::sort(results.begin(), results.end(), ByDistanceThenId);
    return static_cast<int>(results.size());
}

int PhysicsSystem::OverlapSphere(const Vector3& center, float radius, std::vector<Collider*>& results, int layerMask) {
    results.clear();
    if (!(radius >= 0.0f)) return 0;
    EnsureSynced();
    ForEachNear(center - Vector3(radius), center + Vector3(radius), layerMask, [&](int slot) {
        const Entry& e = entries[static_cast<size_t>(slot)];
        if (TestSphere(e, center, radius, layerMask)) results.push_back(e.collider);
    });
    std::sort(results.begin(), results.end(), ById);
    return static_cast<int>(results.size());
}

bool PhysicsSystem::RaycastBruteForce(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask) {
    if (ray.direction == Vector3(0.0f) || !(maxDistance >= 0.0f)) return false;
    EnsureSynced();
    RaycastHit best, candidate;
    for (Entry& e : entries)
        if (TestRay(e, ray, maxDistance, layerMask, candidate) && Closer(candidate, best)) best = candidate;
    if (best.collider == nullptr) return false;
    hit = best;
    return true;
}

int PhysicsSystem::RaycastAllBruteForce(const Ray& ray, std::vector<RaycastHit>& results, float maxDistance,
                                        int layerMask) {
    results.clear();
    if (ray.direction == Vector3(0.0f) || !(maxDistance >= 0.0f)) return 0;
    EnsureSynced();
    RaycastHit candidate;
    for (Entry& e : entries)
        if (TestRay(e, ray, maxDistance, layerMask, candidate)) results.push_back(candidate);
    std::sort(results.begin(), results.end(), ByDistanceThenId);
    return static_cast<int>(results.size());
}

int PhysicsSystem::OverlapSphereBruteForce(const Vector3& center, float radius, std::vector<Collider*>& results,
                                           int layerMask) {
    results.clear();
    if (!(radius >= 0.0f)) return 0;
    EnsureSynced();
    for (const Entry& e : entries)
        if (TestSphere(e, center, radius, layerMask)) results.push_back(e.collider);
    std::sort(results.begin(), results.end(), ById);
    return static_cast<int>(results.size());
}

// ---- Trigger movers ----

int PhysicsSystem::TriggerMoverCount() const {
    return static_cast<int>(std::count_if(movers.begin(), movers.end(), [](const Mover& m) { return !m.removed; }));
}

// Projectiles come back from their pools and go again by the hundred a second, each time looking
// for their mover: the collider keeps where it stands, and the list is searched only when that
// place no longer holds it.
PhysicsSystem::Mover* PhysicsSystem::FindMover(const SphereCollider& trigger) {
    if (!trigger.isMover) return nullptr;  // no live mover anywhere
    const size_t kept = static_cast<size_t>(trigger.moverIndex);
    if (trigger.moverIndex >= 0 && kept < movers.size() && !movers[kept].removed && movers[kept].trigger == &trigger)
        return &movers[kept];
    for (Mover& m : movers)
        if (!m.removed && m.trigger == &trigger) return &m;
    return nullptr;
}

void PhysicsSystem::DropMover(Mover& m) {
    m.removed = true;
    m.trigger->isMover = false;
    --m.listener->moverRegistrations;
    // Pooled projectiles register and drop a mover with every flight: the list, with the room it
    // has grown, goes to the next mover instead of back to the heap.
    m.touching.clear();
    spareTouching.push_back(std::move(m.touching));
}

void PhysicsSystem::CompactMovers() {
    std::erase_if(movers, [](const Mover& m) { return m.removed; });
    for (size_t i = 0; i < movers.size(); ++i) movers[i].trigger->moverIndex = static_cast<int>(i);
}

bool PhysicsSystem::AddTriggerMover(SphereCollider& trigger, TriggerListener& listener, int layerMask) {
    if (trigger.system != nullptr && trigger.system != this) {
        Log::Error(
            fmt::format("Physics: trigger \"{}\" belongs to another world's physics.", trigger.gameObject()->name));
        return false;
    }
    trigger.system = this;
    if (Mover* existing = FindMover(trigger)) {
        --existing->listener->moverRegistrations;
        existing->listener = &listener;
        ++listener.moverRegistrations;
        existing->layerMask = layerMask;
        return true;
    }
    Mover m;
    m.trigger = &trigger;
    m.listener = &listener;
    m.layerMask = layerMask;
    m.previous = trigger.WorldShape().Center();
    // Room for a crowd of contacts now, while the trigger is being made, not in a later frame when
    // the projectile first flies into one.
    if (!spareTouching.empty()) {
        m.touching = std::move(spareTouching.back());
        spareTouching.pop_back();
    }
    m.touching.reserve(64);
    movers.push_back(std::move(m));
    trigger.isMover = true;
    trigger.moverIndex = static_cast<int>(movers.size() - 1);
    ++listener.moverRegistrations;
    return true;
}

bool PhysicsSystem::RemoveTriggerMover(SphereCollider& trigger) {
    Mover* m = FindMover(trigger);
    if (m == nullptr) return false;
    DropMover(*m);
    // The list is compacted once a frame, after the sweeps, rather than at every projectile's end.
    return true;
}

bool PhysicsSystem::ResetTriggerMover(SphereCollider& trigger) {
    Mover* m = FindMover(trigger);
    if (m == nullptr) return false;
    m->previous = trigger.WorldShape().Center();
    return true;
}

Collider* PhysicsSystem::LiveCollider(int slot, int id) const {
    if (slot < 0 || static_cast<size_t>(slot) >= entries.size()) return nullptr;
    const Entry& e = entries[static_cast<size_t>(slot)];
    if (e.collider == nullptr || e.id != id || e.collider->gameObject()->IsDestroyed()) return nullptr;
    return e.collider;
}

void PhysicsSystem::OnFrameUpdate() {
    CompactMovers();  // movers dropped since the last frame
    if (movers.empty()) return;
    FullSync();  // the components' Update has just moved things
    dispatching = true;
    const size_t count = movers.size();  // movers added by a callback start next frame
    for (size_t i = 0; i < count; ++i) StepMover(i);
    dispatching = false;
    CompactMovers();
}

void PhysicsSystem::StepMover(size_t index) {
    Mover& m = movers[index];
    if (m.removed) return;
    SphereCollider* trigger = m.trigger;
    if (trigger->slot < 0 || trigger->gameObject()->IsDestroyed()) {
        m.touching.clear();
        return;
    }
    // A trigger enabled by an earlier contact callback of this frame (a pooled projectile launched
    // from a hit) has not had its pose read yet.
    if (entries[static_cast<size_t>(trigger->slot)].pending) Refresh(trigger->slot);
    const Entry& self = entries[static_cast<size_t>(trigger->slot)];
    const Vector3 from = m.previous, to = self.shape.Center();
    const float radius = self.shape.Radius();
    const int layerMask = m.layerMask;
    m.previous = to;
    const Vector3 path = to - from;
    const float length = glm::length(path);
    const Vector3 direction = length > 0.0f ? path / length : Vector3(0.0f, 0.0f, 1.0f);

    contacts.clear();
    const Vector3 reach(radius + BinPadding);
    // The trigger's own slot and object, compared through this system's own tables so that a
    // candidate's collider is not read.
    const int selfSlot = trigger->slot;
    const GameObject* selfObject = owners[static_cast<size_t>(selfSlot)];
    const Vector3 sweptMin = glm::min(from, to) - reach, sweptMax = glm::max(from, to) + reach;
    ForEachNear(sweptMin, sweptMax, layerMask, [&](int slot) {
        // A grid cell holds far more than the sweep can reach: a shape whose bounds miss the
        // swept box (already padded) cannot be touched, and the box test is a few comparisons.
        const Bounds& box = bounds[static_cast<size_t>(slot)];
        if (box.max.x < sweptMin.x || box.min.x > sweptMax.x || box.max.z < sweptMin.z || box.min.z > sweptMax.z ||
            box.max.y < sweptMin.y || box.min.y > sweptMax.y)
            return;
        if (slot == selfSlot || owners[static_cast<size_t>(slot)] == selfObject) return;
        const Entry& e = entries[static_cast<size_t>(slot)];
        Contact c;
        if (!e.shape.SweepSphere(from, direction, length, radius, c.distance)) return;
        c.id = e.id;
        c.slot = slot;
        c.touchingAtEnd = e.shape.OverlapsSphere(to, radius);
        contacts.push_back(c);
    });
    std::sort(contacts.begin(), contacts.end(), [](const Contact& a, const Contact& b) {
        return a.distance != b.distance ? a.distance < b.distance : a.id < b.id;
    });

    // A contact is new unless the trigger already overlapped that collider when the last sweep
    // ended; what it still overlaps now is carried to the next sweep.
    // Copied rather than swapped, so that each list keeps the room it has grown.
    previousTouching.assign(m.touching.begin(), m.touching.end());
    m.touching.clear();
    // Each mover's list grows at once to the most any mover has needed, rather than step by step
    // in every one of them as projectiles meet ever larger crowds.
    const size_t touchingNow = static_cast<size_t>(
        std::count_if(contacts.begin(), contacts.end(), [](const Contact& c) { return c.touchingAtEnd; }));
    mostTouching = std::max(mostTouching, touchingNow);
    if (touchingNow > m.touching.capacity()) m.touching.reserve(mostTouching);
    for (const Contact& c : contacts)
        if (c.touchingAtEnd) m.touching.push_back(c.id);

    TriggerListener* listener = m.listener;
    for (const Contact& c : contacts) {
        if (std::find(previousTouching.begin(), previousTouching.end(), c.id) != previousTouching.end()) continue;
        // A callback may disable, destroy or re-register anything: check both sides every time.
        const Mover& now = movers[index];
        if (now.removed || now.listener != listener || trigger->slot < 0 || trigger->gameObject()->IsDestroyed()) break;
        if (Collider* other = LiveCollider(c.slot, c.id)) listener->OnTriggerEnter(other);
    }
    previousTouching.clear();
}

}  // namespace Platform
