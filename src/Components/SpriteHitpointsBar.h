#pragma once
#include <string>

#include "Platform/Component.h"
#include "Platform/Gradient.h"
#include "Platform/Math.h"

namespace Platform {
class SpriteRenderer;
class Transform;
}  // namespace Platform

namespace Hexhold {

// How a hit-point bar looks when it is built in code.
struct HitpointsBarStyle {
    Platform::Vector2 Size{0.9f, 0.12f};                                       // world units of the full bar
    Platform::Color Background = Platform::Color(0.04f, 0.05f, 0.09f, 0.85f);  // a dark frame that reads on every cell
    Platform::Gradient Stages;                                                 // the fill's colour by fill fraction
};

// A hit-point bar in the world, facing the camera: a fill over a backing that shows a fraction,
// coloured by stage, and punches when it changes with animation. The base and the barracks use it.
class SpriteHitpointsBar : public Platform::Component {
public:
    // ---- Template fields ----
    Platform::SpriteRenderer* progressImage = nullptr;  // the fill; its colour follows the fraction
    // The fill's transform, stretched from the bar's left edge to the fraction of `fullWidth`.
    Platform::Transform* slider = nullptr;
    float fullWidth = 1.0f;
    Platform::Gradient stagesGradient;
    float animationStrength = 3.0f;  // the punch is (1, 1, 1) x strength / 10
    float animationDuration = 0.3f;
    // The bar's local scale when its object was created; each punch starts from it.
    Platform::Vector3 startHealthBarScale{1.0f};

    // Shows `progress`, clamped to [0, 1]; with `animate` the bar punches its scale.
    void SetProgress(float progress, bool animate);
    // The fraction shown (the slider's value).
    float Progress() const { return sliderValue; }

    static constexpr int PunchVibrato = 6;
    static constexpr float PunchElasticity = 1.0f;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ApplySlider();

    float sliderValue = 1.0f;
    bool scaleTaken = false;
};

}  // namespace Hexhold
