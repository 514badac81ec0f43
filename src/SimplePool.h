#pragma once
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "Platform/GameObject.h"
#include "Platform/Log.h"
#include "Platform/Resources.h"
#include "Platform/World.h"

namespace Hexhold {

// A pool of scene objects built from one template. Instances handed out are listed in
// `Instances`; released ones wait inactive under `container`.
//
// A pool told to grow in batches doubles, when it runs dry, making as many as it has made at once,
// so that a battle whose crowd creeps up does not make one object in this frame and one in the
// next. The objects made ahead wait apart, and each is handed out only when the pool would have
// made a new one, in the order they were made; `asNew` then gives it the place in the frame a
// new object would take (see World::UpdateAsNew), so that the game plays out as it would have.
template <class T>
class SimplePool {
public:
    static constexpr size_t DefaultCapacity = 10;
    // Limits the waiting instances only; the number handed out at once has no limit.
    static constexpr size_t MaxSize = 10000;

    SimplePool(std::shared_ptr<Platform::Prefab> prefab, Platform::Transform* container)
            : prefab(std::move(prefab)), container(container) {
        pool.reserve(DefaultCapacity);
    }
    ~SimplePool() = default;
    SimplePool(const SimplePool&) = delete;
    SimplePool& operator=(const SimplePool&) = delete;

    std::vector<T*> Instances;

    T* Get() {
        T* instance = nullptr;
        while (!pool.empty() && instance == nullptr) {
            instance = pool.back();
            pool.pop_back();
        }
        if (instance == nullptr) instance = TakeAhead();
        if (instance == nullptr) instance = MakeBatch();
        if (instance == nullptr) return nullptr;
        Instances.push_back(instance);
        instance->gameObject()->SetActive(true);
        return instance;
    }

    void Release(T* instance) {
        if (instance == nullptr) return;
        if (std::find(pool.begin(), pool.end(), instance) != pool.end()) {
            Platform::Log::Error("Trying to release an object that has already been released to the pool.");
            return;
        }
        // Comes before the size check, so an instance destroyed below does not stay listed.
        std::erase(Instances, instance);
        instance->gameObject()->SetActive(false);
        // With 10000 already waiting, the next one released is destroyed instead of kept.
        if (pool.size() >= MaxSize) {
            Platform::Destroy(instance->gameObject());
            return;
        }
        pool.push_back(instance);
    }

    // Release erases its argument from Instances, which is what ends the loop; a range-based for
    // would be iterating over a list that shrinks under it.
    void ReleaseInstances() {
        while (!Instances.empty()) Release(Instances.front());
    }

    size_t CountInactive() const { return pool.size() + ahead.size() - nextAhead; }

    void GrowInBatches(std::function<void(T*)> asNew) {
        batches = true;
        takeAsNew = std::move(asNew);
    }

private:
    // The next object made ahead, or none.
    T* TakeAhead() {
        if (nextAhead == ahead.size()) return nullptr;
        T* instance = ahead[nextAhead++];
        Platform::World::Current().UpdateAsNew(instance->gameObject());
        if (takeAsNew) takeAsNew(instance);
        return instance;
    }
    // One for now and, in batches, as many more as were made before, less one, to wait ahead.
    T* MakeBatch() {
        const size_t before = made;
        T* first = Create();
        if (first == nullptr || !batches) return first;
        ahead.clear();
        nextAhead = 0;
        for (size_t i = 1; i < before && made < MaxSize; ++i) {
            T* extra = Create();
            if (extra == nullptr) break;
            extra->gameObject()->SetActive(false);
            ahead.push_back(extra);
        }
        return first;
    }

    T* Create() {
        if (!prefab || !prefab->build) {
            Platform::Log::Error("SimplePool: no template to create an instance from.");
            return nullptr;
        }
        Platform::GameObject* go = prefab->Instantiate(container);
        T* component = go != nullptr ? go->GetComponentInChildren<T>(true) : nullptr;
        if (component == nullptr) Platform::Log::Error("SimplePool: the template has no component of the pooled type.");
        if (component != nullptr) ++made;
        return component;
    }

    std::vector<T*> pool;  // inactive instances, last released first out
    std::shared_ptr<Platform::Prefab> prefab;
    Platform::Transform* container;
    size_t made = 0;
    bool batches = false;
    std::function<void(T*)> takeAsNew;
    std::vector<T*> ahead;  // made ahead, in the order they were made; those before nextAhead are taken
    size_t nextAhead = 0;
};

}  // namespace Hexhold
