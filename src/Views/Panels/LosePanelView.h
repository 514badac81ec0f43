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

// The level is lost: the panel shows the reduced consolation rewards (never a chest) and grants
// and saves them only when the player leaves, through an advert and the loading scene.
class LosePanelView : public BasePanelView {
public:
    static constexpr const char* InterstitialPlacement = "ad_interstitial_lose_screen_collect";

    void Inject(Platform::Framework::Injector& in) override;

    std::vector<ReceiveItemView*> receiveItems;
    Platform::Button* noThanksButton = nullptr;
    Platform::Text* levelText = nullptr;
    Platform::GameObject* levelTextPlaque = nullptr;
    HapticPreset popupVibration = HapticFeedback::ResultPanelOpened;

    // The first press only: grants what the tiles show, saves and leaves.
    void ProcessReturnToLobby();
    void Hide() override;
    void OnPanelHidden() override;

    // The rewards prepared for the tiles.
    const std::vector<ItemData>& AllItemData() const { return allItemData; }

protected:
    void Start() override;

private:
    void SetUpItems();

    ProgressManager* progressManager = nullptr;
    ItemsManager* itemsManager = nullptr;
    SoundManager* soundManager = nullptr;
    // Held for a revive, which the game does not offer.
    ReviveSignal* reviveSignal = nullptr;
    BlockInputSignal* blockInputSignal = nullptr;

    std::vector<ItemData> allItemData;
    bool buttonClicked = false;
};

}  // namespace Hexhold
