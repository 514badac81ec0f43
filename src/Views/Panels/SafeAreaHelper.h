#pragma once
#include "Platform/Component.h"
#include "Platform/UI/Rect.h"

namespace Platform {
class RectTransform;
}

namespace Hexhold {

// Keeps an interface rectangle out of the screen's unsafe bands (notches, system bars), either by
// moving its anchors to the safe area or by widening its margins to at least the bands' size.
// A constrained axis ignores the safe area and spans the whole screen.
class SafeAreaHelper : public Platform::Component {
public:
    bool useAnchors = true;
    bool constraintX = false;
    bool constraintY = false;

    // Applies the screen's safe area when it differs from the one last applied.
    void Refresh();
    // `area` in screen pixels.
    void ApplySafeArea(Platform::Rect area);

    Platform::Rect LastSafeArea() const { return lastSafeArea; }

protected:
    void Awake() override;
    void Start() override;

private:
    Platform::RectTransform* rectTransform = nullptr;
    Platform::Rect lastSafeArea{};
};

}  // namespace Hexhold
