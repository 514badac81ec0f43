#pragma once
#include "Platform/Math.h"

namespace Platform {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position{0.0f};       // screen pixels, origin bottom-left
    Vector2 deltaPosition{0.0f};
    TouchPhase phase = TouchPhase::Began;
};

enum class KeyCode { Space, Escape, F12 };

// Polled input of the current frame: the first finger (the mouse on desktop, scripts headless)
// and a few keys. Backends and scripts feed it; the world turns the feed into phases per frame.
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
    // Turns what was fed since the last frame into this frame's state. Called once per frame.
    static void BeginFrame();
    static void Reset();
};

}  // namespace Platform
