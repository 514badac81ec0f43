#include "Views/Panels/AppearEffects/AppearEffectAlphaImage.h"

#include "Platform/GameObject.h"
#include "Platform/Tween/Tweens.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/UiTweens.h"

namespace Hexhold {

void AppearEffectAlphaImage::Awake() { Capture(); }

// Scenes built in code may add or colour the image after the effect: the colour is taken when the
// image is first found, which may be the first Show.
bool AppearEffectAlphaImage::Capture() {
    if (image != nullptr) return true;
    image = GetComponent<Platform::Image>();
    if (image == nullptr) return false;
    color = image->color;
    return true;
}

Platform::Tween AppearEffectAlphaImage::StartTween(bool show, float duration) {
    if (!Capture()) return {};
    Platform::Tweens::Kill(image);
    if (show) {
        Platform::Color start = color;
        start.a = 0.0f;
        image->color = start;
    }
    return Platform::DOFade(image, show ? 1.0f : 0.0f, duration);
}

}  // namespace Hexhold
