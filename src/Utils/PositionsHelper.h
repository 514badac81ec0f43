#pragma once
#include "Platform/Math.h"

namespace Platform {
class Transform;
}

namespace Hexhold {

// Where the camera looks: written by the camera, read by billboards and the sound sources.
class PositionsHelper {
public:
    Platform::Vector3 CameraForward{0.0f, 0.0f, 1.0f};
    Platform::Transform* CameraTransform = nullptr;

    void RefreshCamera(const Platform::Vector3& cameraForward) { CameraForward = cameraForward; }
    void SetCameraTransform(Platform::Transform* transform) { CameraTransform = transform; }
};

}  // namespace Hexhold
