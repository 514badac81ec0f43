#pragma once

namespace Platform {
class Transform;
}

namespace Hexhold {

class CameraView;

// The level's camera rig: rig (with the view) → shaker → the camera tagged "MainCamera".
struct CameraRig {
    // Builds the rig under `parent` (the scene root when none).
    static CameraView* Create(Platform::Transform* parent = nullptr);
};

}  // namespace Hexhold
