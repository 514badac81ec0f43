/*
 * Turns pause signals into time-scale changes; the delayed callback reads IsPause when it fires.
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
    // The delay has to run on real time, since scaled time stands still at 0.
    Platform::Tweens::Sequence()->AppendInterval(delay)->AppendCallback([this] { SetPause(); })->SetUpdate(true);
}

void PauseManager::SetPause() { Platform::Time::SetTimeScale(IsPause ? 0.0f : 1.0f); }

}  // namespace Hexhold
