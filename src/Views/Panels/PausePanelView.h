#pragma once
#include "Views/Panels/BasePanelView.h"

namespace Platform {
class Button;
}

namespace Hexhold {

class SoundManager;

// The game is paused from the HUD: continue gives the pause back (and asks for an advert once
// the panel is gone); exit abandons the level through the loading scene, saving and granting
// nothing.
class PausePanelView : public BasePanelView {
public:
    static constexpr const char* InterstitialPlacement = "ad_interstitial_close_pause";

    void Inject(Platform::Framework::Injector& in) override;

    Platform::Button* continueButton = nullptr;
    Platform::Button* exitButton = nullptr;

    void ExitToLobby();
    void Hide() override;
    void OnPanelHidden() override;

    bool ExitingToLobby() const { return exitingToLobby; }

protected:
    void Start() override;

private:
    BlockInputSignal* blockInputSignal = nullptr;
    SoundManager* soundManager = nullptr;
    bool exitingToLobby = false;
};

}  // namespace Hexhold
