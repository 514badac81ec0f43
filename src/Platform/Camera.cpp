/*
 * Keeps each enabled camera in its world's list and converts points between world space, camera
 * space, the viewport and pixels. The screen methods only scale by the pixel size and pass on to
 * the viewport methods, which work through HalfExtent and ToCameraSpace or ToWorldSpace. The
 * matrices use the same rotation, position, aspect and clamped field of view, so a change to one
 * side of the mapping has to be made in the other too, or picking and drawing drift apart.
 */
#include "Platform/Camera.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "Platform/Input.h"
#include "Platform/Transform.h"
#include "Platform/World.h"

namespace Platform {

namespace {

// Degrees. At 0 the half extent would be zero and WorldToViewportPoint would divide by it; towards
// 180 the tangent of the half angle grows without bound.
constexpr float MinFieldOfView = 1e-3f, MaxFieldOfView = 179.0f;

}  // namespace

Camera::Camera() : home(World::HasCurrent() ? &World::Current() : nullptr) {}

Camera::~Camera() { Unregister(); }

void Camera::OnEnable() {
    // Leaving the list first keeps a repeated enable from listing the camera twice. With a null
    // home `listed` stays false, so Unregister never reaches through it.
    Unregister();
    if (home == nullptr) return;
    home->Cameras().push_back(this);
    listed = true;
}

void Camera::OnDisable() { Unregister(); }

void Camera::Unregister() {
    if (listed) std::erase(home->Cameras(), this);
    listed = false;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> result;
    if (!World::HasCurrent()) return result;
    for (Camera* camera : World::Current().Cameras())
        if (!camera->gameObject()->IsDestroyed()) result.push_back(camera);
    // The list is in the order cameras were enabled, which changes when one is switched off and
    // on; ids do not change.
    std::sort(result.begin(), result.end(),
              [](const Camera* a, const Camera* b) { return a->GetInstanceID() < b->GetInstanceID(); });
    return result;
}

Camera* Camera::main() {
    const std::vector<Camera*> cameras = allCameras();
    for (Camera* c : cameras)
        if (c->gameObject()->CompareTag("MainCamera")) return c;
    return cameras.empty() ? nullptr : cameras.front();
}

// At least one pixel, so a screen not yet sized cannot divide by zero.
int Camera::pixelWidth() const { return std::max(1, Input::screenWidth()); }
int Camera::pixelHeight() const { return std::max(1, Input::screenHeight()); }

float Camera::aspect() const { return float(pixelWidth()) / float(pixelHeight()); }

Matrix4 Camera::worldToCameraMatrix() const {
    const Transform* t = transform();
    // Moves by the negated position first, then undoes the rotation, the same order as
    // ToCameraSpace.
    return glm::toMat4(glm::inverse(t->rotation())) * glm::translate(Matrix4(1.0f), -t->position());
}

Matrix4 Camera::cameraToWorldMatrix() const {
    const Transform* t = transform();
    return glm::translate(Matrix4(1.0f), t->position()) * glm::toMat4(t->rotation());
}

Matrix4 Camera::projectionMatrix() const {
    if (orthographic) {
        const Vector2 half = HalfExtent();
        return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClipPlane, farClipPlane);
    }
    const float fov = std::clamp(fieldOfView, MinFieldOfView, MaxFieldOfView);
    return glm::perspectiveLH_NO(glm::radians(fov), aspect(), nearClipPlane, farClipPlane);
}

Vector2 Camera::HalfExtent() const {
    if (orthographic) return {orthographicSize * aspect(), orthographicSize};
    // With 60 degrees on a 1080 × 1920 screen, the tangent of 30 degrees is about 0.577 and the
    // aspect 0.5625, which gives roughly (0.325, 0.577).
    const float tanHalf = std::tan(glm::radians(std::clamp(fieldOfView, MinFieldOfView, MaxFieldOfView)) * 0.5f);
    return {tanHalf * aspect(), tanHalf};
}

Vector3 Camera::ToCameraSpace(const Vector3& world) const {
    const Transform* t = transform();
    return glm::inverse(t->rotation()) * (world - t->position());
}

Vector3 Camera::ToWorldSpace(const Vector3& local) const {
    const Transform* t = transform();
    return t->position() + t->rotation() * local;
}

Ray Camera::ViewportPointToRay(Vector2 viewport) const {
    const Vector2 ndc = viewport * 2.0f - Vector2(1.0f);
    const Vector2 half = HalfExtent();
    const Quaternion rotation = transform()->rotation();
    if (orthographic)
        return Ray(ToWorldSpace(Vector3(ndc.x * half.x, ndc.y * half.y, nearClipPlane)), rotation * Vector3(0, 0, 1));
    // At depth 1 the half extent is the view's actual size, so multiplying this vector by the near
    // distance puts the origin on the near plane.
    const Vector3 through(ndc.x * half.x, ndc.y * half.y, 1.0f);
    return Ray(ToWorldSpace(through * nearClipPlane), rotation * through);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const Vector3 local = ToCameraSpace(world);
    const Vector2 half = HalfExtent();
    // In perspective the extent grows with depth: at 60 degrees, a point 5.77 up and 10 ahead
    // gives 5.77 / 0.577 / 10 = 1, the top edge. Behind the camera the negative depth mirrors x
    // and y, so callers must check the sign of z.
    Vector2 ndc(local.x / half.x, local.y / half.y);
    if (!orthographic) {
        // A point in the camera's own plane has no image; keep the divide finite.
        const float depth = std::abs(local.z) < 1e-6f ? std::copysign(1e-6f, local.z) : local.z;
        ndc /= depth;
    }
    return {(ndc.x + 1.0f) * 0.5f, (ndc.y + 1.0f) * 0.5f, local.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    const Vector2 ndc = Vector2(viewport) * 2.0f - Vector2(1.0f);
    const Vector2 half = HalfExtent();
    // Undoes the perspective divide. A depth of 0 in perspective gives the camera's own position
    // for every viewport point.
    const float scale = orthographic ? 1.0f : viewport.z;
    return ToWorldSpace(Vector3(ndc.x * half.x * scale, ndc.y * half.y * scale, viewport.z));
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
    return ViewportPointToRay({screen.x / float(pixelWidth()), screen.y / float(pixelHeight())});
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    const Vector3 v = WorldToViewportPoint(world);
    return {v.x * float(pixelWidth()), v.y * float(pixelHeight()), v.z};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    return ViewportToWorldPoint({screen.x / float(pixelWidth()), screen.y / float(pixelHeight()), screen.z});
}

}  // namespace Platform
