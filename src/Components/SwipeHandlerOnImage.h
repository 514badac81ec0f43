#pragma once
#include <functional>
#include <vector>

#include "Platform/Component.h"
#include "Platform/Math.h"
#include "Platform/UI/PointerEvents.h"

namespace Hexhold {

// Turns a drag over a screen area (an image that takes the pointer) into a left or right swipe: a
// drag that ends mostly sideways and farther than `minSwipeDistance` screen pixels from where it
// started. Moves in between are ignored.
class SwipeHandlerOnImage : public Platform::Component,
                            public Platform::IBeginDragHandler,
                            public Platform::IEndDragHandler {
public:
    // A callback with the object it belongs to, so each owner takes away only its own.
    struct Callback {
        const void* owner = nullptr;
        std::function<void()> call;
    };
    std::vector<Callback> OnSwipeLeft;
    std::vector<Callback> OnSwipeRight;
    float minSwipeDistance = 50.0f;

    // Removes `owner`'s callbacks from both lists.
    void RemoveCallbacksOf(const void* owner);

    void OnBeginDrag(Platform::PointerEventData& data) override;
    void OnEndDrag(Platform::PointerEventData& data) override;

    bool IsDragging() const { return dragging; }
    Platform::Vector2 DragStartPos() const { return dragStartPos; }

private:
    static void InvokeAll(const std::vector<Callback>& callbacks);

    Platform::Vector2 dragStartPos{0.0f};
    bool dragging = false;
};

}  // namespace Hexhold
