/*
 * Blocks game input as soon as the panel awakes, offers random skills on the cards and gives the
 * player the one chosen. Start fills the cards and listens to them; the first click acquires the
 * skill, plays the selection and starts a wait that ends in Hide. Input is released by Hide, or by
 * OnDestroy when the panel goes without having been hidden, and the hidden flag keeps the release
 * from being dispatched twice.
 */
#include "Views/Panels/LevelUpPanelView.h"

#include <fmt/format.h>

#include <string>

#include "InGameSkills.h"
#include "Managers/PlayerXPManager.h"
#include "Managers/ProgressManager.h"
#include "Managers/SkillsManager.h"
#include "Platform/Animator.h"
#include "Platform/GameObject.h"
#include "Platform/Time.h"
#include "Platform/Transform.h"
#include "Platform/Tween/Tweens.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Text.h"
#include "Utils/Debugger/Debugger.h"
#include "Views/UI/UpgradeButton.h"

namespace Hexhold {

void LevelUpPanelView::Inject(Platform::Framework::Injector& in) {
    BasePanelView::Inject(in);
    in(progressManager);
    in(playerXPManager);
    in(skillsManager);
    in(blockInputSignal);
}

void LevelUpPanelView::Awake() { blockInputSignal->Dispatch(true); }

void LevelUpPanelView::Start() {
    BasePanelView::Start();
    shownAtRealTime = Platform::Time::realtimeSinceStartupAsDouble();
    shownAtGameTime = Platform::Time::timeAsDouble();
    const int shownLevel = progressManager->PlayerLevel + 1;
    // The label's own text serves as the format, so it is known only at run time and can be filled
    // only once: with PlayerLevel 4, "Level {0}" becomes "Level 5" and the placeholder is gone.
    levelText->text = fmt::format(fmt::runtime(levelText->text), shownLevel);
    const SkillList offer = skillsManager->GetRandomAvaliableSkills(static_cast<int>(upgradeButtons.size()));
    std::string offered;
    for (size_t i = 0; i < upgradeButtons.size(); ++i) {
        UpgradeButton* card = upgradeButtons[i];
        // With nothing to offer the first card stays, to close the panel.
        const bool shown = i < offer.size() || (offer.empty() && i == 0);
        card->gameObject()->SetActive(shown);
        // A hidden card gets neither a skill nor a listener: with 3 cards and 2 skills, the third
        // is skipped here.
        if (!shown) continue;
        card->Init(i < offer.size() ? offer[i] : nullptr);
        card->OnButtonClickedSignal.AddListener(this, &LevelUpPanelView::OnUpgradeButtonClicked);
        if (i < offer.size()) offered += (offered.empty() ? "" : ", ") + offer[i]->Name;
    }
    Debugger::Log("Level-up panel shown: level " + std::to_string(shownLevel) + ", offered " +
                      (offered.empty() ? std::string("nothing") : offered),
                  LogsCategory::Log);
}

void LevelUpPanelView::OnUpgradeButtonClicked(int index, std::shared_ptr<BasicSkillInfo> basicSkillInfo) {
    // Later clicks are dropped, so one level-up cannot give two skills.
    if (skillSelected) return;
    skillSelected = true;
    Debugger::Log(fmt::format("Level-up panel: card {0} chosen after {1:.1f} s, {2:.1f} s of game time passed",
                              index + 1, Platform::Time::realtimeSinceStartupAsDouble() - shownAtRealTime,
                              Platform::Time::timeAsDouble() - shownAtGameTime),
                  LogsCategory::Log);
    // A null skill gives the player nothing, yet the rest still runs so that the panel closes.
    if (basicSkillInfo != nullptr) skillsManager->AcquireSkill(basicSkillInfo);
    // Trigger names count from 1: index 0 fires "selected_1".
    panelAnimator->SetTrigger(fmt::format(fmt::runtime(SelectedTriggerFormat), index + 1));
    // The chosen card nods; no card takes a tap any more.
    for (UpgradeButton* card : upgradeButtons) {
        card->button->interactable = false;
        // The index is matched against the card's place among its siblings, not its place in
        // upgradeButtons. Two yoyo loops of 0.15 s scale the card up and back in 0.3 s, well
        // within the default hideDelay of 1 s.
        if (card->gameObject()->activeSelf() && card->transform()->GetSiblingIndex() == index)
            Platform::Tweens::DOScale(card->transform(), SelectedScale, SelectedNodDuration)
                ->SetLoops(2, Platform::LoopType::Yoyo)
                ->SetUpdate(true);
    }
    StartCoroutine(HideAfterDelay());
}

Platform::Routine LevelUpPanelView::HideAfterDelay() {
    co_await Platform::WaitForSecondsRealtime(hideDelay);
    Hide();
}

void LevelUpPanelView::Hide() {
    if (!hidden) {
        hidden = true;
        blockInputSignal->Dispatch(false);
    }
    // Stands outside the guard, so each call to Hide allows the next level-up again.
    playerXPManager->CanLevelUp = true;
    BasePanelView::Hide();
}

void LevelUpPanelView::OnDestroy() {
    // A panel that goes with its scene (the level left under it) gives the input back too.
    if (!hidden) blockInputSignal->Dispatch(false);
}

}  // namespace Hexhold
