#include "Views/UI/WaveAlertView.h"

#include "Managers/ProgressManager.h"
#include "Platform/GameObject.h"
#include "Platform/Tween/Tweens.h"

namespace Hexhold {

void WaveAlertView::Inject(Platform::Framework::Injector& in) {
    in(progressManager);
    in(startNewWaveSignal);
}

void WaveAlertView::Start() {
    canvasGroup.alpha = 0.0f;
    SetShown(false);
    if (startNewWaveSignal != nullptr) startNewWaveSignal->AddListener(this, &WaveAlertView::ProcessWaveStarted);
}

void WaveAlertView::OnDestroy() {
    if (startNewWaveSignal != nullptr) startNewWaveSignal->RemoveListener(this, &WaveAlertView::ProcessWaveStarted);
    sequence.Kill();
}

void WaveAlertView::ProcessWaveStarted() {
    sequence.Kill();
    SetShown(true);
    const bool tutor = progressManager != nullptr && progressManager->IsTutorLevel();
    sequence = Platform::Tweens::Sequence();
    sequence.AppendInterval(tutor ? 1.0f : 0.0f)
        .Append(Platform::Tweens::DOFade(&canvasGroup, 1.0f, fadeDuration)->SetEase(Platform::Ease::Linear))
        .AppendInterval(showTime)
        .Append(Platform::Tweens::DOFade(&canvasGroup, 0.0f, fadeDuration)->SetEase(Platform::Ease::Linear))
        .SetEase(Platform::Ease::Linear)
        .OnComplete([this] { SetShown(false); });
}

void WaveAlertView::SetShown(bool value) {
    shown = value;
    if (alertObject != nullptr) alertObject->SetActive(value);
}

}  // namespace Hexhold
