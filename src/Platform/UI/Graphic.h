#pragma once
#include "Platform/Component.h"
#include "Platform/Math.h"

namespace Platform {

class RectTransform;

// Something an interface object shows in its rectangle. A raycast target takes the pointer
// where it is drawn (see EventSystem).
class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;

    // The object's RectTransform (null when it has none: then the graphic is neither drawn nor hit).
    RectTransform* rectTransform() const;

protected:
    Graphic() = default;
    explicit Graphic(bool raycastTargetByDefault) : raycastTarget(raycastTargetByDefault) {}
};

}  // namespace Platform
