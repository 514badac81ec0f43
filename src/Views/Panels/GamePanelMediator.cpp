/*
 * Ties the HUD panel to the win, lose and revive signals on top of the base mediator's scene
 * handling, adding its listeners after the base's and removing them before.
 */
#include "Views/Panels/GamePanelMediator.h"

namespace Hexhold {

void GamePanelMediator::Inject(Platform::Framework::Injector& in) {
    BasePanelMediator::Inject(in);
    in(progressManager);
    in(winLevelSignal);
    in(loseLevelSignal);
    in(reviveSignal);
    in(config);
}

void GamePanelMediator::OnRegister() {
    BasePanelMediator::OnRegister();
    winLevelSignal->AddListener(this, &GamePanelMediator::ProcessWinLevel);
    loseLevelSignal->AddListener(this, &GamePanelMediator::ProcessLoseLevel);
    reviveSignal->AddListener(this, &GamePanelMediator::ShowPanelOnRevive);
}

void GamePanelMediator::OnRemove() {
    winLevelSignal->RemoveListener(this, &GamePanelMediator::ProcessWinLevel);
    loseLevelSignal->RemoveListener(this, &GamePanelMediator::ProcessLoseLevel);
    reviveSignal->RemoveListener(this, &GamePanelMediator::ShowPanelOnRevive);
    BasePanelMediator::OnRemove();
}

void GamePanelMediator::ProcessWinLevel() { view->Hide(); }

// Only the alpha changes here: the base Hide ends by unloading the scene, and a revive needs the
// panel still there.
void GamePanelMediator::ProcessLoseLevel(LoseReason) { view->SetAlfa(0.0f); }

void GamePanelMediator::ShowPanelOnRevive() { view->SetAlfa(1.0f); }

}  // namespace Hexhold
