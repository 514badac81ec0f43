#pragma once
#include <memory>
#include <vector>

#include "Platform/Component.h"
#include "Platform/Framework/Signal.h"

namespace Platform {
class Button;
class Image;
class Text;
}  // namespace Platform

namespace Hexhold {

class BasicSkillInfo;

// One skill card of the level-up panel: the skill's icon, name and description. A tap announces
// the card's place among its siblings and the skill. A card given no skill offers to close the
// panel instead, so that a panel without an offer can still be closed.
class UpgradeButton : public Platform::Component {
public:
    static constexpr const char* CloseName = "No new skill";
    static constexpr const char* CloseDescription = "Every skill is yours. Tap to carry on.";

    // ---- Template fields ----
    Platform::Button* button = nullptr;
    Platform::Image* icon = nullptr;           // the badge behind the icon's shapes
    std::vector<Platform::Image*> iconLayers;  // SkillIcons::MaxLayers shapes over the badge
    float iconSize = 0.0f;
    Platform::Text* nameText = nullptr;
    Platform::Text* descriptionText = nullptr;

    // Card position among its siblings (from 0) and the skill; none for the closing card.
    Platform::Framework::Signal<int, std::shared_ptr<BasicSkillInfo>> OnButtonClickedSignal;

    void Init(std::shared_ptr<BasicSkillInfo> skillInfo);
    void OnClick();

    const std::shared_ptr<BasicSkillInfo>& SkillInfo() const { return skillInfo; }

private:
    std::shared_ptr<BasicSkillInfo> skillInfo;
    bool listening = false;
};

}  // namespace Hexhold
