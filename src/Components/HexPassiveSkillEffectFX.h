#pragma once
#include <string>

#include "Platform/Component.h"

namespace Platform {
class GameObject;
class SpriteRenderer;
class TextMesh;
}  // namespace Platform

namespace Hexhold {

class BasicSkillInfo;

// The lasting marker on a cell that carries a lasting skill: the skill's text over a mark (an
// arrow for a skill that helps, a cross for one that hurts), a glow under a helpful cell and a
// warning ring under a harmful one. A cell nothing can be built on shows its rocks instead.
class HexPassiveSkillEffectFX : public Platform::Component {
public:
    // ---- Template fields ----
    Platform::TextMesh* passiveEffectText = nullptr;
    Platform::SpriteRenderer* passiveEffectImage = nullptr;
    std::string positiveEffectSprite;
    std::string negativeEffectSprite;
    Platform::GameObject* positiveEffectObject = nullptr;
    Platform::GameObject* negativeEffectObject = nullptr;
    Platform::GameObject* blockedHexMesh = nullptr;

    Platform::GameObject* BlockedHexMesh() const { return blockedHexMesh; }

    void Show(const BasicSkillInfo& basicSkillInfo);
    void HideText();
    void HideNegativeHexSkillFx();
};

}  // namespace Hexhold
