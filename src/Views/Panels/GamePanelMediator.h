#pragma once
#include "Platform/Framework/Context.h"
#include "Utils/Signals.h"
#include "Views/Panels/BasePanelMediator.h"
#include "Views/Panels/GamePanelView.h"

namespace Hexhold {

class Config;
class ProgressManager;

// The HUD follows the level's outcome: it hides on a win, fades out on a loss and back in when the
// base is revived.
class GamePanelMediator : public BasePanelMediatorOf<GamePanelView> {
public:
    void Inject(Platform::Framework::Injector& in) override;
    void OnRegister() override;
    void OnRemove() override;

    void ProcessWinLevel();
    void ProcessLoseLevel(LoseReason reason);
    void ShowPanelOnRevive();

private:
    ProgressManager* progressManager = nullptr;
    WinLevelSignal* winLevelSignal = nullptr;
    LoseLevelSignal* loseLevelSignal = nullptr;
    ReviveSignal* reviveSignal = nullptr;
    Config* config = nullptr;
};

}  // namespace Hexhold
