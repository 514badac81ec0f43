#pragma once
#include "Platform/Component.h"
#include "Platform/Framework/Signal.h"
#include "Platform/UI/PointerEvents.h"

namespace Platform {
class Animator;
}

namespace Hexhold {

// The lobby's home button, which on the home page is also the play button: it reports the finger
// going down and coming up (the lobby decides what each means on the page shown) and plays its
// press animation when asked. A press under a canvas group that is not interactable is ignored.
class LobbyHomeButton : public Platform::Component,
                        public Platform::IPointerDownHandler,
                        public Platform::IPointerUpHandler {
public:
    static constexpr const char* PressedTrigger = "pressed";

    // Created with the button and never bound in the context: the lobby listens to its own button.
    Platform::Framework::Signal<> HomeButtonPressedSignal;
    Platform::Framework::Signal<> HomeButtonReleasedSignal;
    Platform::Animator* buttonAnimator = nullptr;

    void PlayAnim();

    void OnPointerDown(Platform::PointerEventData& data) override;
    void OnPointerUp(Platform::PointerEventData& data) override;

protected:
    void OnDisable() override { pressed = false; }

private:
    // Only a release that follows a press on this button counts.
    bool pressed = false;
};

}  // namespace Hexhold
