/*
 * Keeps a queue of instance ids for each effect kind and reuses the objects behind them. Awake
 * fills the queues with switched-off copies; GetFX takes the front id, or builds a copy, and
 * restarts it; ReturnFX puts the id at the back. An effect that is not returned simply leaves the
 * rotation.
 */
#include "FXPool.h"

#include <string>

#include "Platform/GameObject.h"
#include "Platform/Log.h"
#include "Platform/Transform.h"
#include "Platform/World.h"

namespace Hexhold {

FXPool* FXPool::Instance = nullptr;

void FXPool::Awake() {
    Instance = this;
    for (const FXEntry& entry : fxEntries) {
        // Creates the queue even when the template is missing, so GetFX later returns null for
        // that kind without logging again.
        std::deque<int>& queue = pool[entry.type];
        if (entry.prefab == nullptr || !entry.prefab->build) {
            Platform::Log::Error(std::string("FXPool: No prefab registered for FXType ") + ToString(entry.type) + ".");
            continue;
        }
        prefabLookup[entry.type] = entry.prefab;
        for (int i = 0; i < entry.initialCount; ++i)
            if (Platform::GameObject* copy = CreateCopy(*entry.prefab)) queue.push_back(copy->GetInstanceID());
    }
}

void FXPool::OnDestroy() {
    // A newer pool may have taken over Instance, and that one must stay.
    if (Instance == this) Instance = nullptr;
}

Platform::GameObject* FXPool::CreateCopy(const Platform::Prefab& prefab) {
    return Platform::Instantiate(
        [&prefab](Platform::Transform* parent) {
            Platform::GameObject* go = prefab.build(parent);
            // Still inside the build, so the copy neither wakes nor plays until it is taken.
            if (go != nullptr) go->SetActive(false);
            return go;
        },
        transform());
}

Platform::GameObject* FXPool::GetFX(FXType type, const Platform::Vector3& position,
                                    const Platform::Quaternion& rotation) {
    auto found = pool.find(type);
    if (found == pool.end()) {
        Platform::Log::Warning(std::string("FXPool: No pool found for FXType ") + ToString(type) + ". Creating one.");
        // The empty queue is kept, so this warning appears once per kind.
        found = pool.emplace(type, std::deque<int>()).first;
        if (!prefabLookup.contains(type)) {
            Platform::Log::Error(std::string("FXPool: No prefab registered for FXType ") + ToString(type) + ".");
            return nullptr;
        }
    }
    const auto prefab = prefabLookup.find(type);
    if (prefab == prefabLookup.end()) return nullptr;

    Platform::GameObject* fx = nullptr;
    std::deque<int>& queue = found->second;
    // Ids of destroyed objects are dropped on the way: with a dead id in front of a live one, both
    // are removed and the second effect is used.
    while (fx == nullptr && !queue.empty()) {
        fx = Platform::World::Current().FindObject(queue.front());
        queue.pop_front();
        if (fx != nullptr && fx->IsDestroyed()) fx = nullptr;
    }
    // The queue ran dry, so the pool grows by one copy.
    if (fx == nullptr) fx = CreateCopy(*prefab->second);
    if (fx == nullptr) return nullptr;
    fx->transform()->SetPosition(position);
    fx->transform()->SetRotation(rotation);
    // Off and on again restarts its particle effects.
    fx->SetActive(false);
    fx->SetActive(true);
    return fx;
}

void FXPool::ReturnFX(FXType type, Platform::GameObject* fx) {
    if (fx == nullptr) return;
    fx->transform()->SetParent(transform());
    // The type must be the one the effect was taken as, or it will later play as another kind.
    pool[type].push_back(fx->GetInstanceID());
}

int FXPool::QueuedCount(FXType type) const {
    const auto found = pool.find(type);
    return found == pool.end() ? 0 : static_cast<int>(found->second.size());
}

}  // namespace Hexhold
