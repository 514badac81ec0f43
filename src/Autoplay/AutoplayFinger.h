#pragma once
#include "Platform/Math.h"

namespace Hexhold {

// The autoplay player's one finger on the game's input feed, the feed the play scripts use: a
// tap is down on one frame and up on the next; a drag goes down, moves in even steps over its
// time and lifts where it ends. One gesture at a time.
class AutoplayFinger {
public:
    void Tap(Platform::Vector2 at);
    void Drag(Platform::Vector2 from, Platform::Vector2 to, float seconds);
    // Feeds the next part of the gesture under way; call once before each frame.
    void Tick(float dt);
    bool Busy() const { return phase != Phase::Idle; }

private:
    enum class Phase { Idle, Down, Moving, Up };

    Phase phase = Phase::Idle;
    Platform::Vector2 from{0.0f};
    Platform::Vector2 to{0.0f};
    float seconds = 0.0f;
    float elapsed = 0.0f;
};

}  // namespace Hexhold
