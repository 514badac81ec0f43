#pragma once
#include <vector>

#include "Platform/Component.h"
#include "Platform/Math.h"
#include "Platform/Physics/Ray.h"

namespace Platform {

class World;

// A view into the world: data for the renderer and the screen–world mapping for the game.
// Engine convention: left-handed world, the camera looks along its transform's +z (forward),
// +x right and +y up on screen. Screen points are pixels with the origin at the bottom left;
// the screen is Input::screenWidth() × screenHeight() (1080 × 1920 headless). Everything here is
// arithmetic on the transform and those numbers, so headless and windowed runs agree exactly.
// The transform's scale plays no part.
class Camera final : public Component {
public:
    Camera();
    ~Camera() override;

    bool orthographic = false;
    float fieldOfView = 60.0f;      // vertical, degrees (perspective)
    float orthographicSize = 5.0f;  // half the view's height in world units (orthographic)
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1.0f};

    // The first enabled camera of the current world tagged "MainCamera", else the first enabled
    // camera, "first" by instance id (creation order); null when there is none.
    static Camera* main();
    // The current world's enabled cameras by instance id.
    static std::vector<Camera*> allCameras();

    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    // World to the camera's own space: the camera at the origin looking along +z (left-handed).
    Matrix4 worldToCameraMatrix() const;
    Matrix4 cameraToWorldMatrix() const;
    // Camera space to GL clip space (x, y, z in [-1, 1] after the divide; near maps to -1), so
    // projectionMatrix() * worldToCameraMatrix() is what a renderer draws with.
    Matrix4 projectionMatrix() const;

    // The ray from the near plane through the screen point, in world space.
    Ray ScreenPointToRay(Vector2 screen) const;
    // Pixels, with z the distance in front of the camera along forward (negative behind it).
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    // The world point at the screen point, z world units in front of the camera.
    Vector3 ScreenToWorldPoint(const Vector3& screenWithDepth) const;
    // The same with the screen as [0, 1] × [0, 1].
    Ray ViewportPointToRay(Vector2 viewport) const;
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewportWithDepth) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Unregister();
    // Half the view's width and height at one unit of depth (perspective) or in world units.
    Vector2 HalfExtent() const;
    Vector3 ToCameraSpace(const Vector3& world) const;
    Vector3 ToWorldSpace(const Vector3& cameraSpace) const;

    // The world the camera was made in: its camera list holds the camera while it is enabled, even
    // when it is switched on while a world made later runs (a list that goes with that world).
    World* home = nullptr;
    bool listed = false;
};

}  // namespace Platform
