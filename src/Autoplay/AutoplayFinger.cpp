/*
 * Plays one gesture as pointer events, one per Tick: down, then moves if the gesture takes time,
 * then up.
 */
#include "Autoplay/AutoplayFinger.h"

#include <algorithm>

#include "Platform/Input.h"

namespace Hexhold {

void AutoplayFinger::Tap(Platform::Vector2 at) { Drag(at, at, 0.0f); }

void AutoplayFinger::Drag(Platform::Vector2 start, Platform::Vector2 end, float duration) {
    from = start;
    to = end;
    seconds = duration;
    elapsed = 0.0f;
    phase = Phase::Down;
}

void AutoplayFinger::Tick(float dt) {
    switch (phase) {
        case Phase::Idle: return;
        case Phase::Down:
            Platform::Input::FeedPointerDown(from);
            // A gesture of zero length skips Moving, which divides by seconds.
            phase = seconds > 0.0f ? Phase::Moving : Phase::Up;
            return;
        case Phase::Moving: {
            elapsed += dt;
            const float t = std::min(1.0f, elapsed / seconds);
            Platform::Input::FeedPointerMove(from + (to - from) * t);
            // As t is capped at 1, the last move lands exactly on the end point; the lift follows
            // on the next Tick.
            if (t >= 1.0f) phase = Phase::Up;
            return;
        }
        case Phase::Up:
            Platform::Input::FeedPointerUp(to);
            phase = Phase::Idle;
            return;
    }
}

}  // namespace Hexhold
