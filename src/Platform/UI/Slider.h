#pragma once
#include "Platform/Component.h"
#include "Platform/UI/UiEvent.h"

namespace Platform {

class RectTransform;

// A value between minValue and maxValue shown by a fill rectangle whose anchorMax.x (or .y when
// vertical) follows the normalized value; the fill's anchorMin stays where it is.
class Slider : public Component {
public:
    float minValue = 0.0f;
    float maxValue = 1.0f;
    RectTransform* fillRect = nullptr;
    bool vertical = false;
    // Not dragged by the pointer in this game: the sliders are read-outs.
    bool interactable = false;
    UiEvent<float> onValueChanged;

    float value() const { return currentValue; }
    // Clamped to the range; moves the fill and tells the listeners when the value changes.
    void SetValue(float v);
    // The same without telling the listeners.
    void SetValueWithoutNotify(float v);
    float normalizedValue() const;
    void SetNormalizedValue(float t) { SetValue(minValue + (maxValue - minValue) * t); }

    // Re-applies the value to the fill (after the fill or the range changed).
    void UpdateVisuals();

protected:
    void Awake() override { UpdateVisuals(); }

private:
    float currentValue = 0.0f;
};

}  // namespace Platform
