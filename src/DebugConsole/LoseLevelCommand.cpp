/*
 * Settles a lost level once, guarded by an outcome flag that lives in the progress manager because
 * the command itself does not outlast its dispatch.
 */
#include "DebugConsole/LoseLevelCommand.h"

#include "Managers/ProgressManager.h"
#include "Managers/ScenesLoader.h"
#include "Platform/Log.h"
#include "Utils/HapticFeedback.h"

namespace Hexhold {

void LoseLevelCommand::Execute(LoseReason reason) {
    if (progressManager->LevelOutcomeDecided) {
        Platform::Log::Warning("LoseLevelCommand: the level has already ended; this loss is ignored");
        return;
    }
    // Set before the steps below, so a loss dispatched from within one of them is turned away
    // above.
    progressManager->LevelOutcomeDecided = true;
    blockInputSignal->Dispatch(true);
    HapticFeedback::Play(HapticFeedback::LevelLost);
    progressManager->LevelLose(reason);
    scenesLoader->LoadScene(SceneType::LosePanel);
}

}  // namespace Hexhold
