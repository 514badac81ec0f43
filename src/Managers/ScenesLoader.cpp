/*
 * Turns requests for scenes by type into asynchronous loads and unloads, and signals listeners
 * when a started one completes. A panel load waits until the game is unpaused, asks for a pause if
 * the panel's row wants one, then records an entry that carries the caller's data. The completion
 * callback hands that entry to the listeners and drops it. The loading scene takes its own path
 * without an entry. The two lists of entries also act as guards: a second request for a type still
 * in flight is refused.
 */
#include "Managers/ScenesLoader.h"

#include <algorithm>

#include "Managers/PauseManager.h"
#include "Options/Config.h"
#include "Platform/Log.h"
#include "Platform/SceneManager.h"
#include "Platform/World.h"
#include "Utils/CoroutineExecutor.h"
#include "Views/ScenesLoaderCover.h"

namespace Hexhold {

namespace {
std::list<SceneInfo>::iterator FirstOfType(std::list<SceneInfo>& infos, SceneType type) {
    return std::find_if(infos.begin(), infos.end(), [type](const SceneInfo& i) { return i.Type == type; });
}
}  // namespace

void ScenesLoader::LoadScene(SceneType type, std::any data, bool additive) {
    if (type == SceneType::LoadingScene) {
        if (ScenesLoaderCover::Instance != nullptr) ScenesLoaderCover::Instance->Show(false);
        CoroutineExecutor::StartPersistent(LoadLoadingScene());
        return;
    }
    // The wait tests its condition at once: unpaused, the load starts within this call.
    CoroutineExecutor::StartPersistent(WaitForUnpauseAndLoad(type, std::move(data), additive));
    // If the game was paused, the wait above is still pending here, and the panel's pause is asked
    // for ahead of its load.
    PauseIfRequired(type);
}

Platform::Routine ScenesLoader::WaitForUnpauseAndLoad(SceneType type, std::any data, bool additive) {
    co_await Platform::WaitUntil([this] { return !pauseManager->IsPause; });
    // After a wait, the pause asked for at the request has ended, so it is asked for again before
    // the load.
    PauseIfRequired(type);
    InternalLoad(SceneInfo(type, std::move(data)), additive);
}

Platform::Routine ScenesLoader::LoadLoadingScene() {
    co_await Platform::WaitForSecondsRealtime(0.5f);
    auto op = Platform::SceneManager::Instance().LoadSceneAsync(ToString(SceneType::LoadingScene),
                                                                Platform::LoadSceneMode::Single);
    if (!op) co_return;
    op->OnCompleted([this](Platform::AsyncOperation&) { OnLoaded(SceneType::LoadingScene); });
}

void ScenesLoader::InternalLoad(SceneInfo info, bool additive) {
    if (FirstOfType(loadingSceneInfos, info.Type) != loadingSceneInfos.end()) {
        Platform::Log::Warning("ScenesLoader => Multiple scene load attempts are prohibited!");
        return;
    }
    const SceneType type = info.Type;
    loadingSceneInfos.push_back(std::move(info));
    auto op = Platform::SceneManager::Instance().LoadSceneAsync(
        ToString(type), additive ? Platform::LoadSceneMode::Additive : Platform::LoadSceneMode::Single);
    if (!op) {
        // No operation means no completion callback, so the entry has to go here; left behind, it
        // would block later loads of this type.
        loadingSceneInfos.erase(FirstOfType(loadingSceneInfos, type));
        return;
    }
    op->OnCompleted([this, type](Platform::AsyncOperation&) { OnLoaded(type); });
}

void ScenesLoader::OnLoaded(SceneType type) {
    auto it = FirstOfType(loadingSceneInfos, type);
    // The loading scene's load never records an entry, so its listeners receive none.
    onSceneViewLoadedSignal->Dispatch(it != loadingSceneInfos.end() ? &*it : nullptr);
    // Looked up afresh because listeners ran in between and may have changed the list. The entry
    // stays listed while they run, so InternalLoad refuses the same type until they are done.
    it = FirstOfType(loadingSceneInfos, type);
    if (it != loadingSceneInfos.end()) loadingSceneInfos.erase(it);
}

void ScenesLoader::UnloadScene(SceneType type, std::any data) {
    const char* name = ToString(type);
    // A scene that is not found is passed over silently, with no unloaded signal.
    if (Platform::SceneManager::Instance().GetSceneByName(name) == nullptr) return;
    if (FirstOfType(unloadingSceneInfos, type) != unloadingSceneInfos.end()) {
        Platform::Log::Warning("ScenesLoader => Multiple scene unload attempts are prohibited!");
        return;
    }
    unloadingSceneInfos.emplace_back(type, std::move(data));
    auto op = Platform::SceneManager::Instance().UnloadSceneAsync(name);
    if (!op) {
        unloadingSceneInfos.erase(FirstOfType(unloadingSceneInfos, type));
        return;
    }
    op->OnCompleted([this, type](Platform::AsyncOperation&) {
        auto it = FirstOfType(unloadingSceneInfos, type);
        if (it == unloadingSceneInfos.end()) return;
        onSceneViewUnloadedSignal->Dispatch(&*it);
        it = FirstOfType(unloadingSceneInfos, type);
        if (it != unloadingSceneInfos.end()) unloadingSceneInfos.erase(it);
    });
}

void ScenesLoader::PauseIfRequired(SceneType type) {
    for (const PanelConfig& row : config->PanelsConfig().PanelsConfigs) {
        if (row.SceneType != type) continue;
        if (row.PauseOnOpen) gamePauseWithDelaySignal->Dispatch(true, 0.0f);
        // The first row of the type settles it, whether or not it asked for a pause.
        return;
    }
}

}  // namespace Hexhold
