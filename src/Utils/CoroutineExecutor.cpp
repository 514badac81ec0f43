/*
 * Keeps one persistent instance, claimed in Awake and given up in OnDestroy.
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

void CoroutineExecutor::OnDestroy() {
    // A duplicate removed in Awake must not clear the winner's Instance.
    if (Instance == this) Instance = nullptr;
}

}  // namespace Hexhold
