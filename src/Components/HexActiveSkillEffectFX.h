#pragma once
#include <string>

#include "Platform/Component.h"

namespace Platform {
class SpriteRenderer;
class TextMesh;
}  // namespace Platform

namespace Hexhold {

class BasicSkillInfo;

// The card a one-time hex skill shows over the bought cell: green with a rising arrow for a
// skill that helps, red with a cross for one that hurts, and the skill's text with the amount.
// It rises and fades by itself; the pool that owns it reuses it later.
class HexActiveSkillEffectFX : public Platform::Component {
public:
    // The rise and fade, in real time so that a card is not left hanging under a panel.
    static constexpr float ShowDuration = 1.8f;
    static constexpr float RiseHeight = 0.7f;

    // ---- Template fields ----
    Platform::SpriteRenderer* activeEffectBackground = nullptr;
    Platform::SpriteRenderer* activeEffectImage = nullptr;
    Platform::TextMesh* activeEffectText = nullptr;
    std::string positiveEffectSprite;
    std::string negativeEffectSprite;

    void Show(const BasicSkillInfo& basicSkillInfo, int value);

protected:
    void OnDestroy() override;

private:
    void KillTweens();
};

}  // namespace Hexhold
