#pragma once
#include <vector>

#include "Platform/Component.h"

namespace Platform {
class Slider;
class Text;
}  // namespace Platform

namespace Hexhold {

// A loading bar: progress 0..1 shown between two fill limits, with the game's name on its logos.
class ProgressBar : public Platform::Component {
public:
    Platform::Slider* slider = nullptr;
    std::vector<Platform::Text*> logoTexts;
    float minFill = 0.0f;
    float maxFill = 1.0f;

    void SetFillLimits(float minFill, float maxFill);
    // Sets the slider to minFill + clamp(value, 0, 1) × (maxFill − minFill).
    void UpdateProgress(float value);

protected:
    void Start() override;
};

}  // namespace Hexhold
