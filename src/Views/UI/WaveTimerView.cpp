/*
 * Runs the loop between waves: the wave-ended signal starts a countdown coroutine, which shows the
 * seconds and at zero dispatches the start-wave signal. Outside the tutorial level Start sets off
 * the first count; inside it, stage changes can hide the timer or dispatch the wave directly.
 * StartWaveTimer does nothing unless the enemies manager lists a regular barrack. The handle in
 * countdown refers to the running count, so that a new start can replace it.
 */
#include "Views/UI/WaveTimerView.h"

#include <cmath>

#include "Managers/EnemiesManager.h"
#include "Managers/ProgressManager.h"
#include "Managers/SoundManager.h"
#include "Managers/TutorStageRules.h"
#include "Managers/WavesManager.h"
#include "Platform/GameObject.h"
#include "Platform/Time.h"
#include "Platform/UI/Text.h"
#include "Types/BarrackType.h"
#include "Types/TutorStageInfo.h"
#include "Views/EnemyBarracksView.h"

namespace Hexhold {

void WaveTimerView::Inject(Platform::Framework::Injector& in) {
    in(wavesManager);
    in(enemiesManager);
    in(progressManager);
    in(startNewWaveSignal);
    in(onWaveEndedSignal);
    in(enemyBarrackDiedSignal);
    in(onTutorStageChangeSignal);
}

void WaveTimerView::Awake() {
    // From creation: the tutorial starts as soon as the HUD has loaded, before its views start.
    SubscribeToCallbacks(true);
}

void WaveTimerView::Start() {
    if (timerObject != nullptr) timerShown = timerObject->activeSelf();
    SubscribeToCallbacks(true);
    if (!progressManager->IsTutorLevel()) StartWaveTimer();
}

void WaveTimerView::OnDestroy() {
    SubscribeToCallbacks(false);
    StopAllCoroutines();
    counting = false;
}

void WaveTimerView::SubscribeToCallbacks(bool subscribe) {
    // Awake and Start both subscribe; this guard keeps the second call from adding the listeners
    // twice.
    if (subscribe == subscribed) return;
    subscribed = subscribe;
    // Only the tutorial level steers the timer by its stages.
    const bool tutor = progressManager->IsTutorLevel();
    if (subscribe) {
        onWaveEndedSignal->AddListener(this, &WaveTimerView::StartWaveTimer);
        enemyBarrackDiedSignal->AddListener(this, &WaveTimerView::HideTimer);
        if (tutor) onTutorStageChangeSignal->AddListener(this, &WaveTimerView::ProcessTutorStageChange);
    } else {
        onWaveEndedSignal->RemoveListener(this, &WaveTimerView::StartWaveTimer);
        enemyBarrackDiedSignal->RemoveListener(this, &WaveTimerView::HideTimer);
        onTutorStageChangeSignal->RemoveListener(this, &WaveTimerView::ProcessTutorStageChange);
    }
}

int WaveTimerView::RegularBarracksCount() const {
    int count = 0;
    for (const EnemyBarracksView* barrack : enemiesManager->EnemyBarracks)
        if (barrack != nullptr && barrack->Type() == BarrackType::EnemyBarack) ++count;
    return count;
}

void WaveTimerView::StartWaveTimer() {
    if (RegularBarracksCount() <= 0) return;
    ShowTimer(true);
    // A count still running is stopped first, since two would each dispatch a wave.
    StopCoroutine(countdown);
    counting = false;
    const int wave = wavesManager->CurrentWave();
    const float delay = float(progressManager->CurrentLevel().GetDelayToStartWave(wave));
    countdown = StartCoroutine(Countdown(delay));
}

Platform::Routine WaveTimerView::Countdown(float seconds) {
    counting = true;
    timeLeft = seconds;
    // The text rounds up: 4.2 s left reads "5s", and the last second reads "1s", not "0s". A delay
    // of zero or less skips the loop and goes straight on to the wave.
    while (timeLeft > 0.0f) {
        SetTimerText(std::to_string(int(std::ceil(timeLeft))) + "s");
        co_await Platform::NextFrame();
        timeLeft -= Platform::Time::deltaTime();
    }
    counting = false;
    // Cleared before the dispatch, because a listener may lead back to StartWaveTimer. That call
    // must not find this finishing coroutine in the handle and stop it, and clearing later would
    // drop the handle of the new count.
    countdown = {};
    ShowTimer(false);
    SoundManager::Play(SoundType::WaveStart);
    startNewWaveSignal->Dispatch();
}

void WaveTimerView::StopTimer() {
    StopCoroutine(countdown);
    countdown = {};
    counting = false;
    SetTimerText(std::string());
}

void WaveTimerView::SetTimerText(std::string text) {
    timerText = std::move(text);
    if (timerLabel != nullptr) timerLabel->text = timerText;
}

void WaveTimerView::ShowTimer(bool show) {
    timerShown = show;
    if (timerObject != nullptr) timerObject->SetActive(show);
}

void WaveTimerView::HideTimer(EnemyBarracksView*) {
    // The barrack passed in is not looked at. The count comes from the list, so the dead one must
    // be gone from it, or null, for the last death to hide the timer.
    if (RegularBarracksCount() == 0) ShowTimer(false);
}

void WaveTimerView::ProcessTutorStageChange(TutorStageInfo* stageInfo) {
    if (stageInfo == nullptr || stageInfo->CurrentState != TutorStageInfo::State::Started) return;
    const TutorStageRule* rule = TutorStageRules::Find(stageInfo->TutorType, stageInfo->StageNum);
    if (rule == nullptr) return;
    // Hiding wins if a rule asks for both.
    if (rule->HidesWaveTimer)
        ShowTimer(false);
    else if (rule->StartsFirstWave) {
        SoundManager::Play(SoundType::WaveStart);
        startNewWaveSignal->Dispatch();
    }
}

}  // namespace Hexhold
