#pragma once
#include "Platform/Component.h"

namespace Hexhold {

// Tilts a label about its x axis only, so that it faces the main camera's height but keeps its
// heading (no yaw, no roll): what a label on the map needs under a camera that only pans.
class LookAtCamera : public Platform::Component {
public:
    // The tilt in degrees, in [0, 360), of the look rotation from `from` to `to`.
    static float PitchTowards(const Platform::Vector3& from, const Platform::Vector3& to);

protected:
    void LateUpdate() override;
};

}  // namespace Hexhold
