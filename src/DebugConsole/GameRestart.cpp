#include "DebugConsole/GameRestart.h"

#include "Platform/GameObject.h"
#include "Platform/SceneManager.h"
#include "Platform/Time.h"
#include "Platform/World.h"
#include "Startup/MainContextRoot.h"
#include "Utils/Constants.h"
#include "Utils/CoroutineExecutor.h"

namespace Hexhold {

void GameRestart::Restart() {
    auto load = Platform::SceneManager::Instance().LoadSceneAsync(Constants::FirstInitScene);
    if (!load) return;
    load->OnCompleted([](Platform::AsyncOperation&) {
        // The old game's scenes, and every view listening to its signals, are gone by now: its
        // context and the routines that outlive scenes can follow before the first scene loads
        // the main scene again.
        Platform::World& world = Platform::World::Current();
        if (MainContextRoot::Instance != nullptr) world.DestroyImmediate(MainContextRoot::Instance->gameObject());
        if (CoroutineExecutor::Instance != nullptr) world.DestroyImmediate(CoroutineExecutor::Instance->gameObject());
        Platform::Time::SetTimeScale(1.0f);
    });
}

}  // namespace Hexhold
