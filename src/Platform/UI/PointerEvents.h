#pragma once
#include "Platform/Math.h"

namespace Platform {

class GameObject;

// One pointer's state as the event system hands it to handlers. Positions are screen pixels,
// origin bottom-left.
struct PointerEventData {
    int pointerId = 0;
    Vector2 position{0.0f};
    Vector2 delta{0.0f};
    Vector2 pressPosition{0.0f};
    bool dragging = false;
    GameObject* pointerPress = nullptr;           // the object whose handler took the pointer-down
    GameObject* pointerDrag = nullptr;            // the object whose handler takes the drag
    GameObject* pointerCurrentRaycast = nullptr;  // the top-most graphic's object under the pointer
};

// Handlers a component also inherits to receive the pointer's events (see EventSystem).
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& data) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& data) = 0;
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& data) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& data) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& data) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& data) = 0;
};

}  // namespace Platform
