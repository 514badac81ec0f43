/*
 * Runs each manager's Init in turn and only then dispatches gameInitedSignal, so its listeners
 * find them all initialised.
 */
#include "Commands/StartCommand.h"

#include "Managers/AnalyticsManager.h"
#include "Managers/CurrencyManager.h"
#include "Managers/EnemiesManager.h"
#include "Managers/HexManager.h"
#include "Managers/PauseManager.h"
#include "Managers/PlayerXPManager.h"
#include "Managers/ProgressManager.h"
#include "Managers/SoundManager.h"
#include "Managers/TouchManager.h"
#include "Managers/TowersManager.h"
#include "Managers/TreasureManager.h"
#include "Managers/TutorManager.h"
#include "Managers/WavesManager.h"
#include "Platform/Input.h"

namespace Hexhold {

void StartCommand::Execute() {
    Platform::Input::SetMultiTouchEnabled(false);
    analyticsManager->Init();
    progressManager->Init();
    towersManager->Init();
    currencyManager->Init();
    // The switches below are read from progressManager, whose Init has run by now; moving this
    // block above it would apply the values from before that Init.
    soundManager->Init();
    // The player's switches, as saved.
    soundManager->SetSoundEnabled(progressManager->SoundOn);
    soundManager->SetMusicEnabled(progressManager->MusicOn);
    pauseManager->Init();
    wavesManager->Init();
    touchManager->Init();
    hexManager->Init();
    playerXPManager->Init();
    enemiesManager->Init();
    tutorManager->Init();
    treasureManager->Init();
    gameInitedSignal->Dispatch();
}

}  // namespace Hexhold
