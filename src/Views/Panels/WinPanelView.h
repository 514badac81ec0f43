#pragma once
#include <string>
#include <vector>

#include "Types/ItemData.h"
#include "Utils/HapticFeedback.h"
#include "Views/Panels/BasePanelView.h"

namespace Platform {
class Button;
class GameObject;
class Text;
}  // namespace Platform

namespace Hexhold {

class ItemsManager;
class ProgressManager;
class ReceiveItemView;
class SoundManager;

// The level is won: the panel grants and shows the level's rewards, records the level as passed
// and saves at once; continuing asks for an advert and restarts through the loading scene. The
// game stays paused behind it.
class WinPanelView : public BasePanelView {
public:
    static constexpr const char* InterstitialPlacement = "ad_interstitial_win_screen_collect";

    void Inject(Platform::Framework::Injector& in) override;

    std::vector<ReceiveItemView*> receiveItems;
    Platform::Text* levelText = nullptr;
    Platform::GameObject* levelTextPlaque = nullptr;
    Platform::Button* continueButton = nullptr;
    HapticPreset popupVibration = HapticFeedback::ResultPanelOpened;

    // The first press only.
    void ProcessContinue();
    void Hide() override;
    void OnPanelHidden() override;

    // What the panel granted, in tile order.
    const std::vector<ItemData>& GrantedItems() const { return grantedItems; }

protected:
    void Start() override;

private:
    void SetUpItems();

    SoundManager* soundManager = nullptr;
    ItemsManager* itemsManager = nullptr;
    ProgressManager* progressManager = nullptr;
    BlockInputSignal* blockInputSignal = nullptr;

    bool continueIsPressed = false;
    std::vector<ItemData> grantedItems;
};

}  // namespace Hexhold
