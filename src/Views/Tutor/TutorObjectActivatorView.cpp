/*
 * Shows or hides up to three optional targets when the tutorial announces a stage. Awake
 * subscribes to the signal, and ProcessTutorStageChange lets through only the stage and tutorial
 * type set on this object, stops the running fades and starts new ones.
 */
#include "Views/Tutor/TutorObjectActivatorView.h"

#include "Platform/GameObject.h"
#include "Platform/Tween/Tweens.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/UiTweens.h"

namespace Hexhold {

void TutorObjectActivatorView::Awake() {
    // From creation, so that a stage starting before the first frame is not missed.
    onTutorStageChangeSignal->AddListener(this, &TutorObjectActivatorView::ProcessTutorStageChange);
}

void TutorObjectActivatorView::OnDestroy() {
    onTutorStageChangeSignal->RemoveListener(this, &TutorObjectActivatorView::ProcessTutorStageChange);
    KillFades();
}

// Killing by target also reaches an image fade that `animation` does not hold.
void TutorObjectActivatorView::KillFades() {
    animation.Kill();
    if (canvasGroup != nullptr) Platform::Tweens::Kill(canvasGroup);
    if (image != nullptr) Platform::Tweens::Kill(image);
}

void TutorObjectActivatorView::ProcessTutorStageChange(TutorStageInfo* stageInfo) {
    if (stageInfo == nullptr || stageInfo->StageNum != activateOnStage || stageInfo->TutorType != tutorType) return;
    KillFades();
    // Any state other than Started counts as the end of the stage.
    const bool started = stageInfo->CurrentState == TutorStageInfo::State::Started;
    if (canvasGroup != nullptr) {
        Platform::GameObject* target = canvasGroup->gameObject();
        if (started) {
            target->SetActive(true);
            animation = Platform::DOFade(canvasGroup, 1.0f, fadeInTime).SetUpdate(true);
        } else {
            // The object is switched off only when the fade is over, or it would vanish at once.
            animation = Platform::DOFade(canvasGroup, 0.0f, fadeOutTime).SetUpdate(true).OnComplete([target] {
                target->SetActive(false);
            });
        }
    }
    if (image != nullptr) {
        Platform::GameObject* target = image->gameObject();
        Platform::Tween fade;
        if (started) {
            target->SetActive(true);
            fade = Platform::DOFade(image, 1.0f, fadeInTime).SetUpdate(true);
        } else {
            fade = Platform::DOFade(image, 0.0f, fadeOutTime).SetUpdate(true).OnComplete([target] {
                target->SetActive(false);
            });
        }
        // When both targets are set, `animation` keeps the group's fade.
        if (canvasGroup == nullptr) animation = fade;
    }
    // This target has no fade and switches immediately.
    if (gameObjectToActivate != nullptr) gameObjectToActivate->SetActive(started);
}

}  // namespace Hexhold
