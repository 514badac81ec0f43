#include "Platform/UI/Button.h"

#include "Platform/GameObject.h"
#include "Platform/Transform.h"
#include "Platform/UI/Graphic.h"

namespace Platform {

void Button::OnPointerDown(PointerEventData&) {
    if (pressed || !IsInteractable()) return;
    pressed = true;
    pressedGraphic = targetGraphic != nullptr ? targetGraphic : GetComponent<Graphic>();
    if (pressedGraphic != nullptr) {
        colorBeforePress = pressedGraphic->color;
        const float k = 1.0f - PressedDarken;
        pressedColor = {colorBeforePress.r * k, colorBeforePress.g * k, colorBeforePress.b * k, colorBeforePress.a};
        pressedGraphic->color = pressedColor;
    }
    // Through the transform's offset, so a layout group placing the button does not undo it.
    Lift(-PressedDrop);
}

void Button::OnPointerUp(PointerEventData&) { Release(); }

void Button::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) onClick.Invoke();
}

void Button::OnDisable() { Release(); }

void Button::Release() {
    if (!pressed) return;
    pressed = false;
    // A colour changed while held (a tween, the game) is left as it now is.
    if (pressedGraphic != nullptr && pressedGraphic->color == pressedColor) pressedGraphic->color = colorBeforePress;
    pressedGraphic = nullptr;
    Lift(PressedDrop);
}

void Button::Lift(float dy) {
    Vector3 at = transform()->localPosition();
    at.y += dy;
    transform()->SetLocalPosition(at);
}

}  // namespace Platform
