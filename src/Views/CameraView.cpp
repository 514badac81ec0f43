#include "Views/CameraView.h"

#include <algorithm>
#include <cmath>

#include "Managers/HexManager.h"
#include "Managers/TouchManager.h"
#include "Options/Config.h"
#include "Platform/Camera.h"
#include "Platform/Framework/Context.h"
#include "Platform/GameObject.h"
#include "Platform/Time.h"
#include "Platform/Transform.h"
#include "Platform/Tween/Tweens.h"
#include "Utils/CameraShaker.h"
#include "Utils/PositionsHelper.h"
#include "Views/FieldHex.h"

namespace Hexhold {

namespace {
// Half a cell's width beyond the outermost cell centres (the lattice's circumradius along x).
constexpr float CellHalfWidth = 0.6f;
}  // namespace

void CameraView::Inject(Platform::Framework::Injector& in) {
    in(positionHelper);
    in(shakeCameraSignal);
    in(touchManager);
    in(hexManager);
    in(dragSignal);
    in(onMapCreatedSignal);
    in(playerBaseDestroyedSignal);
    in(reviveSignal);
    in(config);
}

void CameraView::Start() {
    SubscribeToCallbacks(true);
    if (root != nullptr) positionHelper->SetCameraTransform(root);
    if (hexManager->PlayerBaseHex != nullptr) {
        SetMapSettings();
    } else if (Platform::Camera* camera = ViewCamera()) {
        // Nothing is drawn until a map is framed: the map's parts come over a few frames, and one
        // of them showed the base alone, off-centre.
        camera->SetEnabled(false);
    }
}

void CameraView::OnDestroy() {
    SubscribeToCallbacks(false);
    glide.Kill();
    // The next scene's camera publishes itself when it starts; until then there is none.
    if (root != nullptr && positionHelper->CameraTransform == root) positionHelper->SetCameraTransform(nullptr);
}

void CameraView::SubscribeToCallbacks(bool subscribe) {
    if (subscribe == subscribed) return;
    subscribed = subscribe;
    if (subscribe) {
        if (cameraShaker != nullptr) shakeCameraSignal->AddListener(cameraShaker, &CameraShaker::Shake);
        dragSignal->AddListener(this, &CameraView::OnDragSignal);
        onMapCreatedSignal->AddListener(this, &CameraView::SetMapSettings);
        playerBaseDestroyedSignal->AddListener(this, &CameraView::ProcessPlayerBaseDestroyed);
        reviveSignal->AddListener(this, &CameraView::ProcessRevive);
        return;
    }
    if (cameraShaker != nullptr) shakeCameraSignal->RemoveListener(cameraShaker, &CameraShaker::Shake);
    dragSignal->RemoveAllListeners(this);
    onMapCreatedSignal->RemoveAllListeners(this);
    playerBaseDestroyedSignal->RemoveAllListeners(this);
    reviveSignal->RemoveAllListeners(this);
}

Platform::Camera* CameraView::ViewCamera() const {
    return root != nullptr ? root->gameObject()->GetComponent<Platform::Camera>() : nullptr;
}

Platform::Vector3 CameraView::LookPoint() const { return transform()->position() - startOfset; }

float CameraView::GroundOffsetOfViewportRow(float viewportY) const {
    const Platform::Camera* camera = ViewCamera();
    if (camera == nullptr) return 0.0f;
    const Platform::Quaternion rotation = root->rotation();
    const Platform::Vector3 forward = rotation * Platform::Vector3(0, 0, 1);
    const float tanHalf = std::tan(glm::radians(camera->fieldOfView) * 0.5f);
    // The row becomes a height on a plane one unit ahead of the camera: row 0.5 gives 0, row 0
    // gives minus tanHalf and row 1 plus tanHalf.
    const Platform::Vector3 through = rotation * Platform::Vector3(0.0f, (viewportY * 2.0f - 1.0f) * tanHalf, 1.0f);
    Platform::Vector3 heading(forward.x, 0.0f, forward.z);
    if (through.y >= 0.0f || glm::length(heading) < 1e-6f) return 0.0f;  // that row sees no ground
    // Worked with 55° of pitch, 40° of view and row 0.3: forward.y is -0.819 and through.y -0.903,
    // so the factor is 0.907 and the ground point lies 0.161 nearer than the looked-at one, giving
    // -0.161.
    heading = glm::normalize(heading);
    // The rig sits one unit back along the view from the looked-at point; the row's ray meets the
    // ground after forward.y / through.y of its length.
    return glm::dot(-forward + through * (forward.y / through.y), heading);
}

void CameraView::FrameMap(float minX, float maxX, float viewportRow) {
    const Platform::Camera* camera = ViewCamera();
    if (camera == nullptr) return;
    const Platform::Quaternion rotation = root->rotation();
    const Platform::Vector3 forward = rotation * Platform::Vector3(0, 0, 1);
    const float tanHalf = std::tan(glm::radians(camera->fieldOfView) * 0.5f);
    const Platform::Vector3 through = rotation * Platform::Vector3(0.0f, (viewportRow * 2.0f - 1.0f) * tanHalf, 1.0f);
    if (through.y >= 0.0f || forward.y >= 0.0f) return;  // a camera that does not look down keeps its offset
    // Depth along the view of the framing row's ground point, per unit of rig distance.
    const float depthPerUnit = forward.y / through.y;
    // Half the span between centres, plus half a cell, plus the margin. Centres 9 apart give 4.5 +
    // 0.6 + 0.4 = 5.5; centres 5 apart give 3.5, which minimumHalfWidth raises to 4.5.
    const float halfWidth = std::max(minimumHalfWidth, (maxX - minX) * 0.5f + CellHalfWidth + sideMargin);
    // At a given depth the view's half-width is depth times tanHalf times aspect, solved here for
    // distance. For 5.5, row 0.25 and an aspect of 0.5 the depth factor is 0.887 and the rig backs
    // off about 34 units.
    const float distance = halfWidth / (depthPerUnit * tanHalf * camera->aspect());
    startOfset = -forward * distance;
}

void CameraView::SetMapSettings() {
    if (hexManager->AllHexes.empty()) return;
    if (Platform::Camera* view = ViewCamera(); view != nullptr && !view->enabled()) view->SetEnabled(true);
    const auto [maxXMinZ, minXMaxZ] = hexManager->GetMapLimits();
    const float minX = minXMaxZ.x, maxX = maxXMinZ.x, minZ = maxXMinZ.z, maxZ = minXMaxZ.z;
    PaddingSetting padding;
    padding = config->CommonConfig().CameraPadding;
    mapMinX = std::min(minX - padding.Left, maxX + padding.Right);
    mapMaxX = std::max(minX - padding.Left, maxX + padding.Right);
    mapMinZ = std::min(minZ - padding.Bottom, maxZ + padding.Top);
    mapMaxZ = std::max(minZ - padding.Bottom, maxZ + padding.Top);

    // A new map: framed to its width, over its middle. A map that fits between the screen rows
    // fitViewportLow and fitViewportHigh is centred between them on the screen and framed at its
    // nearest row (where it looks widest); a taller one starts with the base low on the screen.
    // Framing and placement depend on each other; a few rounds settle them.
    const FieldHex* base = hexManager->PlayerBaseHex;
    const Platform::Camera* camera = ViewCamera();
    Platform::Vector3 look((minX + maxX) * 0.5f, base != nullptr ? base->transform()->position().y : 0.0f,
                           (minZ + maxZ) * 0.5f);
    // Half a cell's depth beyond the outermost centres on each side.
    const float nearEdge = minZ - 0.5f, farEdge = maxZ + 0.5f;
    const auto rowOf = [&](float z) { return camera->WorldToViewportPoint(Platform::Vector3(look.x, look.y, z)).y; };
    bool fits = false;
    float framingRow = framingViewportHeight;
    for (int round = 0; round < 4 && camera != nullptr; ++round) {
        if (frameMapWidth) FrameMap(minX, maxX, framingRow);
        // The rows of a point fall as the rig moves on along z, so halving finds the placement.
        const float middleRow = (fitViewportLow + fitViewportHigh) * 0.5f;
        float below = minZ - 50.0f, above = maxZ + 50.0f;
        for (int step = 0; step < 40; ++step) {
            look.z = (below + above) * 0.5f;
            transform()->SetPosition(look + startOfset);
            ((rowOf(nearEdge) + rowOf(farEdge)) * 0.5f > middleRow ? below : above) = look.z;
        }
        fits = rowOf(nearEdge) >= fitViewportLow - 1e-3f && rowOf(farEdge) <= fitViewportHigh + 1e-3f;
        if (!fits || !frameMapWidth) break;
        framingRow = std::clamp(rowOf(nearEdge), fitViewportLow, 0.5f);
    }
    if (!fits && base != nullptr) {
        if (frameMapWidth) FrameMap(minX, maxX, framingViewportHeight);
        look.z =
            base->transform()->position().z - GroundOffsetOfViewportRow(baseViewportHeight) * glm::length(startOfset);
    }
    // Dragging keeps the map in the screen's free part, between the build panel and the top bar:
    // the looked-at point goes no nearer than where the map's near edge rests on the free part's
    // bottom row, nor further than where its far edge reaches the top row (for a map taller than
    // the free part, the two swap: it scrolls from one edge to the other).
    if (camera != nullptr) {
        const auto lookZWhere = [&](float z, float row) {
            float below = minZ - 50.0f, above = maxZ + 50.0f;
            Platform::Vector3 at = look;
            for (int step = 0; step < 40; ++step) {
                at.z = (below + above) * 0.5f;
                transform()->SetPosition(at + startOfset);
                (rowOf(z) > row ? below : above) = at.z;
            }
            return at.z;
        };
        const float nearest = lookZWhere(nearEdge, fitViewportLow), furthest = lookZWhere(farEdge, fitViewportHigh);
        // The starting place stays inside, whatever the rows say (a tall map's base starts a
        // little above the panel).
        mapMinZ = std::min({nearest, furthest, look.z});
        mapMaxZ = std::max({nearest, furthest, look.z});
    }
    velocity = Platform::Vector3(0.0f);
    transform()->SetPosition(look + startOfset);
    ClampToArea();
}

void CameraView::ClampToArea() {
    Platform::Vector3 q = transform()->position() - startOfset;
    q.x = std::clamp(q.x, mapMinX, mapMaxX);
    q.z = std::clamp(q.z, mapMinZ, mapMaxZ);
    const float height = transform()->position().y;
    Platform::Vector3 placed = q + startOfset;
    placed.y = height;
    transform()->SetPosition(placed);
}

void CameraView::OnDragSignal() {
    if (blockDrag) return;
    const Platform::Vector3& d = touchManager->ScreenTouchDelta;
    velocity.x -= d.x * dragSpeed;
    velocity.z -= d.y * dragSpeed;
    const float speed = glm::length(velocity);
    if (speed > maxVelocity) velocity *= maxVelocity / speed;
}

void CameraView::Update() {
    if (blockDrag) return;
    const float dt = Platform::Time::deltaTime();
    transform()->SetPosition(transform()->position() + velocity * dt);
    ClampToArea();
    velocity -= velocity * std::clamp(dt * damping, 0.0f, 1.0f);
    if (root != nullptr) positionHelper->RefreshCamera(root->forward());
}

void CameraView::ProcessPlayerBaseDestroyed() {
    blockDrag = true;
    velocity = Platform::Vector3(0.0f);
    const FieldHex* base = hexManager->PlayerBaseHex;
    if (base == nullptr) return;
    glide.Kill();
    glide = Platform::Tweens::DOMove(transform(), base->transform()->position() + startOfset, BaseGlideDuration)
                .SetUpdate(true);
}

void CameraView::ProcessRevive() { blockDrag = false; }

}  // namespace Hexhold
