#pragma once
#include "Platform/Component.h"

namespace Platform {

class Graphic;

// Base of the interface's controls: an interactable flag and the graphic that shows the state.
class Selectable : public Component {
public:
    bool interactable = true;
    Graphic* targetGraphic = nullptr;

    // The own flag and every canvas group above (see CanvasGroup::IsInteractable).
    bool IsInteractable() const;

protected:
    Selectable() = default;
};

}  // namespace Platform
