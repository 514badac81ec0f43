#pragma once
#include "Platform/Component.h"

namespace Hexhold {

// Put on an interface element: a click on the element plays the light-impact preset. The
// interface's event system calls OnPointerClick on the components of the element clicked.
class UIInteractionHaptic : public Platform::Component {
public:
    void OnPointerClick();
};

}  // namespace Hexhold
