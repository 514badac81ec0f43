/*
 * Turns pause signals and game speed choices into the global time scale, with IsPause deciding
 * which applies.
 */
#include "Managers/PauseManager.h"

#include "Platform/Time.h"
#include "Platform/Tween/Tweens.h"

namespace Hexhold {

void PauseManager::Init() { gamePauseWithDelaySignal->AddListener(this, &PauseManager::ProcessPause); }

void PauseManager::ProcessPause(bool isPause, float delay) {
    IsPause = isPause;
    if (isPause) {
        Platform::Time::SetTimeScale(0.0f);
        return;
    }
    // SetUpdate(true) lets the delay run while the time scale is 0; SetPause reads IsPause only
    // when it ends.
    Platform::Tweens::Sequence()->AppendInterval(delay)->AppendCallback([this] { SetPause(); })->SetUpdate(true);
}

void PauseManager::SetPause() { Platform::Time::SetTimeScale(IsPause ? 0.0f : gameSpeed); }

void PauseManager::SetGameSpeed(float speed) {
    gameSpeed = speed > 0.0f ? speed : 1.0f;
    if (!IsPause) Platform::Time::SetTimeScale(gameSpeed);
}

}  // namespace Hexhold
