#pragma once
#include <vector>

#include "Platform/Math.h"
#include "Platform/Tween/TweenOptions.h"

namespace Platform {

// A path through waypoints, walked at constant speed: Evaluate(t) is the point t of the way along
// its length. Catmull-Rom paths pass smoothly through every waypoint.
class TweenPath {
public:
    TweenPath() = default;
    // `resolution`: length samples per segment (more: steadier speed on tight curves).
    TweenPath(std::vector<Vector3> waypoints, PathType type, int resolution = 10);

    Vector3 Evaluate(float t) const;
    float Length() const { return lengths.empty() ? 0.0f : lengths.back(); }
    const std::vector<Vector3>& Waypoints() const { return points; }

private:
    Vector3 OnSegment(size_t segment, float u) const;

    std::vector<Vector3> points;
    PathType type = PathType::Linear;
    int resolution = 10;
    std::vector<float> lengths;  // the length walked at each sample, from 0
};

}  // namespace Platform
