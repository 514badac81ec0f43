#pragma once
#include "Platform/Framework/Context.h"
#include "Utils/Signals.h"

namespace Hexhold {

// Pause is the time scale at 0. Pausing takes effect at once; unpausing after a real-time delay,
// and a pause that arrives during the delay wins. Unpaused, time runs at the game speed the HUD's
// fast-forward chose (1 or 2); a pause still stops it.
class PauseManager {
public:
    bool IsPause = false;
    static constexpr float FastSpeed = 2.0f;

    void Inject(Platform::Framework::Injector& in) { in(gamePauseWithDelaySignal); }
    void Init();
    void ProcessPause(bool isPause, float delay);
    void SetPause();
    // Takes effect at once unless paused, then on unpausing.
    void SetGameSpeed(float speed);
    float GameSpeed() const { return gameSpeed; }

private:
    GamePauseWithDelaySignal* gamePauseWithDelaySignal = nullptr;
    float gameSpeed = 1.0f;
};

}  // namespace Hexhold
