/*
 * Presents the rewards left after a lost level, grants them once and leads on to the loading
 * scene. SetUpItems pairs rewards with tiles by index, and ProcessReturnToLobby walks the same
 * pairing to add them to the player's items. The steps out depend on their order: the grant comes
 * before Hide, whose save then includes it, and OnPanelHidden loads the next scene only once the
 * panel is gone.
 */
#include "Views/Panels/LosePanelView.h"

#include "Managers/ItemsManager.h"
#include "Managers/ProgressManager.h"
#include "Managers/ScenesLoader.h"
#include "Managers/SoundManager.h"
#include "Platform/GameObject.h"
#include "Platform/Log.h"
#include "Platform/Services.h"
#include "Platform/Tween/Tweens.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Text.h"
#include "Utils/Debugger/Debugger.h"
#include "Views/Panels/ResultRewards.h"
#include "Views/UI/ReceiveItemView.h"

namespace Hexhold {

void LosePanelView::Inject(Platform::Framework::Injector& in) {
    BasePanelView::Inject(in);
    in(progressManager);
    in(itemsManager);
    in(soundManager);
    in(reviveSignal);
    in(blockInputSignal);
}

void LosePanelView::Start() {
    BasePanelView::Start();
    dontUnpause = true;  // the level ends here: the game stays paused until the loading scene
    if (noThanksButton != nullptr) noThanksButton->onClick.AddListener([this] { ProcessReturnToLobby(); });
    HapticFeedback::Play(popupVibration);
    if (itemsManager == nullptr) {
        Platform::Log::Error("LosePanelView: started outside the game's context; it offers no rewards");
        return;
    }
    const int stage = progressManager->ChosenLevelNumToPlay;
    const bool tutorial = progressManager->IsTutorLevel();
    // The tutorial level has no stage number to show, so the whole plaque goes.
    if (tutorial) {
        if (levelTextPlaque != nullptr) levelTextPlaque->SetActive(false);
    } else if (levelText != nullptr) {
        levelText->text = "Stage " + std::to_string(stage);
    }
    soundManager->PlaySound(SoundType::Lose);
    soundManager->ApplyLowPass(true);
    Debugger::Log(
        tutorial ? std::string("Lose panel shown: tutorial level") : "Lose panel shown: Stage " + std::to_string(stage),
        LogsCategory::Log);
    SetUpItems();
}

void LosePanelView::SetUpItems() {
    const LevelInfo& level = progressManager->CurrentLevel();
    // The number of chests already held takes part in choosing the entries, so this reads the list
    // as it stands when the panel opens.
    const auto entries = ResultRewards::AvailableEntries(level.RewardItems, progressManager->Chests.size());
    allItemData = ResultRewards::LoseItems(*itemsManager, entries, level.LoseMultiplier);
    std::vector<ItemData> shown;
    for (size_t i = 0; i < receiveItems.size(); ++i) {
        ReceiveItemView* tile = receiveItems[i];
        // An empty slot still uses up its index: the reward at that position is neither shown nor
        // granted later, and counts in the warning below.
        if (tile == nullptr) continue;
        tile->Hide();
        if (i >= allItemData.size()) continue;
        tile->Init(allItemData[i]);
        shown.push_back(allItemData[i]);
    }
    // With 5 rewards and 3 tiles, shown holds 3 and the warning reports 2.
    if (allItemData.size() > shown.size())
        Platform::Log::Warning("LosePanelView: " + std::to_string(allItemData.size() - shown.size()) +
                               " rewards have no tile and will not be granted");
    Debugger::Log("Rewards offered: " + ResultRewards::Describe(shown), LogsCategory::Log);
}

void LosePanelView::ProcessReturnToLobby() {
    // A second press while the panel is hiding would otherwise grant everything again.
    if (buttonClicked) return;
    buttonClicked = true;
    Platform::Publisher::ShowInterstitial(InterstitialPlacement);
    std::vector<ItemData> granted;
    for (size_t i = 0; i < receiveItems.size(); ++i) {
        ReceiveItemView* tile = receiveItems[i];
        if (tile == nullptr) continue;
        tile->Hide();
        // Same test as in SetUpItems, so a reward without a tile is not granted.
        if (i >= allItemData.size()) continue;
        itemsManager->AddItem(allItemData[i]);
        granted.push_back(allItemData[i]);
    }
    Debugger::Log("Rewards granted: " + ResultRewards::Describe(granted), LogsCategory::Log);
    Hide();
}

void LosePanelView::Hide() {
    // The save sits in Hide, so closing the panel by another way than the button stores the
    // progress too.
    progressManager->SaveAll();
    soundManager->ApplyLowPass(false);
    blockInputSignal->Dispatch(false);
    BasePanelView::Hide();
}

void LosePanelView::OnPanelHidden() {
    BasePanelView::OnPanelHidden();
    // Ends every running tween before the scene change, so none goes on working on objects that
    // leave with the scene.
    Platform::Tweens::KillAll();
    if (scenesLoader != nullptr) scenesLoader->LoadScene(SceneType::LoadingScene);
}

}  // namespace Hexhold
