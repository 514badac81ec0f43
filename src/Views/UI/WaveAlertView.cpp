/*
 * Plays the wave banner as one tween sequence: wait, fade in, hold, fade out, hide. The start-wave
 * signal sets it off, from Start until OnDestroy. The opacity lives in canvasGroup and is copied
 * to the drawn group on each change, so the fade also works with no drawn group set.
 */
#include "Views/UI/WaveAlertView.h"

#include "Managers/ProgressManager.h"
#include "Platform/GameObject.h"
#include "Platform/Tween/Tweens.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Text.h"
#include "Utils/Debugger/Debugger.h"

namespace Hexhold {

void WaveAlertView::Inject(Platform::Framework::Injector& in) {
    in(progressManager);
    in(startNewWaveSignal);
}

void WaveAlertView::Start() {
    SetAlpha(0.0f);
    SetShown(false);
    startNewWaveSignal->AddListener(this, &WaveAlertView::ProcessWaveStarted);
}

void WaveAlertView::OnDestroy() {
    startNewWaveSignal->RemoveListener(this, &WaveAlertView::ProcessWaveStarted);
    sequence.Kill();
}

void WaveAlertView::ProcessWaveStarted() {
    // A wave that starts during a running alert replaces it; two sequences would both write the
    // opacity.
    sequence.Kill();
    SetShown(true);
    const bool tutor = progressManager->IsTutorLevel();
    const std::string& tip = progressManager->CurrentLevel().Tip;
    const bool withTip = !tipShown && !tip.empty();
    // Set even when the level has no tip, since only the first wave may show one.
    tipShown = true;
    if (tipText != nullptr) tipText->text = withTip ? tip : std::string();
    if (tipObject != nullptr) tipObject->SetActive(withTip);
    if (withTip) Debugger::Log("Wave alert tip: " + tip, LogsCategory::Log);
    sequence = Platform::Tweens::Sequence();
    // With the default times a tip holds for 1.5 + 3.5 = 5 s between two fades of 0.25 s; the
    // tutorial level waits 1 s before that.
    sequence.AppendInterval(tutor ? 1.0f : 0.0f)
        .Append(FadeTo(1.0f))
        .AppendInterval(showTime + (withTip ? tipTime : 0.0f))
        .Append(FadeTo(0.0f))
        .SetEase(Platform::Ease::Linear)
        .OnComplete([this] { SetShown(false); });
}

// A fade of the view's opacity that the drawn group follows.
Platform::Tween WaveAlertView::FadeTo(float alpha) {
    return Platform::Tweens::To([this] { return canvasGroup.alpha; }, [this](float a) { SetAlpha(a); }, alpha,
                                fadeDuration)
        .SetTarget(&canvasGroup)
        .SetEase(Platform::Ease::Linear);
}

void WaveAlertView::SetAlpha(float alpha) {
    canvasGroup.alpha = alpha;
    if (uiGroup != nullptr) uiGroup->alpha = alpha;
}

void WaveAlertView::SetShown(bool value) {
    shown = value;
    if (alertObject != nullptr) alertObject->SetActive(value);
}

}  // namespace Hexhold
