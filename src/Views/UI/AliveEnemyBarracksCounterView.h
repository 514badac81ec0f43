#pragma once
#include <string>

#include "Platform/Framework/Context.h"
#include "Platform/Framework/Mediator.h"
#include "Platform/Framework/View.h"
#include "Platform/Math.h"
#include "Platform/Tween/Sequence.h"
#include "Utils/Signals.h"

namespace Platform {
class CanvasGroup;
class Text;
}  // namespace Platform

namespace Hexhold {

class EnemiesManager;
class EnemyBarracksView;
class ProgressManager;
struct TutorStageInfo;

// The HUD's count of regular enemy barracks still standing out of those the level began with
// ("2/3"). It is introduced once: it drops from its place, grows, bounces and settles back, and
// then the group it leads in (the wave countdown) fades in. The tutorial level introduces it at its
// main stage 6; other levels at once.
class AliveEnemyBarracksCounterView : public Platform::Framework::View {
public:
    void Inject(Platform::Framework::Injector& in) override;

    // ---- Editor fields ----
    Platform::Text* alliveEnemyBarrackText = nullptr;
    // Canvas units the counter drops below its place for the intro.
    float startY = 0.0f;
    // Faded in when the intro ends.
    Platform::CanvasGroup* timerGroup = nullptr;

    // A barrack died: the count follows.
    void UpdateBarracksCounter(EnemyBarracksView* barrack);
    void ProcessTutorStageChange(TutorStageInfo* stageInfo);
    // Plays the intro (once per counter).
    void PlayIntro();

    int StartAmountOfEnemyBases() const { return startAmountOfEnemyBases; }
    bool IsIntroPlaying() const { return intro.IsActive(); }
    bool IntroPlayed() const { return introStarted && !intro.IsActive(); }
    // What the counter shows ("2/3"; empty before the intro).
    const std::string& ShownText() const { return shownText; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void RefreshText();
    void SubscribeToCallbacks(bool subscribe);

    EnemiesManager* enemiesManager = nullptr;
    ProgressManager* progressManager = nullptr;
    EnemyBarrackDiedSignal* enemyBarrackDiedSignal = nullptr;
    OnTutorStageChangeSignal* onTutorStageChangeSignal = nullptr;

    int startAmountOfEnemyBases = 0;
    Platform::Vector3 startPos{0.0f};
    std::string shownText;
    Platform::Sequence intro;
    bool introStarted = false;
    bool amountTaken = false;
    bool subscribed = false;
};

// Holds only its view.
class AliveEnemyBarracksCounterMediator : public Platform::Framework::MediatorOf<AliveEnemyBarracksCounterView> {};

}  // namespace Hexhold
