/*
 * Starts a level either by itself or when the level-started signal is raised, then loads its map
 * and HUD in a coroutine. Start subscribes first and then picks the way in; both ways end in
 * SpawnNewLevel, which runs SpawnLevel. That routine awaits the map prefab, instantiates it, and
 * asks the scene loader for the game panel.
 */
#include "Views/LevelBuilderView.h"

#include "Managers/ProgressManager.h"
#include "Managers/ScenesLoader.h"
#include "Platform/Application.h"
#include "Platform/Framework/Context.h"
#include "Platform/GameObject.h"
#include "Platform/Log.h"
#include "Platform/Transform.h"
#include "Utils/Constants.h"

namespace Hexhold {

void LevelBuilderView::Inject(Platform::Framework::Injector& in) {
    in(progressManager);
    in(scenesLoader);
    in(levelStartedSignal);
    in(gamePauseWithDelaySignal);
}

void LevelBuilderView::Start() {
    if (progressManager == nullptr || levelStartedSignal == nullptr) {
        if (Platform::Application::QuitRequested()) return;  // start-up stopped at an error already logged
        Platform::Log::Error("LevelBuilderView: no level can be built without the game's context");
        return;
    }
    // Must precede the dispatch below: the tutorial level is built only because this listener
    // hears the signal.
    levelStartedSignal->AddListener(this, &LevelBuilderView::SpawnNewLevel);
    if (progressManager->IsTutorLevel()) {
        levelStartedSignal->Dispatch();
    } else if (progressManager->DontShowLobbyOnRestart) {
        // Called directly rather than through the signal, so other listeners of the signal are not
        // told of this start.
        SpawnNewLevel();
        gamePauseWithDelaySignal->Dispatch(false, 0.0f);
    }
    // Otherwise the lobby's start button raises LevelStartedSignal.
}

void LevelBuilderView::OnDestroy() { levelStartedSignal->RemoveAllListeners(this); }

void LevelBuilderView::SpawnNewLevel() { StartCoroutine(SpawnLevel()); }

ResourceLoadTask<Platform::Prefab> LevelBuilderView::LoadPrefabFromPathAsync(const std::string& prefabPath) {
    if (prefabPath.empty()) {
        Platform::Log::Error("Prefab path is null or empty.");
        // A task with no prefab lets the caller await it and test for null, just as after a real
        // load.
        return ResourceLoadTask<Platform::Prefab>(nullptr);
    }
    return ResourceUtils::LoadAsync<Platform::Prefab>(prefabPath);
}

Platform::Routine LevelBuilderView::SpawnLevel() {
    const std::string path = std::string(Constants::LevelsPrefix) + progressManager->CurrentLevel().MapName;
    const ResourceLoadTask<Platform::Prefab> load = LoadPrefabFromPathAsync(path);
    const std::shared_ptr<Platform::Prefab> prefab = co_await load.Task();
    // A failed load leaves spawnedMap as it was and skips straight to the panel.
    if (prefab != nullptr) {
        // Built in the builder's scene, whichever scene is active, then moved to that scene's root.
        spawnedMap = prefab->Instantiate(transform());
        if (spawnedMap != nullptr) {
            spawnedMap->transform()->SetParent(nullptr, false);
            // Parented to the map, so it is destroyed together with it.
            if (lightningStrikePrefab != nullptr) lightningStrikePrefab->Instantiate(spawnedMap->transform());
        }
    }
    // Requested only after the load has finished, so the map object, if one was made, exists
    // before the panel is asked for.
    scenesLoader->LoadScene(SceneType::GamePanel);
}

}  // namespace Hexhold
