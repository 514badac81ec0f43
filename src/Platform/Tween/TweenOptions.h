#pragma once
#include <cstdint>

namespace Platform {

// How a looping tween starts its next loop.
enum class LoopType : uint8_t {
    Restart,      // from the start again
    Yoyo,         // backwards on every other loop
    Incremental,  // from where the last loop ended, adding the change again (value tweens)
};

// How a path joins its waypoints.
enum class PathType {
    Linear,      // straight segments
    CatmullRom,  // a smooth curve through every waypoint
};

// How rotation tweens read their end angles.
enum class RotateMode {
    Fast,           // the shortest way to the end orientation, never more than 180° about an axis
    FastBeyond360,  // the angles as given, so 720 on an axis turns twice
};

}  // namespace Platform
