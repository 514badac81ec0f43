/*
 * Builds the indicator pool on waking and tears it down on destruction. Both pool callbacks
 * capture this component, so the pool must not outlive it.
 */
#include "TowerDestroyingIndicatorsPool.h"

#include "Platform/GameObject.h"
#include "Platform/Log.h"
#include "Platform/World.h"

namespace Hexhold {

void TowerDestroyingIndicatorsPool::Awake() {
    Platform::ObjectPool<Platform::GameObject>::Functions functions;
    functions.create = [this]() -> Platform::GameObject* {
        // Without a usable template the failure is logged and the pool gets null, so onDestroy has
        // to accept null too.
        if (prefab == nullptr || !prefab->build) {
            Platform::Log::Error("TowerDestroyingIndicatorsPool: no indicator template to make an indicator from");
            return nullptr;
        }
        return prefab->Instantiate(transform());
    };
    functions.onDestroy = [this](Platform::GameObject* indicator) {
        // While the pool itself goes, its indicators go with it.
        if (!destroying && indicator != nullptr) Platform::Destroy(indicator);
    };
    AllIndicators = std::make_unique<Platform::ObjectPool<Platform::GameObject>>(std::move(functions), collectionChecks,
                                                                                 defaultPoolSize, maxPoolSize);
}

void TowerDestroyingIndicatorsPool::OnDestroy() {
    // Set before the reset, so that any onDestroy call made during the pool's teardown skips
    // Platform::Destroy.
    destroying = true;
    AllIndicators.reset();
}

}  // namespace Hexhold
