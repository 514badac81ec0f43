#pragma once
#include <deque>
#include <map>
#include <memory>
#include <vector>

#include "Platform/Component.h"
#include "Platform/Math.h"
#include "Platform/Resources.h"
#include "Types/FXType.h"

namespace Platform {
class GameObject;
}

namespace Hexhold {

// One kind of effect the pool keeps, and how many copies it makes up front.
struct FXEntry {
    FXType type = FXType::Explosion;
    std::shared_ptr<Platform::Prefab> prefab;
    int initialCount = 10;
};

// The level's particle effects, pooled by kind. Callers take an effect and hand it back at once:
// it plays on while it waits in its kind's queue and is restarted when its turn comes again, after
// the others of its kind.
class FXPool : public Platform::Component {
public:
    // The latest pool created.
    static FXPool* Instance;

    // ---- Template fields, read when the pool's object is created ----
    std::vector<FXEntry> fxEntries;

    // The front effect of the kind's queue (or a new copy when the queue is empty), placed and
    // restarted; none for a kind without a template.
    Platform::GameObject* GetFX(FXType type, const Platform::Vector3& position, const Platform::Quaternion& rotation);
    // Back under the pool and to the end of the kind's queue; it is not stopped.
    void ReturnFX(FXType type, Platform::GameObject* fx);

    // Effects waiting in the kind's queue.
    int QueuedCount(FXType type) const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // A copy of the template under the pool that has not woken: it plays first when it is taken.
    Platform::GameObject* CreateCopy(const Platform::Prefab& prefab);

    // Instance ids, so that an effect destroyed elsewhere is skipped rather than reused.
    std::map<FXType, std::deque<int>> pool;
    std::map<FXType, std::shared_ptr<Platform::Prefab>> prefabLookup;
};

}  // namespace Hexhold
