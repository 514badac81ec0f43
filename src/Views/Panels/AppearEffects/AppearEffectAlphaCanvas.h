#pragma once
#include "Views/Panels/AppearEffects/AppearEffect.h"

namespace Platform {
class CanvasGroup;
}

namespace Hexhold {

// Fades the object's canvas group in from 0 to 1, and out to 0.
class AppearEffectAlphaCanvas : public AppearEffect {
public:
    void Show() override;
    float Hide() override;

protected:
    void Awake() override;

private:
    bool Capture();

    Platform::CanvasGroup* canvasGroup = nullptr;
};

}  // namespace Hexhold
