#pragma once
#include <memory>

#include "Platform/Component.h"
#include "Platform/ObjectPool.h"
#include "Platform/Resources.h"

namespace Platform {
class GameObject;
}

namespace Hexhold {

// The level's pool of off-screen indicators that point at tower-destroying enemies. Taking and
// releasing an indicator do nothing else: the indicator shows and hides itself.
class TowerDestroyingIndicatorsPool : public Platform::Component {
public:
    // ---- Template fields, read when the pool's object is created ----
    std::shared_ptr<Platform::Prefab> prefab;  // the indicator
    bool collectionChecks = true;
    int maxPoolSize = 15;
    int defaultPoolSize = 2;

    // The pool; made when the pool's object is created. A new indicator is a copy of `prefab`
    // under the pool; one the pool drops is destroyed with its object.
    std::unique_ptr<Platform::ObjectPool<Platform::GameObject>> AllIndicators;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool destroying = false;
};

}  // namespace Hexhold
