/*
 * Swaps in a fresh main scene while the loading scene is up. Init, called by the mediator on
 * registration, starts a coroutine that loads the main scene additively and waits for it.
 * OnMainSceneLoaded then unloads the loading scene, dispatches false on the pause and input
 * signals, resets the managers between the two and settles whether the lobby panel opens.
 */
#include "Startup/GameLoaderView.h"

#include "Managers/EnemiesManager.h"
#include "Managers/HexManager.h"
#include "Managers/ProgressManager.h"
#include "Managers/ScenesLoader.h"
#include "Managers/SkillsManager.h"
#include "Managers/TowersManager.h"
#include "Managers/WavesManager.h"
#include "Platform/Framework/Context.h"
#include "Platform/SceneManager.h"
#include "Utils/Constants.h"
#include "Utils/Debugger/Debugger.h"
#include "Views/ScenesLoaderCover.h"

namespace Hexhold {

void GameLoaderView::Inject(Platform::Framework::Injector& in) {
    in(scenesLoader);
    in(hexManager);
    in(enemiesManager);
    in(skillsManager);
    in(towersManager);
    in(wavesManager);
    in(progressManager);
    in(blockInputSignal);
    in(gamePauseWithDelaySignal);
}

void GameLoaderView::Init() {
    Debugger::Log("Game Initializer Init", LogsCategory::LoadingProcess);
    StartCoroutine(LoadMainScene());
}

Platform::Routine GameLoaderView::LoadMainScene() {
    Debugger::Log("Loading MainScene scene...", LogsCategory::LoadingProcess);
    // load lives in the coroutine's frame, so the lambda below may hold it by reference while the
    // routine is suspended.
    auto load =
        Platform::SceneManager::Instance().LoadSceneAsync(Constants::MainSceneName, Platform::LoadSceneMode::Additive);
    if (!load) co_return;
    // Polled after the frame's updates, so the new main scene's objects have started (the level
    // builder has read the lobby flag) before the flag is cleared below.
    co_await Platform::WaitUntil([&load] { return load->isDone(); });
    if (ScenesLoaderCover::Instance != nullptr) ScenesLoaderCover::Instance->Hide(nullptr);
    OnMainSceneLoaded();
}

void GameLoaderView::OnMainSceneLoaded() {
    Debugger::Log("MainScene loaded, unloading LoadingScene...", LogsCategory::LoadingProcess);
    Platform::SceneManager::Instance().UnloadSceneAsync(Constants::LoadingSceneName);
    gamePauseWithDelaySignal->Dispatch(false, 0.0f);
    hexManager->Reset();
    enemiesManager->Reset();
    skillsManager->Reset();
    towersManager->Reset();
    progressManager->LevelOutcomeDecided = false;
    wavesManager->Reset();
    blockInputSignal->Dispatch(false);
    // A tutorial level with the flag unset takes neither branch: no lobby opens and nothing is
    // saved. With the flag set, the lobby is skipped and the flag is cleared and saved, so that
    // one restart uses it up.
    if (!progressManager->IsTutorLevel() && !progressManager->DontShowLobbyOnRestart) {
        scenesLoader->LoadScene(SceneType::LobbyPanel);
    } else if (progressManager->DontShowLobbyOnRestart) {
        progressManager->DontShowLobbyOnRestart = false;
        progressManager->SaveDontShowLobbyOnRestartInfo();
    }
}

}  // namespace Hexhold
