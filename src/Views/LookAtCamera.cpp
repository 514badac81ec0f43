#include "Views/LookAtCamera.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "Platform/Camera.h"
#include "Platform/Transform.h"

namespace Hexhold {

float LookAtCamera::PitchTowards(const Platform::Vector3& from, const Platform::Vector3& to) {
    const Platform::Vector3 direction = to - from;
    if (glm::length(direction) < 1e-6f) return 0.0f;
    const Platform::Vector3 up(0.0f, 1.0f, 0.0f);
    const Platform::Vector3 unit = glm::normalize(direction);
    // Straight up or down the look rotation has no heading; any other up then serves.
    const Platform::Vector3 usedUp = std::abs(glm::dot(unit, up)) > 0.9999f ? Platform::Vector3(0, 0, 1) : up;
    return Platform::ToEulerDegrees(glm::quatLookAtLH(unit, usedUp)).x;
}

// After the camera has moved this frame.
void LookAtCamera::LateUpdate() {
    const Platform::Camera* camera = Platform::Camera::main();
    if (camera == nullptr) return;
    const float pitch = PitchTowards(transform()->position(), camera->transform()->position());
    transform()->SetRotation(Platform::EulerDegrees(Platform::Vector3(-pitch, 0.0f, 0.0f)));
}

}  // namespace Hexhold
