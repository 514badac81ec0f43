/*
 * Reads the first finger once a frame and turns its phase into signals, with the shared touched
 * and dragging flags deciding which phases count. A touch has to begin off the interface before it
 * can move or end, and the positions are written before the signal goes out, so listeners read
 * current values. Blocking input closes a touch in progress through the same reset that a lifted
 * finger uses.
 */
#include "Managers/TouchManager.h"

#include "Platform/Camera.h"
#include "Platform/EventSystem.h"
#include "Utils/CoroutineExecutor.h"

namespace Hexhold {

void TouchManager::Init() {
    if (isInited) return;
    isInited = true;
    Platform::Input::SetMultiTouchEnabled(false);
    blockInputSignal->AddListener(this, &TouchManager::SetBlockInputStatus);
    CoroutineExecutor::StartPersistent(Poll());
}

// Resets on unblocking as well: a finger held down throughout must lift and begin again before it
// counts.
void TouchManager::SetBlockInputStatus(bool status) {
    isBlocked = status;
    ResetTouch();
}

Platform::Routine TouchManager::Poll() {
    while (true) {
        if (Platform::Input::touchCount() > 0) {
            const Platform::Touch touch = Platform::Input::GetTouch(0);
            ProcessPhase(touch.phase, Platform::Vector3(touch.position.x, touch.position.y, 0.0f));
        }
        co_await Platform::NextFrame();
    }
}

void TouchManager::ProcessPhase(Platform::TouchPhase phase, const Platform::Vector3& position) {
    if (isBlocked) return;
    if (Platform::Camera* camera = Platform::Camera::main()) WorldTouchPosition = camera->ScreenToWorldPoint(position);
    switch (phase) {
        case Platform::TouchPhase::Ended:
        case Platform::TouchPhase::Canceled: ResetTouch(); break;
        case Platform::TouchPhase::Moved:
            // Measured from where the touch began, so a finger that comes back stops moving the
            // map but stays a drag.
            if (isTouched && glm::distance(StartTouchPosition, position) > DragThreshold) {
                // From a start at x = 100, a move to 108 is ignored; the next, to 115, gives a
                // delta of 15, since the last counted position is still the start.
                ScreenTouchDelta = position - ScreenTouchPosition;
                ScreenTouchPosition = position;
                onTouchMovedSignal->Dispatch();
                isDragging = true;
            }
            break;
        case Platform::TouchPhase::Began:
            if (!IsPointerOverUserInterface()) {
                isTouched = true;
                StartTouchPosition = position;
                ScreenTouchPosition = position;
                onTouchBeganSignal->Dispatch();
            }
            break;
        case Platform::TouchPhase::Stationary: break;
    }
}

void TouchManager::ResetTouch() {
    // Dispatched before the flags are cleared, so a listener can still ask IsDragging to tell a
    // tap from a drag.
    if (isTouched) onTouchEndSignal->Dispatch();
    isTouched = false;
    isDragging = false;
}

// Without an event system (a world with no interface) nothing is under the finger but the map.
bool TouchManager::IsPointerOverUserInterface() {
    if (Platform::Input::touchCount() == 0) return false;
    return Platform::EventSystem::IsPointerOverUI(Platform::Input::GetTouch(0).position);
}

}  // namespace Hexhold
