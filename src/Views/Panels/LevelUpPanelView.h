#pragma once
#include <memory>
#include <vector>

#include "Views/Panels/BasePanelMediator.h"
#include "Views/Panels/BasePanelView.h"

namespace Platform {
class Animator;
class Text;
}  // namespace Platform

namespace Hexhold {

class BasicSkillInfo;
class PlayerXPManager;
class ProgressManager;
class SkillsManager;
class UpgradeButton;

// The level-up: the new level and a card per offered skill. Input to the game is blocked while
// it is open; the first card tapped gives its skill, and the panel hides a moment later (real
// time: the panel pauses the game). Cards beyond the offer are hidden; with no offer at all, the
// first card only closes the panel.
class LevelUpPanelView : public BasePanelView {
public:
    static constexpr const char* SelectedTriggerFormat = "selected_{0}";
    static constexpr float SelectedScale = 1.06f;
    static constexpr float SelectedNodDuration = 0.15f;

    void Inject(Platform::Framework::Injector& in) override;

    // ---- Editor fields ----
    Platform::Text* levelText = nullptr;  // its text is a format with the level as {0}
    Platform::Animator* panelAnimator = nullptr;
    std::vector<UpgradeButton*> upgradeButtons;
    float hideDelay = 1.0f;

    void OnUpgradeButtonClicked(int index, std::shared_ptr<BasicSkillInfo> basicSkillInfo);
    void Hide() override;

    bool SkillSelected() const { return skillSelected; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Platform::Routine HideAfterDelay();

    ProgressManager* progressManager = nullptr;
    PlayerXPManager* playerXPManager = nullptr;
    SkillsManager* skillsManager = nullptr;
    BlockInputSignal* blockInputSignal = nullptr;
    bool skillSelected = false;
    bool hidden = false;
    double shownAtRealTime = 0.0;
    double shownAtGameTime = 0.0;
};

// Forwards registration and removal to the panel framework.
class LevelUpPanelMediator : public BasePanelMediatorOf<LevelUpPanelView> {};

}  // namespace Hexhold
