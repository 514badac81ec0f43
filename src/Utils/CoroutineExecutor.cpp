/*
 * Keeps one executor alive across scene loads and starts routines on it, or on the world's
 * persistent runner while no instance is registered.
 */
#include "Utils/CoroutineExecutor.h"

#include "Platform/World.h"

namespace Hexhold {

CoroutineExecutor* CoroutineExecutor::Instance = nullptr;

void CoroutineExecutor::Awake() {
    if (Instance != nullptr && Instance != this) {
        Platform::Destroy(gameObject());
        return;
    }
    Instance = this;
    Platform::DontDestroyOnLoad(gameObject());
}

Platform::RoutineHandle CoroutineExecutor::StartPersistent(Platform::Routine routine) {
    if (Instance != nullptr) return Instance->StartCoroutine(std::move(routine));
    return Platform::World::Current().PersistentRunner().Start(std::move(routine));
}

void CoroutineExecutor::OnDestroy() {
    // A duplicate is destroyed too, and must not clear the surviving instance.
    if (Instance == this) Instance = nullptr;
}

}  // namespace Hexhold
