/*
 * Fades a banner in and out when a challenge wave starts or completes, and grants a player level
 * for a completed one. Both signals lead to Show, which ends the running banner before building
 * the next sequence. levelOwed carries the reward through the animation: the sequence's end pays
 * it, or KillBanner does when another banner cuts in.
 */
#include "Views/UI/ChallengeView.h"

#include "Managers/PlayerXPManager.h"
#include "Managers/ProgressManager.h"
#include "Managers/SoundManager.h"
#include "Platform/Framework/Context.h"
#include "Platform/GameObject.h"
#include "Platform/Tween/Tweens.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/UiTweens.h"
#include "Utils/Debugger/Debugger.h"
#include "Utils/HapticFeedback.h"

namespace Hexhold {

void ChallengeView::Inject(Platform::Framework::Injector& in) {
    in(playerXPManager);
    in(progressManager);
    in(onChallengeWaveStartedSignal);
    in(onChallengeWaveCompletedSignal);
}

void ChallengeView::Awake() {
    onChallengeWaveStartedSignal->AddListener(this, &ChallengeView::ProcessChallengeStarted);
    onChallengeWaveCompletedSignal->AddListener(this, &ChallengeView::ProcessChallengeCompleted);
}

void ChallengeView::Start() {
    // Awake has already subscribed, so a banner may be running by now, and hiding it here would
    // cut it off.
    if (canvasGroup == nullptr || sequence.IsActive()) return;
    canvasGroup->alpha = 0.0f;
    canvasGroup->gameObject()->SetActive(false);
}

void ChallengeView::OnDestroy() {
    onChallengeWaveStartedSignal->RemoveAllListeners(this);
    onChallengeWaveCompletedSignal->RemoveAllListeners(this);
    sequence.Kill();
}

bool ChallengeView::IsShowing() const { return canvasGroup != nullptr && canvasGroup->gameObject()->activeSelf(); }

void ChallengeView::ProcessChallengeStarted(EnemyBarracksView*) {
    Debugger::Log("Challenge banner: started", LogsCategory::Log);
    Show(false);
    SoundManager::Play(SoundType::ChallengeStart);
}

void ChallengeView::ProcessChallengeCompleted(EnemyBarracksView*) {
    Debugger::Log("Challenge banner: completed", LogsCategory::Log);
    Show(true);
    SoundManager::Play(SoundType::ChallengeComplete);
}

void ChallengeView::KillBanner() {
    sequence.Kill();
    // The killed sequence no longer reaches the callback that pays the level, so it is paid here.
    if (levelOwed) GrantLevel();
}

void ChallengeView::GrantLevel() {
    // Cleared before the call, so a banner raised while the level is being added cannot grant it
    // twice.
    levelOwed = false;
    Debugger::Log("Challenge banner grants a player level", LogsCategory::Log);
    playerXPManager->AddPlayerLevel();
}

void ChallengeView::Show(bool complete) {
    // Must precede the write to levelOwed below: a start banner sets it to false and would wipe
    // out a level still owed.
    KillBanner();
    if (canvasGroup == nullptr) {
        // Without a canvas group there is no animation to wait for, so the level comes at once.
        if (complete) GrantLevel();
        return;
    }
    canvasGroup->gameObject()->SetActive(true);
    canvasGroup->alpha = 0.0f;
    if (startObject != nullptr) startObject->SetActive(!complete);
    if (completeObject != nullptr) completeObject->SetActive(complete);
    levelOwed = complete;
    sequence = Platform::Tweens::Sequence();
    if (!complete)
        sequence.AppendInterval(0.01f).AppendCallback([] { HapticFeedback::Play(HapticFeedback::ChallengeStarted); });
    // With a fadeDuration of 0.5 and a showTime of 2, the level comes 3 s after the completion
    // signal.
    sequence.Append(Platform::DOFade(canvasGroup, 1.0f, fadeDuration).SetEase(Platform::Ease::Linear))
        .AppendInterval(showTime)
        .Append(Platform::DOFade(canvasGroup, 0.0f, fadeDuration).SetEase(Platform::Ease::Linear))
        .SetEase(Platform::Ease::Linear)
        .OnComplete([this] {
            // Hiding comes first, so a banner raised by the grant would not be switched off again.
            // After a start banner levelOwed is false and nothing is granted.
            Hide();
            if (levelOwed) GrantLevel();
        });
}

void ChallengeView::Hide() {
    if (canvasGroup != nullptr) canvasGroup->gameObject()->SetActive(false);
}

}  // namespace Hexhold
