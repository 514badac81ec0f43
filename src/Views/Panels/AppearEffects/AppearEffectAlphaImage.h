#pragma once
#include "Platform/Math.h"
#include "Views/Panels/AppearEffects/AppearEffect.h"

namespace Platform {
class Image;
}

namespace Hexhold {

// Fades the object's image in (its own colour from alpha 0 to alpha 1) and out to alpha 0.
class AppearEffectAlphaImage : public AppearEffect {
protected:
    void Awake() override;
    Platform::Tween StartTween(bool show, float duration) override;

private:
    bool Capture();

    Platform::Image* image = nullptr;
    Platform::Color color{};
};

}  // namespace Hexhold
