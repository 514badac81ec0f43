/*
 * Points this object's camera straight down at the whole map once the map exists. Start subscribes
 * FitToMap to the map-created signal, and OnDestroy drops the subscription so the signal keeps no
 * listener to a destroyed view.
 */
#include "Views/MapOverviewCameraView.h"

#include <algorithm>

#include "Managers/HexManager.h"
#include "Platform/Camera.h"
#include "Platform/Framework/Context.h"
#include "Platform/GameObject.h"
#include "Platform/Transform.h"

namespace Hexhold {

void MapOverviewCameraView::Inject(Platform::Framework::Injector& in) {
    in(hexManager);
    in(onMapCreatedSignal);
}

void MapOverviewCameraView::Start() {
    if (onMapCreatedSignal != nullptr) onMapCreatedSignal->AddListener(this, &MapOverviewCameraView::FitToMap);
}

void MapOverviewCameraView::OnDestroy() {
    if (onMapCreatedSignal != nullptr) onMapCreatedSignal->RemoveAllListeners(this);
}

void MapOverviewCameraView::FitToMap() {
    auto* camera = GetComponent<Platform::Camera>();
    if (camera == nullptr || hexManager == nullptr || hexManager->AllHexes.empty()) return;
    const auto [maxXMinZ, minXMaxZ] = hexManager->GetMapLimits();
    // Each limit is a corner: the first holds the largest x with the smallest z, the second the
    // reverse.
    const float minX = minXMaxZ.x, maxX = maxXMinZ.x, minZ = maxXMinZ.z, maxZ = minXMaxZ.z;
    transform()->SetPosition(Platform::Vector3((minX + maxX) * 0.5f, Height, (minZ + maxZ) * 0.5f));
    // Looking down (+z of the camera becomes world -y), with world +z up on the screen.
    transform()->SetRotation(Platform::EulerDegrees(Platform::Vector3(90.0f, 0.0f, 0.0f)));
    camera->orthographic = true;
    const float halfHeight = (maxZ - minZ) * 0.5f + Margin;
    const float halfWidth = (maxX - minX) * 0.5f + Margin;
    // The size is half the view's height, so the width is converted by the aspect. A half width of
    // 6 at aspect 0.5 needs 12.
    camera->orthographicSize = std::max(halfHeight, halfWidth / camera->aspect());
}

}  // namespace Hexhold
