/*
 * Loads prefabs by resource path, at once or as an awaitable task. PathOf first reduces an untyped
 * argument to a path, and the async variants meet in LoadPrefabFromPathAsync, which deals with the
 * empty path of an unsupported type.
 */
#include "Managers/PrefabsManager.h"

#include "Platform/Log.h"
#include "Utils/Debugger/Debugger.h"
#include "Utils/ResourceUtils.h"

namespace Hexhold {

std::string PrefabsManager::PathOf(const std::any& prefabType) {
    // any_cast matches the exact stored type: a literal is held as const char*, so it needs its
    // own test, and a string_view would match neither.
    if (const auto* text = std::any_cast<std::string>(&prefabType)) return *text;
    if (const auto* chars = std::any_cast<const char*>(&prefabType)) return *chars;
    Debugger::LogError(std::string("Not found source type from prefab type object: ") +
                           (prefabType.has_value() ? prefabType.type().name() : "null"),
                       LogsCategory::Log);
    return {};
}

std::shared_ptr<Platform::Prefab> PrefabsManager::LoadPrefab(const std::any& prefabType) {
    return LoadPrefab(PathOf(prefabType));
}

std::shared_ptr<Platform::Prefab> PrefabsManager::LoadPrefab(const std::string& path) {
    return Platform::Resources::Load<Platform::Prefab>(path);
}

TaskBase<Platform::Prefab>::Awaitable PrefabsManager::LoadPrefabAsync(const std::any& prefabType) {
    return LoadPrefabFromPathAsync(PathOf(prefabType));
}

TaskBase<Platform::Prefab>::Awaitable PrefabsManager::LoadLevelPrefabAsync(const std::string& name) {
    return LoadPrefabFromPathAsync("Prefabs/Levels/" + name);
}

TaskBase<Platform::Prefab>::Awaitable PrefabsManager::LoadPrefabFromPathAsync(const std::string& path) {
    if (path.empty()) {
        Platform::Log::Error("Prefab path is null or empty.");
        TaskBase<Platform::Prefab> none;
        // The task is completed with null before it is handed out, so the caller has a finished
        // result to await.
        none.OnTaskCompleted(nullptr);
        return none.Task();
    }
    return ResourceUtils::LoadAsync<Platform::Prefab>(path).Task();
}

void PrefabsManager::UnloadPrefabs() { Platform::Resources::UnloadUnusedAssets(); }

}  // namespace Hexhold
