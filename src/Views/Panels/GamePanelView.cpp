/*
 * Runs the level HUD: Start sets its opening state, and afterwards it reacts to button clicks and
 * the base damage signal. The game speed lives in the pause manager, and the label is redrawn from
 * it after each change made here. The button listeners and the signal subscription made in Start
 * are undone in OnDestroy.
 */
#include "Views/Panels/GamePanelView.h"

#include "Managers/PauseManager.h"
#include "Managers/ProgressManager.h"
#include "Managers/ScenesLoader.h"
#include "Managers/SoundManager.h"
#include "Platform/Animator.h"
#include "Platform/GameObject.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/UiTweens.h"

namespace Hexhold {

void GamePanelView::Inject(Platform::Framework::Injector& in) {
    BasePanelView::Inject(in);
    in(progressManager);
    in(pauseManager);
    in(blockInputSignal);
    in(damagePlayerBaseSignal);
}

void GamePanelView::Start() {
    SoundManager::SwitchMusic(MusicType::Level);
    BasePanelView::Start();
    if (pauseButton != nullptr) {
        pauseListener = pauseButton->onClick.AddListener([this] { PauseClicked(); });
        pauseButton->gameObject()->SetActive(!progressManager->IsTutorLevel());
    }
    // Set before ShowSpeed, so the label starts at 1x even if the game was left at fast speed.
    pauseManager->SetGameSpeed(1.0f);
    if (speedButton != nullptr) {
        speedListener = speedButton->onClick.AddListener([this] { SpeedClicked(); });
        // The tutorial keeps its own pace.
        speedButton->gameObject()->SetActive(!progressManager->IsTutorLevel());
    }
    ShowSpeed();
    damagePlayerBaseSignal->AddListener(this, &GamePanelView::ProcessBaseDamage);
    subscribed = true;
}

void GamePanelView::SpeedClicked() {
    if (progressManager->IsTutorLevel()) return;
    // Any speed above 1 goes back to 1, and 1 or less goes to FastSpeed.
    pauseManager->SetGameSpeed(pauseManager->GameSpeed() > 1.0f ? 1.0f : PauseManager::FastSpeed);
    ShowSpeed();
}

void GamePanelView::ShowSpeed() {
    if (speedLabel != nullptr) speedLabel->text = pauseManager->GameSpeed() > 1.0f ? "2x" : "1x";
}

void GamePanelView::OnDestroy() {
    // A listener id of 0 means Start never added one.
    if (pauseButton != nullptr && pauseListener != 0) pauseButton->onClick.RemoveListener(pauseListener);
    if (speedButton != nullptr && speedListener != 0) speedButton->onClick.RemoveListener(speedListener);
    if (subscribed) damagePlayerBaseSignal->RemoveListener(this, &GamePanelView::ProcessBaseDamage);
    fade.Kill();
}

void GamePanelView::ProcessBaseDamage(float) {
    if (damageAnimator != nullptr) damageAnimator->SetTrigger(AlarmTrigger);
}

void GamePanelView::PauseClicked() {
    if (progressManager->IsTutorLevel()) return;
    blockInputSignal->Dispatch(true);
    scenesLoader->LoadScene(SceneType::PausePanel, {}, true);
}

void GamePanelView::SetAlfa(float alfa) {
    if (canvasGroup == nullptr) return;
    // Ends a fade still running, so that a revive during the loss fade does not leave two tweens
    // writing the same alpha.
    fade.Kill();
    fade = Platform::DOFade(canvasGroup, alfa, FadeDuration).SetUpdate(true);
}

}  // namespace Hexhold
