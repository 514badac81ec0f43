#pragma once
#include "Platform/Math.h"
#include "Platform/UI/PointerEvents.h"
#include "Platform/UI/Selectable.h"
#include "Platform/UI/UiEvent.h"

namespace Platform {

// A pressable control. While held, the target graphic is 6 % darker and the object 2 canvas
// units lower. A click is a pointer-up on the object it went down on with no drag begun; only an
// interactable button reacts.
class Button : public Selectable, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
public:
    static constexpr float PressedDarken = 0.06f;
    static constexpr float PressedDrop = 2.0f;

    UiEvent<> onClick;

    bool IsPressed() const { return pressed; }

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerClick(PointerEventData& data) override;

protected:
    void OnDisable() override;

private:
    void Release();
    void Lift(float dy);

    bool pressed = false;
    Graphic* pressedGraphic = nullptr;
    Color colorBeforePress{};
    Color pressedColor{};
};

}  // namespace Platform
