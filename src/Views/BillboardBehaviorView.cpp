#include "Views/BillboardBehaviorView.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "Platform/Framework/Context.h"
#include "Platform/Transform.h"
#include "Utils/PositionsHelper.h"

namespace Hexhold {

void BillboardBehaviorView::Refresh(const Platform::Vector3& cameraForward) {
    if (glm::length(cameraForward) < 1e-6f) return;
    const Platform::Vector3 forward = glm::normalize(cameraForward);
    const Platform::Vector3 up(0.0f, 1.0f, 0.0f);
    // A camera looking straight down has no heading of its own; screen up is then world +z.
    const Platform::Vector3 usedUp = std::abs(glm::dot(forward, up)) > 0.9999f ? Platform::Vector3(0, 0, 1) : up;
    transform()->SetRotation(glm::quatLookAtLH(forward, usedUp));
}

void BillboardBehaviorMediator::Inject(Platform::Framework::Injector& in) { in(positionsHelper); }

void BillboardBehaviorMediator::LateUpdate() {
    if (view != nullptr) view->Refresh(positionsHelper->CameraForward);
}

}  // namespace Hexhold
