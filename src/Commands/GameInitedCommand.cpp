/*
 * Finishes start-up from the saved progress: it stores the first-launch information if that is
 * still due, loads the lobby unless no level is passed or progress forbids it, then logs and ends
 * the timing.
 */
#include "Commands/GameInitedCommand.h"

#include "Managers/ProgressManager.h"
#include "Managers/ScenesLoader.h"
#include "Utils/Debugger/Debugger.h"
#include "Utils/TimeMeasurement.h"

namespace Hexhold {

void GameInitedCommand::Execute() {
    if (!progressManager->IsFirstLaunchCompleted) progressManager->SaveFirstLaunchInfo();
    if (progressManager->MaxPassedActualLevelNum != 0 && !progressManager->DontShowLobbyOnRestart)
        scenesLoader->LoadScene(SceneType::LobbyPanel);
    Debugger::Log("Game successfully Inited", LogsCategory::LoadingProcess);
    TimeMeasurement::FinishMeasure(MeasurementType::Startup);
}

}  // namespace Hexhold
