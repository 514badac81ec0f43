#pragma once
#include "Platform/Framework/Mediator.h"
#include "Platform/Framework/View.h"
#include "Platform/Math.h"
#include "Platform/Tween/Tween.h"
#include "Utils/Signals.h"

namespace Platform {
class Camera;
class Transform;
}  // namespace Platform

namespace Hexhold {

class CameraShaker;
class Config;
class HexManager;
class PositionsHelper;
class TouchManager;

// The level's camera rig: a fixed-angle perspective camera that the player pans over the map by
// dragging. A drag adds velocity, the velocity decays, and the point the camera looks at stays
// inside the map's area plus the configured padding. When the base falls the rig glides to it
// and stays there until the base is revived.
//
// The rig object carries this view and the view angle; the shaker is a child of the rig and the
// camera (`root`) a child of the shaker, so panning, shaking and looking never share a transform.
class CameraView : public Platform::Framework::View {
public:
    // The look of the level (see the look-and-feel notes): about 40° of vertical view, looking
    // down at about 55°.
    static constexpr float FieldOfView = 40.0f;
    static constexpr float Pitch = 55.0f;
    // Seconds of unscaled time the glide to a fallen base takes.
    static constexpr float BaseGlideDuration = 0.5f;

    void Inject(Platform::Framework::Injector& in) override;

    // ---- Editor fields ----
    Platform::Transform* root = nullptr;  // its forward is the view direction
    CameraShaker* cameraShaker = nullptr;
    // World units per second of velocity added per pixel the finger moves.
    float dragSpeed = 0.05f;
    // The rig's position relative to the point of the map it looks at; recomputed from the map
    // when frameMapWidth is set.
    Platform::Vector3 startOfset{0.0f, 20.0f, -14.0f};
    float damping = 5.0f;
    float maxVelocity = 12.0f;
    // Keep the map's whole width in view: on each new map the rig backs off along the view
    // until the map's width, plus sideMargin on each side, fills the screen's width at
    // framingViewportHeight (a fraction of the screen's height from the bottom, above the
    // build panel), or at the nearest row of a map that fits the screen.
    bool frameMapWidth = true;
    float sideMargin = 0.4f;
    float framingViewportHeight = 0.25f;
    // Never closer than this half-width of view, so that narrow maps keep enough rows in sight.
    float minimumHalfWidth = 4.5f;
    // On each new map the base appears this far up the screen (fraction of its height), unless
    // the whole map fits between the two heights below, when it is centred between them.
    float baseViewportHeight = 0.3f;
    float fitViewportLow = 0.15f;
    float fitViewportHigh = 0.9f;

    // ---- State ----
    const Platform::Vector3& Velocity() const { return velocity; }
    void SetVelocity(const Platform::Vector3& v) { velocity = v; }
    bool BlockDrag() const { return blockDrag; }
    float MapMinX() const { return mapMinX; }
    float MapMaxX() const { return mapMaxX; }
    float MapMinZ() const { return mapMinZ; }
    float MapMaxZ() const { return mapMaxZ; }
    // The point of the map the rig looks at: its position less startOfset.
    Platform::Vector3 LookPoint() const;

    // The allowed area from the map's limits and the padding; on a new map also the framing
    // and the starting view.
    void SetMapSettings();
    // A counted finger movement: velocity against the finger, capped.
    void OnDragSignal();
    void ProcessPlayerBaseDestroyed();
    void ProcessRevive();

    // The ground-plane offset along the view's heading (world z for the level's camera) from
    // the looked-at point to the point seen at the viewport row `viewportY`, per unit of
    // distance between the rig and the looked-at point.
    float GroundOffsetOfViewportRow(float viewportY) const;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void SubscribeToCallbacks(bool subscribe);
    // Backs the rig off until the map's width fills the screen's width at the viewport row.
    void FrameMap(float minX, float maxX, float viewportRow);
    void ClampToArea();
    Platform::Camera* ViewCamera() const;

    PositionsHelper* positionHelper = nullptr;
    ShakeCameraSignal* shakeCameraSignal = nullptr;
    TouchManager* touchManager = nullptr;
    HexManager* hexManager = nullptr;
    OnTouchMovedSignal* dragSignal = nullptr;
    OnMapCreatedSignal* onMapCreatedSignal = nullptr;
    PlayerBaseDestroyedSignal* playerBaseDestroyedSignal = nullptr;
    ReviveSignal* reviveSignal = nullptr;
    Config* config = nullptr;

    Platform::Vector3 velocity{0.0f};
    float mapMinX = -1e6f, mapMaxX = 1e6f, mapMinZ = -1e6f, mapMaxZ = 1e6f;
    bool blockDrag = false;
    bool subscribed = false;
    Platform::Tween glide;
};

// The camera's mediator has no behaviour of its own.
class CameraMediator : public Platform::Framework::MediatorOf<CameraView> {};

}  // namespace Hexhold
