#include "Commands/StartCommand.h"

#include "Managers/HexManager.h"
#include "Managers/PauseManager.h"
#include "Managers/ProgressManager.h"
#include "Platform/Input.h"

namespace Hexhold {

void StartCommand::Execute() {
    Platform::Input::SetMultiTouchEnabled(false);
    progressManager->Init();
    pauseManager->Init();
    hexManager->Init();
    gameInitedSignal->Dispatch();
}

}  // namespace Hexhold
