#pragma once
#include "Platform/Component.h"
#include "Platform/UI/PointerEvents.h"

namespace Hexhold {

// Put on an interface element: a click on the element plays the interface-tap preset. The
// interface's event system hands a click to every click handler on the element clicked, so it
// plays beside the element's button.
class UIInteractionHaptic : public Platform::Component, public Platform::IPointerClickHandler {
public:
    void OnPointerClick(Platform::PointerEventData& data) override;
};

}  // namespace Hexhold
