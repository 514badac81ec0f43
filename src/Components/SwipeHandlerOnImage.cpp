#include "Components/SwipeHandlerOnImage.h"

#include <cmath>
#include <vector>

namespace Hexhold {

void SwipeHandlerOnImage::OnBeginDrag(Platform::PointerEventData& data) {
    // The event system announces a drag only once the finger has left its dead zone; the swipe is
    // measured from where the finger went down, so that the dead zone does not eat into it.
    dragStartPos = data.pressPosition;
    dragging = true;
}

void SwipeHandlerOnImage::OnEndDrag(Platform::PointerEventData& data) {
    if (!dragging) return;
    dragging = false;
    const Platform::Vector2 d = data.position - dragStartPos;
    if (std::abs(d.x) <= std::abs(d.y) || std::abs(d.x) <= minSwipeDistance) return;
    // A copy: a callback may change the lists.
    InvokeAll(d.x > 0.0f ? OnSwipeRight : OnSwipeLeft);
}

void SwipeHandlerOnImage::InvokeAll(const std::vector<Callback>& callbacks) {
    const std::vector<Callback> snapshot = callbacks;
    for (const Callback& callback : snapshot)
        if (callback.call) callback.call();
}

void SwipeHandlerOnImage::RemoveCallbacksOf(const void* owner) {
    for (std::vector<Callback>* list : {&OnSwipeLeft, &OnSwipeRight})
        std::erase_if(*list, [owner](const Callback& callback) { return callback.owner == owner; });
}

}  // namespace Hexhold
