/*
 * Ties a button's click to the completion of a tutorial stage, from Start until the view is
 * destroyed.
 */
#include "Views/Tutor/TutorStepCompleterView.h"

#include "Managers/TutorManager.h"
#include "Platform/GameObject.h"
#include "Platform/Log.h"
#include "Platform/UI/Button.h"

namespace Hexhold {

void TutorStepCompleterView::Start() {
    if (button == nullptr) button = GetComponent<Platform::Button>();
    if (button == nullptr) {
        Platform::Log::Warning("TutorStepCompleterView on " + gameObject()->name + " has no button to listen to");
        return;
    }
    // Kept apart from the public `button` field, so OnDestroy removes the listener from the button
    // it was added to even if that field has changed since.
    listenedButton = button;
    listener = button->onClick.AddListener([this] { CompleteStage(); });
}

void TutorStepCompleterView::OnDestroy() {
    if (listenedButton != nullptr) listenedButton->onClick.RemoveListener(listener);
    listenedButton = nullptr;
}

void TutorStepCompleterView::CompleteStage() { tutorManager->CompleteStage(stageToComplete); }

}  // namespace Hexhold
