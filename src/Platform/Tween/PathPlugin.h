#pragma once
#include <vector>

#include "Platform/Transform.h"
#include "Platform/Tween/TweenPath.h"
#include "Platform/Tween/TweenPlugin.h"

namespace Platform::TweenDetail {

// Moves a transform from where it is when the tween starts along a path through the waypoints.
class PathPlugin final : public TweenPlugin {
public:
    PathPlugin(Transform* target, std::vector<Vector3> waypoints, PathType type, int resolution, bool local)
            : target(target), waypoints(std::move(waypoints)), type(type), resolution(resolution), local(local) {}

    void Startup() override;
    void Apply(float t, int loopOffset) override;
    float Distance() const override { return path.Length(); }

private:
    Transform* target;
    std::vector<Vector3> waypoints;
    PathType type;
    int resolution;
    bool local;
    TweenPath path;
};

}  // namespace Platform::TweenDetail
