/*
 * Startup builds the path from the transform's current position followed by the waypoints, so it
 * has to run before Apply can place the transform or Distance can measure.
 */
#include "Platform/Tween/PathPlugin.h"

namespace Platform::TweenDetail {

void PathPlugin::Startup() {
    std::vector<Vector3> full;
    full.reserve(waypoints.size() + 1);
    full.push_back(local ? target->localPosition() : target->position());
    full.insert(full.end(), waypoints.begin(), waypoints.end());
    path = TweenPath(std::move(full), type, resolution);
}

// With path ends at x 0 and 4, `loopOffset` 2 shifts the point by 8.
void PathPlugin::Apply(float t, int loopOffset) {
    Vector3 p = path.Evaluate(t);
    // Incremental loops carry on from the last end.
    if (loopOffset != 0 && !path.Waypoints().empty())
        p += (path.Waypoints().back() - path.Waypoints().front()) * static_cast<float>(loopOffset);
    if (local)
        target->SetLocalPosition(p);
    else
        target->SetPosition(p);
}

}  // namespace Platform::TweenDetail
