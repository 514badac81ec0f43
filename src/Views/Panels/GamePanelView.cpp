#include "Views/Panels/GamePanelView.h"
#include "Managers/SoundManager.h"

#include "Managers/ProgressManager.h"
#include "Managers/ScenesLoader.h"
#include "Platform/Animator.h"
#include "Platform/GameObject.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/UiTweens.h"

namespace Hexhold {

void GamePanelView::Inject(Platform::Framework::Injector& in) {
    BasePanelView::Inject(in);
    in(progressManager);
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
    damagePlayerBaseSignal->AddListener(this, &GamePanelView::ProcessBaseDamage);
    subscribed = true;
}

void GamePanelView::OnDestroy() {
    if (pauseButton != nullptr && pauseListener != 0) pauseButton->onClick.RemoveListener(pauseListener);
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
    fade.Kill();
    fade = Platform::DOFade(canvasGroup, alfa, FadeDuration).SetUpdate(true);
}

}  // namespace Hexhold
