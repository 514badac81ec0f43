/*
 * Assembles the lightning skill's object tree in code: a root carrying the view, a bolt object
 * with a line, and a flat flash sprite under it. Build wires line and flash into the effect,
 * switches the bolt object off, then hands the effect to the view. Template wraps the same Build
 * in a prefab whose callback returns the root object.
 */
#include "Prefabs/LightningStrikePrefab.h"

#include "Components/LightningBoltEffect.h"
#include "Platform/GameObject.h"
#include "Platform/Rendering/LineRenderer.h"
#include "Platform/Rendering/SpriteRenderer.h"
#include "Platform/Resources.h"
#include "Platform/Transform.h"
#include "Utils/Palette.h"
#include "Views/LightningStrikeSkillView.h"

namespace Hexhold {

namespace {
constexpr float BoltTopWidth = 0.05f;
constexpr float BoltBottomWidth = 0.14f;
}  // namespace

LightningStrikeSkillView* LightningStrikePrefab::Build(Platform::Transform* parent) {
    Platform::GameObject* root = Platform::GameObject::Create("LightningStrike", parent);
    Platform::GameObject* effectObject = Platform::GameObject::Create("LightningBolt", root->transform());
    auto* line = effectObject->AddComponent<Platform::LineRenderer>();
    // The line's points are world positions, so moving the bolt object does not carry the bolt
    // along.
    line->useWorldSpace = true;
    line->startWidth = BoltTopWidth;
    line->endWidth = BoltBottomWidth;
    line->SetColor(Palette::Lightning);
    Platform::GameObject* flashObject = Platform::GameObject::Create("Flash", effectObject->transform());
    // Lying flat on the ground under the struck unit.
    flashObject->transform()->SetLocalEulerAngles(Platform::Vector3(90.0f, 0.0f, 0.0f));
    auto* flash = flashObject->AddComponent<Platform::SpriteRenderer>("SoftDisc");
    flash->size = Platform::Vector2(LightningBoltEffect::FlashSize, LightningBoltEffect::FlashSize);
    flash->color = Palette::LightningFlash;
    auto* effect = effectObject->AddComponent<LightningBoltEffect>();
    effect->bolt = line;
    effect->flash = flash;
    // Hides the flash as well, being its child; the root stays active, so the view on it is not
    // switched off.
    effectObject->SetActive(false);

    auto* view = root->AddComponent<LightningStrikeSkillView>();
    view->lightningParticle = effect;
    return view;
}

std::shared_ptr<Platform::Prefab> LightningStrikePrefab::Template() {
    auto prefab = std::make_shared<Platform::Prefab>();
    prefab->name = "LightningStrike";
    prefab->build = [](Platform::Transform* parent) { return Build(parent)->gameObject(); };
    return prefab;
}

}  // namespace Hexhold
