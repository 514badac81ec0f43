#pragma once
#include <functional>
#include <vector>

#include "Platform/FrameSystem.h"
#include "Platform/Math.h"
#include "Platform/UI/PointerEvents.h"

namespace Platform {

class GameObject;

// The interface's pointer router of one world. Each frame, right after the input's frame begins
// (before any Update), it turns the first finger's phases into pointer events for the handler
// interfaces of PointerEvents.h:
//   Began  → hit-test; pointer-down to the first IPointerDownHandler on the hit object or above it
//            (the press also remembers the first click handler there);
//   Moved  → once the finger is more than DragThreshold screen pixels from where it went down,
//            begin-drag to the first IBeginDragHandler/IDragHandler above the hit object, then a
//            drag on every move;
//   Ended  → pointer-up to the pressed handler, end-drag when dragging, and a click, to every
//            click handler on the clicked object, when no drag began and the release hits the
//            same object.
// The hit-test finds the top-most raycast-target Graphic (active, enabled, on an active canvas,
// not under a canvas group that lets raycasts through) whose rectangle holds the point: highest
// sorting order first, then the later in draw order. Raycasters added by hand count for
// IsPointerOverUI as well. A world has none until something installs it (a canvas does), and
// without one nothing is over the interface.
class EventSystem final : public FrameSystem {
public:
    // Screen pixels (origin bottom-left) → whether an interface element there takes the pointer.
    using Raycaster = std::function<bool(Vector2 screenPoint)>;

    // The current world's event system, or null when it has none (or there is no world).
    static EventSystem* current();
    // The current world's event system, made and registered with the world when there is none.
    static EventSystem& Install();
    // False without an event system; otherwise whether the hit-test finds a graphic at the point
    // or any raycaster reports a hit there.
    static bool IsPointerOverUI(Vector2 screenPoint);
    // The object of the top-most raycast-target graphic at the screen point, or null.
    static GameObject* RaycastTop(Vector2 screenPoint);

    static constexpr float DragThreshold = 10.0f;

    // Returns a handle for RemoveRaycaster.
    int AddRaycaster(Raycaster raycaster);
    void RemoveRaycaster(int handle);
    bool RaycastAll(Vector2 screenPoint) const;

    // Routes this frame's pointer phases (the world calls it after Input::BeginFrame).
    void OnBeginFrame() override;
    void OnFrameUpdate() override {}
    void OnObjectDestroyed(int gameObjectInstanceId) override;

    // The pointer being routed, while a finger is down (tests look at it).
    bool IsPointerDown() const { return pointerDown; }
    const PointerEventData& CurrentPointer() const { return pointer; }

private:
    void PointerBegan(Vector2 position);
    void PointerMoved(Vector2 position, Vector2 delta);
    void PointerEnded(Vector2 position, bool canceled);
    void Clear();

    PointerEventData pointer;
    bool pointerDown = false;
    GameObject* clickTarget = nullptr;  // the click handler's object found at the press

    struct Entry {
        int handle;
        Raycaster raycaster;
    };
    std::vector<Entry> raycasters;
    int nextHandle = 1;
};

}  // namespace Platform
