#pragma once
#include <any>
#include <memory>
#include <string>

#include "Platform/Resources.h"
#include "Utils/TaskBase.h"

namespace Hexhold {

// Loads templates by path from the resource folders. Nothing in the game calls it at present; it
// stays for tools and later content.
class PrefabsManager {
public:
    std::shared_ptr<Platform::Prefab> LoadPrefab(const std::any& prefabType);
    std::shared_ptr<Platform::Prefab> LoadPrefab(const std::string& path);
    TaskBase<Platform::Prefab>::Awaitable LoadPrefabAsync(const std::any& prefabType);
    TaskBase<Platform::Prefab>::Awaitable LoadLevelPrefabAsync(const std::string& name);
    void UnloadPrefabs();

private:
    static std::string PathOf(const std::any& prefabType);
    TaskBase<Platform::Prefab>::Awaitable LoadPrefabFromPathAsync(const std::string& path);
};

}  // namespace Hexhold
