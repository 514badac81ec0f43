#pragma once
#include "Platform/Framework/Mediator.h"
#include "Platform/Framework/View.h"
#include "Platform/Tween/Sequence.h"
#include "Utils/Signals.h"

namespace Platform {
class CanvasGroup;
class GameObject;
}  // namespace Platform

namespace Hexhold {

class PlayerXPManager;
class ProgressManager;

// The challenge banner: a short banner when a portal's challenge starts and when it is completed.
// A completed challenge grants a player level once its banner has played; a completion banner cut
// short by a newer one grants it at that moment, since the player has earned it all the same.
class ChallengeView : public Platform::Framework::View {
public:
    void Inject(Platform::Framework::Injector& in) override;

    // ---- Editor fields ----
    Platform::CanvasGroup* canvasGroup = nullptr;
    Platform::GameObject* startObject = nullptr;
    Platform::GameObject* completeObject = nullptr;
    float showTime = 1.5f;
    float fadeDuration = 0.25f;

    bool IsShowing() const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ProcessChallengeStarted(EnemyBarracksView* barrack);
    void ProcessChallengeCompleted(EnemyBarracksView* barrack);
    void Show(bool complete);
    void KillBanner();
    void Hide();
    void GrantLevel();

    PlayerXPManager* playerXPManager = nullptr;
    ProgressManager* progressManager = nullptr;
    OnChallengeWaveStartedSignal* onChallengeWaveStartedSignal = nullptr;
    OnChallengeWaveCompletedSignal* onChallengeWaveCompletedSignal = nullptr;

    Platform::Sequence sequence;
    bool levelOwed = false;
};

class ChallengeMediator : public Platform::Framework::MediatorOf<ChallengeView> {};

}  // namespace Hexhold
