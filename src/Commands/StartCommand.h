/*
 * Declares the start-up command, whose dependencies arrive through Inject and are used by Execute.
 * Inject must run first, since the pointers start as null. A further manager needs a forward
 * declaration, a pointer member, a line in Inject and its Init call in Execute.
 */
#pragma once
#include "Platform/Framework/Context.h"
#include "Utils/Signals.h"

namespace Hexhold {

// Forward declarations are enough here because the class holds only pointers; the source file
// includes the full headers.
class AnalyticsManager;
class ProgressManager;
class CurrencyManager;
class PauseManager;
class SoundManager;
class TouchManager;
class HexManager;
class PlayerXPManager;
class TreasureManager;
class TowersManager;
class WavesManager;
class EnemiesManager;
class TutorManager;

// Initialises the managers once, in their fixed order, and announces the game as initialised.
class StartCommand {
public:
    // The order of these lines does not set the order of initialisation; Execute does.
    void Inject(Platform::Framework::Injector& in) {
        in(gameInitedSignal);
        in(analyticsManager);
        in(progressManager);
        in(towersManager);
        in(currencyManager);
        in(soundManager);
        in(pauseManager);
        in(wavesManager);
        in(touchManager);
        in(hexManager);
        in(playerXPManager);
        in(enemiesManager);
        in(tutorManager);
        in(treasureManager);
    }
    void Execute();

private:
    GameInitedSignal* gameInitedSignal = nullptr;
    AnalyticsManager* analyticsManager = nullptr;
    ProgressManager* progressManager = nullptr;
    TowersManager* towersManager = nullptr;
    CurrencyManager* currencyManager = nullptr;
    SoundManager* soundManager = nullptr;
    PauseManager* pauseManager = nullptr;
    WavesManager* wavesManager = nullptr;
    TouchManager* touchManager = nullptr;
    HexManager* hexManager = nullptr;
    PlayerXPManager* playerXPManager = nullptr;
    EnemiesManager* enemiesManager = nullptr;
    TutorManager* tutorManager = nullptr;
    TreasureManager* treasureManager = nullptr;
};

}  // namespace Hexhold
