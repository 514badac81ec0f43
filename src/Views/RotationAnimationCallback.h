#pragma once
#include "Platform/Component.h"

namespace Hexhold {

class FieldHex;

// Sits on the cell's animated part and hands the flip animation's event to the cell.
class RotationAnimationCallback : public Platform::Component {
public:
    FieldHex* hex = nullptr;

    void OnRotationCallback();
};

}  // namespace Hexhold
