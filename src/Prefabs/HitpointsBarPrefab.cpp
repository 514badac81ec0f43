#include "Prefabs/HitpointsBarPrefab.h"

#include "Components/SpriteHitpointsBar.h"
#include "Platform/GameObject.h"
#include "Platform/Rendering/SpriteRenderer.h"
#include "Platform/Transform.h"

namespace Hexhold {

namespace {
// The fill sits a hair in front of its backing, towards a camera that looks down from the south.
constexpr Platform::Vector3 FillLift{0.0f, 0.01f, -0.01f};
constexpr const char* BarSprite = "RoundedSquare";
}  // namespace

SpriteHitpointsBar* HitpointsBarPrefab::Create(const std::string& name, Platform::Transform* parent,
                                               const HitpointsBarStyle& style) {
    Platform::GameObject* root = Platform::GameObject::Create(name, parent);
    auto* backing = root->AddComponent<Platform::SpriteRenderer>(BarSprite);
    backing->billboard = true;
    backing->size = style.Size + Platform::Vector2(0.04f);
    backing->color = style.Background;

    Platform::GameObject* fill = Platform::GameObject::Create("Fill", root->transform());
    fill->transform()->SetLocalPosition(FillLift);
    auto* fillSprite = fill->AddComponent<Platform::SpriteRenderer>(BarSprite);
    fillSprite->billboard = true;
    // A little inside the backing, so the backing frames the fill.
    fillSprite->size = style.Size - Platform::Vector2(0.03f);

    auto* bar = root->AddComponent<SpriteHitpointsBar>();
    bar->progressImage = fillSprite;
    bar->slider = fill->transform();
    bar->fullWidth = fillSprite->size.x;
    bar->stagesGradient = style.Stages;
    bar->SetProgress(1.0f, false);
    return bar;
}

}  // namespace Hexhold
