/*
 * Fills the card from a skill's sign and amount, then lets overlapping tweens pop, lift and fade
 * it. Show first clears the tweens of an earlier show, so one card can be used again. The end of
 * the rise switches the object off, and OnDestroy stops whatever still runs.
 */
#include "Components/HexActiveSkillEffectFX.h"

#include "InGameSkills.h"
#include "Platform/GameObject.h"
#include "Platform/Rendering/SpriteRenderer.h"
#include "Platform/Rendering/TextMesh.h"
#include "Platform/Transform.h"
#include "Platform/Tween/Tweens.h"
#include "Utils/Palette.h"

namespace Hexhold {

void HexActiveSkillEffectFX::Show(const BasicSkillInfo& basicSkillInfo, int value) {
    KillTweens();
    gameObject()->SetActive(true);
    const bool positive = basicSkillInfo.Positive;
    activeEffectBackground->color = positive ? Palette::HexSkillPositive : Palette::HexSkillNegative;
    activeEffectImage->sprite = positive ? positiveEffectSprite : negativeEffectSprite;
    activeEffectImage->color = Palette::HexSkillMark;
    activeEffectText->text = basicSkillInfo.FormatDescriptionWith(value);
    activeEffectText->color = Palette::HexSkillText;

    // The card pops up, rises and fades away over its last third, then goes out.
    Platform::Transform* card = transform();
    // The rise starts from wherever the card stands now, so the card must be placed before Show is
    // called.
    const Platform::Vector3 start = card->localPosition();
    card->SetLocalScale(Platform::Vector3(0.6f));
    Platform::Tweens::DOScale(card, 1.0f, 0.25f)->SetEase(Platform::Ease::OutBack)->SetUpdate(true);
    Platform::Tweens::DOLocalMoveY(card, start.y + RiseHeight, ShowDuration)
        ->SetEase(Platform::Ease::OutCubic)
        ->SetUpdate(true)
        ->OnComplete([this] { gameObject()->SetActive(false); });
    // With ShowDuration at 1.8, the fades wait 1.2 seconds and last 0.6, ending together with the
    // rise.
    for (Platform::SpriteRenderer* sprite : {activeEffectBackground, activeEffectImage})
        Platform::Tweens::DOFade(sprite, 0.0f, ShowDuration / 3.0f)
            ->SetDelay(ShowDuration * 2.0f / 3.0f)
            ->SetUpdate(true);
    Platform::Tweens::DOFade(activeEffectText, 0.0f, ShowDuration / 3.0f)
        ->SetDelay(ShowDuration * 2.0f / 3.0f)
        ->SetUpdate(true);
}

// The pop and the rise both run on the transform, so one Kill covers them; the three fades each
// have a target of their own.
void HexActiveSkillEffectFX::KillTweens() {
    Platform::Tweens::Kill(transform());
    Platform::Tweens::Kill(activeEffectBackground);
    Platform::Tweens::Kill(activeEffectImage);
    Platform::Tweens::Kill(activeEffectText);
}

void HexActiveSkillEffectFX::OnDestroy() { KillTweens(); }

}  // namespace Hexhold
