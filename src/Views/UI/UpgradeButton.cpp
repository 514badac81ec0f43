/*
 * Fills a level-up card from a skill or, given null, with the closing texts, and passes a tap on
 * as a signal with the card's sibling index and that same pointer.
 */
#include "Views/UI/UpgradeButton.h"

#include "InGameSkills.h"
#include "Platform/GameObject.h"
#include "Platform/Transform.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Text.h"
#include "Views/UI/SkillIcons.h"

namespace Hexhold {

void UpgradeButton::Init(std::shared_ptr<BasicSkillInfo> info) {
    skillInfo = std::move(info);
    if (skillInfo != nullptr) {
        SkillIcons::Apply(SkillIcons::NameOf(*skillInfo), iconLayers, iconSize);
        nameText->text = skillInfo->Name;
        descriptionText->text = skillInfo->GetDescription();
    } else {
        SkillIcons::Apply("", iconLayers, iconSize);
        nameText->text = CloseName;
        descriptionText->text = CloseDescription;
    }
    // Init can run again on the same card; a second listener would dispatch each tap twice.
    if (!listening) button->onClick.AddListener([this] { OnClick(); });
    listening = true;
}

void UpgradeButton::OnClick() { OnButtonClickedSignal.Dispatch(transform()->GetSiblingIndex(), skillInfo); }

}  // namespace Hexhold
