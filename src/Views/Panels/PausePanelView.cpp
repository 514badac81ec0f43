/*
 * Runs the pause panel from opening to one of its two ways out. Start muffles the sound and wires
 * the buttons; both lead to Hide, which lifts the muffling and the input block. exitingToLobby
 * then decides what OnPanelHidden does: ask for an advert, or load the loading scene.
 */
#include "Views/Panels/PausePanelView.h"

#include "Managers/ScenesLoader.h"
#include "Managers/SoundManager.h"
#include "Platform/Services.h"
#include "Platform/Tween/Tweens.h"
#include "Platform/UI/Button.h"
#include "Utils/Debugger/Debugger.h"

namespace Hexhold {

void PausePanelView::Inject(Platform::Framework::Injector& in) {
    BasePanelView::Inject(in);
    in(blockInputSignal);
    in(soundManager);
}

void PausePanelView::Start() {
    BasePanelView::Start();
    exitingToLobby = false;
    // A second press is kept out by the panel's canvas group, which Hide makes not interactable.
    if (continueButton != nullptr) continueButton->onClick.AddListener([this] { Hide(); });
    if (exitButton != nullptr) exitButton->onClick.AddListener([this] { ExitToLobby(); });
    soundManager->ApplyLowPass(true);
    Debugger::Log("Pause panel shown", LogsCategory::Log);
}

void PausePanelView::ExitToLobby() {
    // Both flags are set before Hide, which already reads exitingToLobby for its log line.
    dontUnpause = true;
    exitingToLobby = true;
    Hide();
}

void PausePanelView::Hide() {
    Debugger::Log(exitingToLobby ? "Pause panel: leaving the level" : "Pause panel: continuing the level",
                  LogsCategory::Log);
    soundManager->ApplyLowPass(false);
    blockInputSignal->Dispatch(false);  // the pause button blocked it
    BasePanelView::Hide();
}

void PausePanelView::OnPanelHidden() {
    BasePanelView::OnPanelHidden();
    if (!exitingToLobby) {
        Platform::Publisher::ShowInterstitial(InterstitialPlacement);
        return;
    }
    // Killed before the load so that no running tween carries on into the next scene.
    Platform::Tweens::KillAll();
    if (scenesLoader != nullptr) scenesLoader->LoadScene(SceneType::LoadingScene);
}

}  // namespace Hexhold
