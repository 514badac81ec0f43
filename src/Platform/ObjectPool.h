#pragma once
#include <algorithm>
#include <functional>
#include <vector>

#include "Platform/Log.h"

namespace Platform {

// The engine's generic pool of reusable items, made and disposed of by the owner's functions.
// Get hands out an idle item (the last released first) or makes one; Release takes it back, or
// disposes of it when `maxSize` items are already idle. With collection checks, releasing an item
// that is already idle is refused with an error.
template <class T>
class ObjectPool {
public:
    struct Functions {
        std::function<T*()> create;
        std::function<void(T*)> onGet;
        std::function<void(T*)> onRelease;
        std::function<void(T*)> onDestroy;
    };

    ObjectPool(Functions functions, bool collectionCheck = true, int defaultCapacity = 10, int maxSize = 10000)
            : functions(std::move(functions)), collectionCheck(collectionCheck), maxSize(std::max(1, maxSize)) {
        idle.reserve(static_cast<size_t>(std::max(0, defaultCapacity)));
    }
    ~ObjectPool() { Clear(); }
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    // None when there is no idle item and the create function gives none.
    T* Get() {
        T* item = nullptr;
        if (!idle.empty()) {
            item = idle.back();
            idle.pop_back();
        } else if (functions.create) {
            item = functions.create();
            if (item != nullptr) ++countAll;
        }
        if (item != nullptr && functions.onGet) functions.onGet(item);
        return item;
    }

    void Release(T* item) {
        if (item == nullptr) return;
        if (collectionCheck && std::find(idle.begin(), idle.end(), item) != idle.end()) {
            Log::Error("Trying to release an object that has already been released to the pool.");
            return;
        }
        if (functions.onRelease) functions.onRelease(item);
        if (static_cast<int>(idle.size()) < maxSize) {
            idle.push_back(item);
            return;
        }
        --countAll;
        if (functions.onDestroy) functions.onDestroy(item);
    }

    // Disposes of every idle item; items handed out stay with their holders.
    void Clear() {
        std::vector<T*> items;
        items.swap(idle);
        for (T* item : items) {
            --countAll;
            if (functions.onDestroy) functions.onDestroy(item);
        }
    }

    int CountAll() const { return countAll; }
    int CountInactive() const { return static_cast<int>(idle.size()); }
    int CountActive() const { return countAll - CountInactive(); }

private:
    Functions functions;
    bool collectionCheck;
    int maxSize;
    std::vector<T*> idle;
    int countAll = 0;
};

}  // namespace Platform
