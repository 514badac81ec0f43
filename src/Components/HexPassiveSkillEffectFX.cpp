/*
 * Show sets every part of the marker on each call, so nothing of an earlier skill stays visible;
 * the Hide methods take single parts away until the next Show.
 */
#include "Components/HexPassiveSkillEffectFX.h"

#include <typeinfo>

#include "InGameSkills.h"
#include "Platform/GameObject.h"
#include "Platform/Rendering/SpriteRenderer.h"
#include "Platform/Rendering/TextMesh.h"

namespace Hexhold {

void HexPassiveSkillEffectFX::Show(const BasicSkillInfo& basicSkillInfo) {
    gameObject()->SetActive(true);
    // typeid compares the exact type, so a class derived from BlockedForBuildingInfo would not
    // count as blocked.
    const bool blocked = typeid(basicSkillInfo) == typeid(BlockedForBuildingInfo);
    blockedHexMesh->SetActive(blocked);
    passiveEffectImage->gameObject()->SetActive(!blocked);
    passiveEffectText->gameObject()->SetActive(!blocked);
    positiveEffectObject->SetActive(!blocked && basicSkillInfo.Positive);
    if (!blocked) {
        passiveEffectImage->sprite = basicSkillInfo.Positive ? positiveEffectSprite : negativeEffectSprite;
        passiveEffectText->text = basicSkillInfo.GetDescription();
    }
    // This depends on Positive alone, so a blocked cell can show it too.
    negativeEffectObject->SetActive(!basicSkillInfo.Positive);
}

void HexPassiveSkillEffectFX::HideText() { passiveEffectText->gameObject()->SetActive(false); }

void HexPassiveSkillEffectFX::HideNegativeHexSkillFx() { negativeEffectObject->SetActive(false); }

}  // namespace Hexhold
