#pragma once
#include <deque>

#include "Platform/Math.h"

namespace Platform {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position{0.0f};  // screen pixels, origin bottom-left
    Vector2 deltaPosition{0.0f};
    TouchPhase phase = TouchPhase::Began;
};

enum class KeyCode { Space, Escape, F12 };

// The input of one world: what backends and scripts fed since the last frame, and the state
// of the current frame made from it. Each world has its own, so a new world starts with no
// finger down and the reference screen.
class InputState {
public:
    // Turns what was fed since the last frame into this frame's state. Called once per frame.
    void BeginFrame();

    void FeedPointerDown(Vector2 position) { feed.push_back({FeedKind::Down, position}); }
    void FeedPointerMove(Vector2 position) { feed.push_back({FeedKind::Move, position}); }
    void FeedPointerUp(Vector2 position) { feed.push_back({FeedKind::Up, position}); }
    void FeedKeyDown(KeyCode key) {
        switch (key) {
            case KeyCode::Space: keySpaceFed = true; break;
            case KeyCode::Escape: keyEscapeFed = true; break;
            case KeyCode::F12: keyF12Fed = true; break;
        }
    }
    void FeedFingers(int count) { fingersFed = count < 0 ? 0 : count; }

    bool touching = false;  // a finger is down this frame (including its Ended frame)
    Touch touch;
    Vector2 lastPosition{0.0f};
    bool keySpace = false, keyEscape = false, keyF12 = false;
    int fingers = 0;  // fingers on the screen this frame (touch screens and scripts)
    bool multiTouch = true;
    int width = 1080, height = 1920;

private:
    enum class FeedKind { Down, Move, Up };
    struct FeedEvent {
        FeedKind kind;
        Vector2 position;
    };
    std::deque<FeedEvent> feed;
    bool keySpaceFed = false, keyEscapeFed = false, keyF12Fed = false;
    int fingersFed = 0;
    bool pointerDown = false;  // the finger is down after the feed so far
};

// Polled input of the current frame: the first finger (the mouse on desktop, scripts headless)
// and a few keys. The static front over the current world's InputState.
class Input {
public:
    static int touchCount();
    static Touch GetTouch(int index);
    static bool multiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);
    static bool GetKeyDown(KeyCode key);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 mousePosition();
    // How many fingers touch the screen this frame, whether or not multi-touch is on (the first
    // finger's touches above are all the game plays with; this serves testers' gestures).
    static int fingersDown();

    // The screen in pixels (the headless screen is the 1080×1920 reference).
    static int screenWidth();
    static int screenHeight();
    static void SetScreenSize(int width, int height);

    // ---- The feed (backends and play scripts) ----
    static void FeedPointerDown(Vector2 position);
    static void FeedPointerMove(Vector2 position);
    static void FeedPointerUp(Vector2 position);
    static void FeedKeyDown(KeyCode key);
    // The fingers on the screen from the next frame on (touch screens and scripts).
    static void FeedFingers(int count);
};

}  // namespace Platform
