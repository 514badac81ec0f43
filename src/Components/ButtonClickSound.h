#pragma once
#include "Platform/Component.h"

namespace Platform {
class Button;
}

namespace Hexhold {

// Put on an object with a button: every click of that button plays the click sound.
class ButtonClickSound : public Platform::Component {
protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Platform::Button* button = nullptr;
    int listener = 0;
};

}  // namespace Hexhold
