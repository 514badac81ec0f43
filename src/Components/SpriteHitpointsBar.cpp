#include "Components/SpriteHitpointsBar.h"

#include <algorithm>

#include "Platform/GameObject.h"
#include "Platform/Rendering/SpriteRenderer.h"
#include "Platform/Transform.h"
#include "Platform/Tween/Tweens.h"

namespace Hexhold {

namespace {
// The fill sits a hair in front of its backing, towards a camera that looks down from the south.
constexpr Platform::Vector3 FillLift{0.0f, 0.01f, -0.01f};
constexpr const char* BarSprite = "RoundedSquare";
}  // namespace

void SpriteHitpointsBar::Awake() {
    startHealthBarScale = transform()->localScale;
    scaleTaken = true;
}

void SpriteHitpointsBar::OnDestroy() { Platform::Tweens::Kill(transform()); }

void SpriteHitpointsBar::SetProgress(float progress, bool animate) {
    sliderValue = std::clamp(progress, 0.0f, 1.0f);
    if (progressImage != nullptr) progressImage->color = stagesGradient.Evaluate(sliderValue);
    ApplySlider();
    if (!animate) return;
    // A bar still hidden since it was made has not woken yet: its scale now is its starting one.
    if (!scaleTaken) {
        startHealthBarScale = transform()->localScale;
        scaleTaken = true;
    }
    Platform::Tweens::Rewind(transform());
    Platform::Tweens::Kill(transform());
    transform()->localScale = startHealthBarScale;
    Platform::Tweens::DOPunchScale(transform(), Platform::Vector3(1.0f) * (animationStrength / 10.0f), animationDuration,
                                   PunchVibrato, PunchElasticity);
}

void SpriteHitpointsBar::ApplySlider() {
    if (slider == nullptr) return;
    slider->localScale.x = sliderValue;
    slider->localPosition.x = -(1.0f - sliderValue) * fullWidth * 0.5f;
}

SpriteHitpointsBar* SpriteHitpointsBar::Create(const std::string& name, Platform::Transform* parent,
                                               const HitpointsBarStyle& style) {
    Platform::GameObject* root = Platform::GameObject::Create(name, parent);
    auto* backing = root->AddComponent<Platform::SpriteRenderer>(BarSprite);
    backing->billboard = true;
    backing->size = style.Size;
    backing->color = style.Background;

    Platform::GameObject* fill = Platform::GameObject::Create("Fill", root->transform());
    fill->transform()->localPosition = FillLift;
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
