/*
 * Grants the level's rewards, records the win and then leads back to the loading scene. Start does
 * all the granting and saving before the player presses anything, so continuing only closes the
 * panel: ProcessContinue asks for an advert and calls Hide, and OnPanelHidden loads the scene.
 * SetUpItems takes its items from ResultRewards and pairs them with the tiles by index.
 */
#include "Views/Panels/WinPanelView.h"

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

void WinPanelView::Inject(Platform::Framework::Injector& in) {
    BasePanelView::Inject(in);
    in(soundManager);
    in(itemsManager);
    in(progressManager);
    in(blockInputSignal);
}

void WinPanelView::Start() {
    BasePanelView::Start();
    blockInputSignal->Dispatch(true);
    if (continueButton != nullptr) continueButton->onClick.AddListener([this] { ProcessContinue(); });
    HapticFeedback::Play(popupVibration);
    dontUnpause = true;  // the level ends here: the game stays paused until the loading scene
    soundManager->PlaySound(SoundType::Win);
    soundManager->ApplyLowPass(true);
    if (itemsManager == nullptr) {
        Platform::Log::Error("WinPanelView: started outside the game's context; no rewards were granted");
        return;
    }
    const int stage = progressManager->ChosenLevelNumToPlay;  // before LevelPassed advances it
    const bool tutorial = progressManager->IsTutorLevel();
    // Has to come before LevelPassed, because the rewards are read from CurrentLevel, which must
    // still be the level just won.
    SetUpItems();
    if (tutorial) {
        if (levelTextPlaque != nullptr) levelTextPlaque->SetActive(false);
    } else if (levelText != nullptr) {
        levelText->text = "Stage " + std::to_string(stage);
    }
    Debugger::Log(
        tutorial ? std::string("Win panel shown: tutorial level") : "Win panel shown: Stage " + std::to_string(stage),
        LogsCategory::Log);
    progressManager->LevelPassed();
    // Saved after both the rewards and the level advance, so one save holds the two together.
    progressManager->SaveAll();
    Debugger::Log("Progress saved: Stage " + std::to_string(progressManager->ChosenLevelNumToPlay) + " is next",
                  LogsCategory::Log);
}

void WinPanelView::SetUpItems() {
    const auto entries =
        ResultRewards::AvailableEntries(progressManager->CurrentLevel().RewardItems, progressManager->Chests.size());
    const std::vector<ItemData> items = ResultRewards::WinItems(*itemsManager, entries);
    grantedItems.clear();
    for (size_t i = 0; i < receiveItems.size(); ++i) {
        ReceiveItemView* tile = receiveItems[i];
        if (tile == nullptr) continue;
        // Each tile is hidden first, so those without a reward stay hidden: with 6 tiles and 4
        // items, tiles 4 and 5. A null tile uses up its index, and the item at that index is not
        // granted.
        tile->Hide();
        if (i >= items.size()) continue;
        tile->Init(items[i]);
        tile->AddReward();
        grantedItems.push_back(items[i]);
    }
    // grantedItems can't outgrow items, and the test keeps the unsigned subtraction above zero: 7
    // items on 6 usable tiles report 1.
    if (items.size() > grantedItems.size())
        Platform::Log::Warning("WinPanelView: " + std::to_string(items.size() - grantedItems.size()) +
                               " rewards have no tile and are not granted");
    Debugger::Log("Rewards granted: " + ResultRewards::Describe(grantedItems), LogsCategory::Log);
}

void WinPanelView::ProcessContinue() {
    if (continueIsPressed) return;
    // Set before the advert and Hide, so a second press neither asks for another advert nor hides
    // the panel again.
    continueIsPressed = true;
    Platform::Publisher::ShowInterstitial(InterstitialPlacement);
    Hide();
}

void WinPanelView::Hide() {
    soundManager->ApplyLowPass(false);
    BasePanelView::Hide();
}

void WinPanelView::OnPanelHidden() {
    BasePanelView::OnPanelHidden();
    // Waits until the panel is hidden, then stops what still runs so that no tween outlives this
    // scene.
    Platform::Tweens::KillAll();
    if (scenesLoader != nullptr) scenesLoader->LoadScene(SceneType::LoadingScene);
}

}  // namespace Hexhold
