#pragma once
#include <vector>

#include "Platform/Tween/Sequence.h"
#include "Types/ItemData.h"
#include "Views/Panels/BasePanelMediator.h"
#include "Views/Panels/BasePanelView.h"

namespace Platform {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace Platform

namespace Hexhold {

class ItemsManager;
class ProgressManager;
class ReceiveItemView;
struct ChestData;

// The opened chest's rewards: the panel takes the chest the player tapped, grants what it gives
// at once (saved with the chest's removal in one flush), and shows it on its tiles once the chest
// has opened; the close button works from then on.
class ChestReceivePanelView : public BasePanelView {
public:
    void Inject(Platform::Framework::Injector& in) override;

    // ---- Editor fields ----
    std::vector<ReceiveItemView*> receiveItems;
    Platform::Button* closeButton = nullptr;
    Platform::CanvasGroup* panel = nullptr;  // the tiles and the button, shown once the chest is open
    float chestOpenTime = 1.5f;              // real seconds the chest's opening takes
    float fadeInTime = 0.5f;
    std::vector<Platform::Image*> chestImages;  // drawn in the look of the opened chest's type
    Platform::Text* titleText = nullptr;        // the chest type's name
    float tileInScale = 0.6f;                   // the tiles grow from this as they come in, one after another
    float tileInStagger = 0.08f;

    // The first press only.
    void OnButtonClose();

    // The chest the panel opened (its type's id), and what it granted, in tile order.
    int OpenedChestID() const { return openedChestID; }
    const std::vector<ItemData>& GrantedItems() const { return grantedItems; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void GrantRewards(const ChestData* chest);

    ProgressManager* progressManager = nullptr;
    ItemsManager* itemsManager = nullptr;
    OnChestRewardReceivedSignal* onChestRewardReceivedSignal = nullptr;

    int openedChestID = -1;
    std::vector<ItemData> grantedItems;
    Platform::Sequence sequence;
    bool closing = false;
};

// Adds nothing to the base panel mediator.
class ChestReceivePanelMediator : public BasePanelMediatorOf<ChestReceivePanelView> {};

}  // namespace Hexhold
