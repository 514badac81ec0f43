#pragma once
#include "Views/Panels/AppearEffects/AppearEffect.h"

namespace Platform {
class CanvasGroup;
}

namespace Hexhold {

// Fades the object's canvas group in from 0 to 1, and out to 0.
class AppearEffectAlphaCanvas : public AppearEffect {
protected:
    void Awake() override;
    Platform::Tween StartTween(bool show, float duration) override;

private:
    bool Capture();

    Platform::CanvasGroup* canvasGroup = nullptr;
};

}  // namespace Hexhold
