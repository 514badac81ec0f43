#pragma once
#include <any>
#include <list>

#include "Platform/Framework/Context.h"
#include "Platform/Routine.h"
#include "Types/SceneInfo.h"
#include "Utils/Signals.h"

namespace Hexhold {

class Config;
class PauseManager;

// Loads and unloads the panel scenes by type, pausing the game for the panels whose row says so,
// and restarts the level flow through the loading scene.
class ScenesLoader {
public:
    void Inject(Platform::Framework::Injector& in) {
        in(onSceneViewLoadedSignal);
        in(onSceneViewUnloadedSignal);
        in(gamePauseWithDelaySignal);
        in(config);
        in(pauseManager);
    }

    void LoadScene(SceneType type, std::any data = {}, bool additive = true);
    void UnloadScene(SceneType type, std::any data = {});
    void PauseIfRequired(SceneType type);

    // In flight; at most one entry per type in each.
    const std::list<SceneInfo>& LoadingSceneInfos() const { return loadingSceneInfos; }
    const std::list<SceneInfo>& UnloadingSceneInfos() const { return unloadingSceneInfos; }

private:
    Platform::Routine WaitForUnpauseAndLoad(SceneType type, std::any data, bool additive);
    Platform::Routine LoadLoadingScene();
    void InternalLoad(SceneInfo info, bool additive);
    void OnLoaded(SceneType type);

    OnSceneViewLoadedSignal* onSceneViewLoadedSignal = nullptr;
    OnSceneViewUnloadedSignal* onSceneViewUnloadedSignal = nullptr;
    GamePauseWithDelaySignal* gamePauseWithDelaySignal = nullptr;
    Config* config = nullptr;
    PauseManager* pauseManager = nullptr;
    std::list<SceneInfo> loadingSceneInfos;
    std::list<SceneInfo> unloadingSceneInfos;
};

}  // namespace Hexhold
