#include "Commands/StartCommand.h"

#include "Managers/CurrencyManager.h"
#include "Managers/HexManager.h"
#include "Managers/PauseManager.h"
#include "Managers/ProgressManager.h"
#include "Managers/TouchManager.h"
#include "Managers/TreasureManager.h"
#include "Platform/Input.h"

namespace Hexhold {

void StartCommand::Execute() {
    Platform::Input::SetMultiTouchEnabled(false);
    progressManager->Init();
    currencyManager->Init();
    pauseManager->Init();
    touchManager->Init();
    hexManager->Init();
    treasureManager->Init();
    gameInitedSignal->Dispatch();
}

}  // namespace Hexhold
