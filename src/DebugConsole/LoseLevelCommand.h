#pragma once
#include "Platform/Framework/Context.h"
#include "Types/LoseReason.h"
#include "Utils/Signals.h"

namespace Hexhold {

class ProgressManager;
class ScenesLoader;

// The level was lost: map input stops, the failure haptic plays, the level's experience and
// player level are cleared and the lose panel loads. Created afresh for every dispatch; a level
// that already has its outcome is left alone.
class LoseLevelCommand {
public:
    void Inject(Platform::Framework::Injector& in) {
        in(scenesLoader);
        in(blockInputSignal);
        in(progressManager);
    }
    void Execute(LoseReason reason);

private:
    ScenesLoader* scenesLoader = nullptr;
    BlockInputSignal* blockInputSignal = nullptr;
    ProgressManager* progressManager = nullptr;
};

}  // namespace Hexhold
