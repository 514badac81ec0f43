/*
 * Grants an opened chest's rewards and then plays the reveal. Start picks the chest, GrantRewards
 * fills the tiles and saves, and only after that is the tween sequence built, so the rewards are
 * already granted before the tiles come into view. Closing goes through the base panel's Hide,
 * which later unloads the scene.
 */
#include "Views/Panels/ChestReceivePanelView.h"

#include "ChestData.h"
#include "Managers/ItemsManager.h"
#include "Managers/ProgressManager.h"
#include "Platform/GameObject.h"
#include "Platform/Log.h"
#include "Platform/Transform.h"
#include "Platform/Tween/Tweens.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Text.h"
#include "ScriptableObjects/ChestConfig.h"
#include "Utils/Debugger/Debugger.h"
#include "Views/Panels/ResultRewards.h"
#include "Views/UI/ChestLook.h"
#include "Views/UI/ReceiveItemView.h"

namespace Hexhold {

void ChestReceivePanelView::Inject(Platform::Framework::Injector& in) {
    BasePanelView::Inject(in);
    in(progressManager);
    in(itemsManager);
    in(onChestRewardReceivedSignal);
}

void ChestReceivePanelView::Start() {
    BasePanelView::Start();
    const ChestData* chest = nullptr;
    for (const ChestData& held : progressManager->Chests)
        if (held.OpenedToReceive) {
            chest = &held;
            break;
        }
    if (panel != nullptr) panel->alpha = 0.0f;
    // Comes before the tile loop, because it hides all tiles and the loop animates only those
    // active afterwards. Without a chest the sequence still runs, so the panel can be closed.
    GrantRewards(chest);

    sequence = Platform::Tweens::Sequence();
    sequence.AppendInterval(chestOpenTime);
    if (panel != nullptr) sequence.Append(Platform::Tweens::DOFade(panel, 1.0f, fadeInTime));
    float at = chestOpenTime;
    for (ReceiveItemView* tile : receiveItems) {
        if (tile == nullptr || !tile->gameObject()->activeSelf()) continue;
        Platform::Transform* t = tile->transform();
        t->SetLocalScale({tileInScale, tileInScale, 1.0f});
        // Inserted at an absolute time, so the tiles overlap one another and the panel's fade.
        // With the default times three tiles start at 1.5, 1.58 and 1.66 s, each growing for 0.5
        // s.
        sequence.Insert(at, Platform::Tweens::DOScale(t, 1.0f, fadeInTime).SetEase(Platform::Ease::OutBack));
        at += tileInStagger;
    }
    sequence.AppendCallback([this] {
        if (closeButton != nullptr) closeButton->onClick.AddListener([this] { OnButtonClose(); });
    });
    sequence.SetUpdate(true);
}

// `chest` points into the progress manager's list, from which the final dispatch removes it, so
// nothing may read it after that.
void ChestReceivePanelView::GrantRewards(const ChestData* chest) {
    for (ReceiveItemView* tile : receiveItems)
        if (tile != nullptr) tile->Hide();
    if (chest == nullptr) {
        // Only a tapped chest brings the panel, so this is a fault elsewhere: say so, give nothing.
        Platform::Log::Error("ChestReceivePanelView: no chest is marked as opened; the panel gives nothing");
        return;
    }
    openedChestID = chest->ChestID;
    const ChestConfig* config = chest->FindConfig();
    const ChestLook look = ChestLook::Of(config != nullptr ? config->ArtID : 0);
    ChestLook::Paint(chestImages, look);
    if (titleText != nullptr) titleText->text = look.name;
    const std::vector<ItemData> items = chest->GetItemDatas(*itemsManager);
    // The rewards and the removal of the chest reach the save file together.
    ProgressManager::SaveBatch batch(*progressManager);
    // Tiles and items pair by index, and a null tile uses up its item: with three items and an
    // empty second slot, the first and third are granted and the warning counts one.
    for (size_t i = 0; i < receiveItems.size() && i < items.size(); ++i) {
        ReceiveItemView* tile = receiveItems[i];
        if (tile == nullptr) continue;
        tile->Init(items[i]);
        tile->AddReward();
        grantedItems.push_back(items[i]);
    }
    if (items.size() > grantedItems.size())
        Platform::Log::Warning("ChestReceivePanelView: " + std::to_string(items.size() - grantedItems.size()) +
                               " rewards have no tile and are not granted");
    progressManager->SaveCurrenciesInfo();
    progressManager->SaveTowersInfo();
    progressManager->SaveBasePartsInfo();
    Debugger::Log("Chest " + std::to_string(openedChestID) + " opened: " + ResultRewards::Describe(grantedItems),
                  LogsCategory::Log);
    // The home page removes the opened chest and saves the chests, inside the batch.
    onChestRewardReceivedSignal->Dispatch();
}

void ChestReceivePanelView::OnButtonClose() {
    // A second Hide would start another wait and unload the scene again.
    if (closing) return;
    closing = true;
    if (closeButton != nullptr) closeButton->interactable = false;
    Hide();
}

// The sequence's callback captures `this`, so it must not outlive the view.
void ChestReceivePanelView::OnDestroy() { sequence.Kill(); }

}  // namespace Hexhold
