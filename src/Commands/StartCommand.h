#pragma once
#include "Platform/Framework/Context.h"
#include "Utils/Signals.h"

namespace Hexhold {

class ProgressManager;
class PauseManager;
class HexManager;

// Initialises the managers once, in their fixed order, and announces the game as initialised.
class StartCommand {
public:
    void Inject(Platform::Framework::Injector& in) {
        in(gameInitedSignal);
        in(progressManager);
        in(pauseManager);
        in(hexManager);
    }
    void Execute();

private:
    GameInitedSignal* gameInitedSignal = nullptr;
    ProgressManager* progressManager = nullptr;
    PauseManager* pauseManager = nullptr;
    HexManager* hexManager = nullptr;
};

}  // namespace Hexhold
