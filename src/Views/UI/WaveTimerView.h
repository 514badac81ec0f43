#pragma once
#include <string>

#include "Platform/Framework/Context.h"
#include "Platform/Framework/Mediator.h"
#include "Platform/Framework/View.h"
#include "Platform/Routine.h"
#include "Utils/Signals.h"

namespace Platform {
class GameObject;
class Text;
}  // namespace Platform

namespace Hexhold {

class EnemiesManager;
class ProgressManager;
class WavesManager;
struct TutorStageInfo;

// The countdown to the next wave on the level's HUD. It is what starts every wave: when it runs out
// it dispatches StartNewWaveSignal; the end of a wave starts the next count. It counts in game
// time, so it stands still while the game is paused, and it cannot be skipped.
class WaveTimerView : public Platform::Framework::View {
public:
    void Inject(Platform::Framework::Injector& in) override;

    // ---- Editor fields ----
    // The object that shows the countdown (a child of the view); shown and hidden with the timer.
    Platform::GameObject* timerObject = nullptr;

    // What the countdown's text field shows ("5s"; empty when stopped).
    std::string timerText;
    // The drawn text field that shows timerText (usually on timerObject).
    Platform::Text* timerLabel = nullptr;

    // Starts the countdown to the current wave, unless no regular barrack is left.
    void StartWaveTimer();
    // Stops the countdown and empties the text.
    void StopTimer();
    void ShowTimer(bool show);
    // A barrack died: with no regular barrack left the timer goes (challenge portals keep no timer).
    void HideTimer(EnemyBarracksView* barrack);
    // Tutorial level only: stages 0 and 5 hide the timer, stage 4 starts its wave at once.
    void ProcessTutorStageChange(TutorStageInfo* stageInfo);

    bool IsTimerShown() const { return timerShown; }
    bool IsCounting() const { return counting; }
    // Seconds left of the running countdown.
    float TimeLeft() const { return timeLeft; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Platform::Routine Countdown(float seconds);
    int RegularBarracksCount() const;
    void SetTimerText(std::string text);
    void SubscribeToCallbacks(bool subscribe);

    WavesManager* wavesManager = nullptr;
    EnemiesManager* enemiesManager = nullptr;
    ProgressManager* progressManager = nullptr;
    StartNewWaveSignal* startNewWaveSignal = nullptr;
    OnWaveEndedSignal* onWaveEndedSignal = nullptr;
    EnemyBarrackDiedSignal* enemyBarrackDiedSignal = nullptr;
    OnTutorStageChangeSignal* onTutorStageChangeSignal = nullptr;

    Platform::RoutineHandle countdown;
    bool counting = false;
    float timeLeft = 0.0f;
    bool timerShown = true;
    bool subscribed = false;
};

// Holds only its view.
class WaveTimerMediator : public Platform::Framework::MediatorOf<WaveTimerView> {};

}  // namespace Hexhold
