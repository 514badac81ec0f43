/*
 * Keeps a clamped value and mirrors it into the fill's anchor. The notifying setter runs the
 * silent one first and then compares, so listeners are called after the fill has moved.
 */
#include "Platform/UI/Slider.h"

#include <algorithm>

#include "Platform/UI/RectTransform.h"

namespace Platform {

float Slider::normalizedValue() const {
    // An empty range would divide by zero.
    if (maxValue == minValue) return 0.0f;
    return std::clamp((currentValue - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetValue(float v) {
    const float before = currentValue;
    SetValueWithoutNotify(v);
    if (currentValue != before) onValueChanged.Invoke(currentValue);
}

void Slider::SetValueWithoutNotify(float v) {
    // The range may run backwards, but std::clamp needs ordered bounds.
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    currentValue = std::clamp(v, lo, hi);
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    if (fillRect == nullptr) return;
    if (vertical)
        fillRect->anchorMax.y = normalizedValue();
    else
        fillRect->anchorMax.x = normalizedValue();
}

}  // namespace Platform
