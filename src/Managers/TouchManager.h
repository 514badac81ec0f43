#pragma once
#include "Platform/Framework/Context.h"
#include "Platform/Input.h"
#include "Platform/Math.h"
#include "Platform/Routine.h"
#include "Utils/Signals.h"

namespace Hexhold {

// Turns the first finger on the screen into touch began, moved and ended signals, and keeps the
// touch's positions for those who need them. A touch that starts on the user interface is
// ignored, small movements are not dragging, and input can be blocked while panels are open.
class TouchManager {
public:
    // Fingers that move further than this from where they went down are dragging (pixels).
    static constexpr float DragThreshold = 10.0f;

    void Inject(Platform::Framework::Injector& in) {
        in(onTouchBeganSignal);
        in(onTouchMovedSignal);
        in(onTouchEndSignal);
        in(blockInputSignal);
    }

    // Once: one finger only, the input block follows BlockInputSignal, and the first finger is
    // polled every frame for the rest of the app's life.
    void Init();
    void SetBlockInputStatus(bool status);

    // Screen pixels (z = 0): where the touch began, the last position that counted as movement
    // (or the start), and the movement between the last two counted positions.
    Platform::Vector3 StartTouchPosition{0.0f};
    Platform::Vector3 ScreenTouchPosition{0.0f};
    Platform::Vector3 ScreenTouchDelta{0.0f};
    // The main camera's world point of the last processed screen position.
    Platform::Vector3 WorldTouchPosition{0.0f};

    bool IsTouched() const { return isTouched; }
    // The current touch has moved further than the threshold; a touch end read while this is
    // false is a tap.
    bool IsDragging() const { return isDragging; }

private:
    Platform::Routine Poll();
    void ProcessPhase(Platform::TouchPhase phase, const Platform::Vector3& position);
    void ResetTouch();
    // Whether the first finger is over the interface, asked of the world's event system.
    static bool IsPointerOverUserInterface();

    OnTouchBeganSignal* onTouchBeganSignal = nullptr;
    OnTouchMovedSignal* onTouchMovedSignal = nullptr;
    OnTouchEndSignal* onTouchEndSignal = nullptr;
    BlockInputSignal* blockInputSignal = nullptr;
    bool isTouched = false;
    bool isDragging = false;
    bool isBlocked = false;
    bool isInited = false;
};

}  // namespace Hexhold
