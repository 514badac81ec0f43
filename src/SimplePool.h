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
template <class T>
class SimplePool {
public:
    static constexpr size_t DefaultCapacity = 10;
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
        if (instance == nullptr) instance = Create();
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
        std::erase(Instances, instance);
        instance->gameObject()->SetActive(false);
        if (pool.size() >= MaxSize) {
            Platform::Destroy(instance->gameObject());
            return;
        }
        pool.push_back(instance);
    }

    void ReleaseInstances() {
        while (!Instances.empty()) Release(Instances.front());
    }

    size_t CountInactive() const { return pool.size(); }

private:
    T* Create() {
        if (!prefab || !prefab->build) {
            Platform::Log::Error("SimplePool: no template to create an instance from.");
            return nullptr;
        }
        Platform::GameObject* go = prefab->Instantiate(container);
        T* component = go != nullptr ? go->GetComponentInChildren<T>(true) : nullptr;
        if (component == nullptr) Platform::Log::Error("SimplePool: the template has no component of the pooled type.");
        return component;
    }

    std::vector<T*> pool;  // inactive instances, last released first out
    std::shared_ptr<Platform::Prefab> prefab;
    Platform::Transform* container;
};

}  // namespace Hexhold
