#pragma once
#include "Platform/Framework/Context.h"
#include "Utils/Signals.h"

namespace Hexhold {

// Pause is the time scale at 0. Pausing takes effect at once; unpausing after a real-time delay,
// and a pause that arrives during the delay wins.
class PauseManager {
public:
    bool IsPause = false;

    void Inject(Platform::Framework::Injector& in) { in(gamePauseWithDelaySignal); }
    void Init();
    void ProcessPause(bool isPause, float delay);
    void SetPause();

private:
    GamePauseWithDelaySignal* gamePauseWithDelaySignal = nullptr;
};

}  // namespace Hexhold
