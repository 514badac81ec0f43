/*
 * Forwards the static input calls to the current world's InputState and turns queued pointer
 * events and key flags into one frame's state. Feeding only queues or marks, so touches, keys,
 * finger count and pointer position change when BeginFrame runs. Screen size and the multi-touch
 * flag bypass the feed and change at once.
 */
#include "Platform/Input.h"

#include "Platform/World.h"

namespace Platform {

namespace {
InputState& S() { return World::Current().Inputs(); }
}  // namespace

int Input::touchCount() { return S().touching ? 1 : 0; }
// The index is ignored, and the touch keeps its last values after the finger lifts; touchCount
// tells whether it is current.
Touch Input::GetTouch(int) { return S().touch; }
bool Input::multiTouchEnabled() { return S().multiTouch; }
void Input::SetMultiTouchEnabled(bool enabled) { S().multiTouch = enabled; }

bool Input::GetKeyDown(KeyCode key) {
    switch (key) {
        case KeyCode::Space: return S().keySpace;
        case KeyCode::Escape: return S().keyEscape;
        case KeyCode::F12: return S().keyF12;
    }
    return false;
}
int Input::fingersDown() { return S().fingers; }
void Input::FeedFingers(int count) { S().FeedFingers(count); }

bool Input::GetMouseButton(int button) { return button == 0 && S().touching && S().touch.phase != TouchPhase::Ended; }
bool Input::GetMouseButtonDown(int button) {
    return button == 0 && S().touching && S().touch.phase == TouchPhase::Began;
}
bool Input::GetMouseButtonUp(int button) { return button == 0 && S().touching && S().touch.phase == TouchPhase::Ended; }
Vector2 Input::mousePosition() { return S().lastPosition; }

int Input::screenWidth() { return S().width; }
int Input::screenHeight() { return S().height; }
void Input::SetScreenSize(int width, int height) {
    S().width = width;
    S().height = height;
}

void Input::FeedPointerDown(Vector2 position) { S().FeedPointerDown(position); }
void Input::FeedPointerMove(Vector2 position) { S().FeedPointerMove(position); }
void Input::FeedPointerUp(Vector2 position) { S().FeedPointerUp(position); }
void Input::FeedKeyDown(KeyCode key) { S().FeedKeyDown(key); }

void InputState::BeginFrame() {
    keySpace = keySpaceFed;
    keyEscape = keyEscapeFed;
    keyF12 = keyF12Fed;
    // Clearing the fed flags makes a key press last one frame unless it is fed again; fingersFed
    // is kept, so the count holds until a new one is fed.
    keySpaceFed = keyEscapeFed = keyF12Fed = false;
    fingers = fingersFed;

    const bool endedLastFrame = touching && touch.phase == TouchPhase::Ended;
    if (endedLastFrame) touching = false;

    // Moves coalesce; at most one press or release is taken per frame so no phase is skipped.
    const Vector2 before = lastPosition;
    bool pressed = false, released = false;
    while (!feed.empty()) {
        const FeedEvent e = feed.front();
        if (e.kind == FeedKind::Down && pointerDown) {  // a second press without release: ignore it
            feed.pop_front();
            continue;
        }
        if (e.kind == FeedKind::Up && !pointerDown) {
            feed.pop_front();
            continue;
        }
        // The event stays queued for the next frame: Down, Move, Up fed together give Began at the
        // moved position now and Ended a frame later.
        if (e.kind != FeedKind::Move && (pressed || released)) break;
        feed.pop_front();
        // Moves count even with no finger down, so mousePosition follows a hovering pointer.
        lastPosition = e.position;
        if (e.kind == FeedKind::Down) {
            pressed = true;
            pointerDown = true;
        } else if (e.kind == FeedKind::Up) {
            released = true;
            pointerDown = false;
        }
    }

    if (pressed) {
        touching = true;
        touch = Touch{0, lastPosition, Vector2(0.0f), TouchPhase::Began};
    } else if (released) {
        touching = true;
        // The delta spans all events taken this frame: x going from 10 through 14 to 20 gives 10.
        touch.deltaPosition = lastPosition - before;
        touch.position = lastPosition;
        touch.phase = TouchPhase::Ended;
    } else if (pointerDown) {
        touching = true;
        touch.deltaPosition = lastPosition - before;
        touch.position = lastPosition;
        touch.phase = touch.deltaPosition == Vector2(0.0f) ? TouchPhase::Stationary : TouchPhase::Moved;
    }
}

}  // namespace Platform
