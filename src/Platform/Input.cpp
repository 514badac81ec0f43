#include "Platform/Input.h"

#include <deque>

namespace Platform {

namespace {
enum class FeedKind { Down, Move, Up };
struct FeedEvent {
    FeedKind kind;
    Vector2 position;
};

struct InputState {
    std::deque<FeedEvent> feed;
    bool keySpaceFed = false, keyEscapeFed = false, keyF12Fed = false;
    bool keySpace = false, keyEscape = false, keyF12 = false;
    int fingersFed = 0, fingers = 0;
    bool touching = false;      // a finger is down this frame (including its Ended frame)
    bool pointerDown = false;   // the finger is down after the feed so far
    Touch touch;
    Vector2 lastPosition{0.0f};
    bool multiTouch = true;
    int width = 1080, height = 1920;
};

InputState& S() {
    static InputState state;
    return state;
}
}  // namespace

int Input::touchCount() { return S().touching ? 1 : 0; }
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
void Input::FeedFingers(int count) { S().fingersFed = count < 0 ? 0 : count; }

bool Input::GetMouseButton(int button) { return button == 0 && S().touching && S().touch.phase != TouchPhase::Ended; }
bool Input::GetMouseButtonDown(int button) { return button == 0 && S().touching && S().touch.phase == TouchPhase::Began; }
bool Input::GetMouseButtonUp(int button) { return button == 0 && S().touching && S().touch.phase == TouchPhase::Ended; }
Vector2 Input::mousePosition() { return S().lastPosition; }

int Input::screenWidth() { return S().width; }
int Input::screenHeight() { return S().height; }
void Input::SetScreenSize(int width, int height) {
    S().width = width;
    S().height = height;
}

void Input::FeedPointerDown(Vector2 position) { S().feed.push_back({FeedKind::Down, position}); }
void Input::FeedPointerMove(Vector2 position) { S().feed.push_back({FeedKind::Move, position}); }
void Input::FeedPointerUp(Vector2 position) { S().feed.push_back({FeedKind::Up, position}); }
void Input::FeedKeyDown(KeyCode key) {
    switch (key) {
        case KeyCode::Space: S().keySpaceFed = true; break;
        case KeyCode::Escape: S().keyEscapeFed = true; break;
        case KeyCode::F12: S().keyF12Fed = true; break;
    }
}

void Input::BeginFrame() {
    InputState& s = S();
    s.keySpace = s.keySpaceFed;
    s.keyEscape = s.keyEscapeFed;
    s.keyF12 = s.keyF12Fed;
    s.keySpaceFed = s.keyEscapeFed = s.keyF12Fed = false;
    s.fingers = s.fingersFed;

    const bool endedLastFrame = s.touching && s.touch.phase == TouchPhase::Ended;
    if (endedLastFrame) s.touching = false;

    // Moves coalesce; at most one press or release is taken per frame so no phase is skipped.
    const Vector2 before = s.lastPosition;
    bool pressed = false, released = false;
    while (!s.feed.empty()) {
        const FeedEvent e = s.feed.front();
        if (e.kind == FeedKind::Down && s.pointerDown) {  // a second press without release: ignore it
            s.feed.pop_front();
            continue;
        }
        if (e.kind == FeedKind::Up && !s.pointerDown) {
            s.feed.pop_front();
            continue;
        }
        if (e.kind != FeedKind::Move && (pressed || released)) break;
        s.feed.pop_front();
        s.lastPosition = e.position;
        if (e.kind == FeedKind::Down) {
            pressed = true;
            s.pointerDown = true;
        } else if (e.kind == FeedKind::Up) {
            released = true;
            s.pointerDown = false;
        }
    }

    if (pressed) {
        s.touching = true;
        s.touch = Touch{0, s.lastPosition, Vector2(0.0f), TouchPhase::Began};
    } else if (released) {
        s.touching = true;
        s.touch.deltaPosition = s.lastPosition - before;
        s.touch.position = s.lastPosition;
        s.touch.phase = TouchPhase::Ended;
    } else if (s.pointerDown) {
        s.touching = true;
        s.touch.deltaPosition = s.lastPosition - before;
        s.touch.position = s.lastPosition;
        s.touch.phase = s.touch.deltaPosition == Vector2(0.0f) ? TouchPhase::Stationary : TouchPhase::Moved;
    }
}

void Input::Reset() {
    InputState& s = S();
    const int w = s.width, h = s.height;
    s = InputState{};
    s.width = w;
    s.height = h;
}

}  // namespace Platform
