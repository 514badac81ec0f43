/*
 * Shows a fraction as a bar in steps: the value is clamped, the gradient gives the fill its
 * colour, and the fill is resized. Only an animated change goes on to the bar's own scale, which
 * must be known before the first punch.
 */
#include "Components/SpriteHitpointsBar.h"

#include <algorithm>

#include "Platform/GameObject.h"
#include "Platform/Rendering/SpriteRenderer.h"
#include "Platform/Transform.h"
#include "Platform/Tween/Tweens.h"

namespace Hexhold {

void SpriteHitpointsBar::Awake() {
    startHealthBarScale = transform()->localScale();
    scaleTaken = true;
}

// A punch still running would otherwise go on writing to a transform that is gone.
void SpriteHitpointsBar::OnDestroy() { Platform::Tweens::Kill(transform()); }

void SpriteHitpointsBar::SetProgress(float progress, bool animate) {
    sliderValue = std::clamp(progress, 0.0f, 1.0f);
    if (progressImage != nullptr) progressImage->color = stagesGradient.Evaluate(sliderValue);
    ApplySlider();
    if (!animate) return;
    // A bar still hidden since it was made has not woken yet: its scale now is its starting one.
    if (!scaleTaken) {
        startHealthBarScale = transform()->localScale();
        scaleTaken = true;
    }
    // The running punch is ended and the starting scale put back first, so hits in quick
    // succession do not build up into a lasting change of size.
    Platform::Tweens::Rewind(transform());
    Platform::Tweens::Kill(transform());
    transform()->SetLocalScale(startHealthBarScale);
    Platform::Tweens::DOPunchScale(transform(), Platform::Vector3(1.0f) * (animationStrength / 10.0f),
                                   animationDuration, PunchVibrato, PunchElasticity);
}

void SpriteHitpointsBar::ApplySlider() {
    if (slider == nullptr) return;
    Platform::Vector3 scale = slider->localScale();
    scale.x = sliderValue;
    slider->SetLocalScale(scale);
    Platform::Vector3 at = slider->localPosition();
    // Moving the centre by half the missing width holds the left edge still: with a width of 1 and
    // a fraction of 0.25, x becomes -0.375 and the fill spans -0.5 to -0.25.
    at.x = -(1.0f - sliderValue) * fullWidth * 0.5f;
    slider->SetLocalPosition(at);
}

}  // namespace Hexhold
