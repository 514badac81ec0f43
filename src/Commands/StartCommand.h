#pragma once
#include "Platform/Framework/Context.h"
#include "Utils/Signals.h"

namespace Hexhold {

class ProgressManager;
class CurrencyManager;
class PauseManager;
class TouchManager;
class HexManager;
class TreasureManager;

// Initialises the managers once, in their fixed order, and announces the game as initialised.
class StartCommand {
public:
    void Inject(Platform::Framework::Injector& in) {
        in(gameInitedSignal);
        in(progressManager);
        in(currencyManager);
        in(pauseManager);
        in(touchManager);
        in(hexManager);
        in(treasureManager);
    }
    void Execute();

private:
    GameInitedSignal* gameInitedSignal = nullptr;
    ProgressManager* progressManager = nullptr;
    CurrencyManager* currencyManager = nullptr;
    PauseManager* pauseManager = nullptr;
    TouchManager* touchManager = nullptr;
    HexManager* hexManager = nullptr;
    TreasureManager* treasureManager = nullptr;
};

}  // namespace Hexhold
