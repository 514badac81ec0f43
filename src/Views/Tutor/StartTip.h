#pragma once
#include "Platform/Component.h"
#include "Platform/Tween/Tween.h"

namespace Platform {
class CanvasGroup;
}

namespace Hexhold {

// A hint shown when its object starts: it fades in, and goes by itself after a moment or at once
// on any touch or left mouse press. Its times run in game time.
class StartTip : public Platform::Component {
public:
    static constexpr float FadeDuration = 0.3f;
    static constexpr float AutoHideDelay = 1.5f;

    // The tip's group (the one on this object when left empty).
    Platform::CanvasGroup* canvasGroup = nullptr;

    bool IsMessageShown() const { return isMessageShown; }
    // Fades out, then deactivates the object.
    void Hide();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool isMessageShown = false;
    Platform::Tween fade;
    Platform::Tween autoHide;
};

}  // namespace Hexhold
