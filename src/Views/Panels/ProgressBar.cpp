/*
 * Maps loading progress onto the part of a slider between two limits.
 */
#include "Views/Panels/ProgressBar.h"

#include <algorithm>

#include "Platform/Application.h"
#include "Platform/UI/Slider.h"
#include "Platform/UI/Text.h"

namespace Hexhold {

void ProgressBar::Start() {
    for (Platform::Text* text : logoTexts)
        if (text != nullptr) text->text = Platform::Application::ProductName();
}

void ProgressBar::SetFillLimits(float min, float max) {
    minFill = min;
    maxFill = max;
}

void ProgressBar::UpdateProgress(float value) {
    if (slider == nullptr) return;
    // With limits 0.2 and 0.7, a value of 0.5 gives 0.45, and 1.5 is clamped to give 0.7.
    slider->SetValue(minFill + std::clamp(value, 0.0f, 1.0f) * (maxFill - minFill));
}

}  // namespace Hexhold
