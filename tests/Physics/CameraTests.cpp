/*
 * Checks the camera's conversions between world and screen against geometry worked out by hand,
 * against each other and against its own matrices, in both projection modes. Screen points are
 * pixels with y upward, and their z is the depth along the view direction. Later tests cover which
 * camera counts as the main one, then join projection and physics by tapping cells on a board.
 * Unless a test changes it, the screen is 1080×1920, so its centre is (540, 960).
 */
#include <gtest/gtest.h>

#include "Physics/PhysicsFixture.h"
#include "Platform/Camera.h"
#include "Platform/Input.h"
#include "Platform/Physics/LayerMask.h"
#include "Platform/Physics/Physics.h"
#include "TestWorld.h"

using namespace Platform;
using namespace PhysicsTesting;

namespace {

constexpr float Tolerance = 1e-3f;

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

// The game's camera: above the board, tilted down toward it.
Camera* MakeCamera(bool orthographic, const std::string& name = "Camera") {
    // Both the field of view and the orthographic size are set whatever the mode, so a test can
    // switch projection with one flag and keep the same pose.
    GameObject* go = GameObject::Create(name);
    go->transform()->SetLocalPosition({1, 12, -6});
    go->transform()->SetEulerAngles({60, 10, 0});
    auto* camera = go->AddComponent<Camera>();
    camera->orthographic = orthographic;
    camera->fieldOfView = 50;
    camera->orthographicSize = 8;
    return camera;
}

// Restores the headless screen when a test changes it.
struct ScreenSize {
    // The screen size is set through a static call, so it must be put back: other tests take (540,
    // 960) as the centre without setting a size themselves.
    ScreenSize(int w, int h) { Input::SetScreenSize(w, h); }
    ~ScreenSize() { Input::SetScreenSize(1080, 1920); }
};

}  // namespace

TEST(Camera, TheScreenCentreLooksAlongForward) {
    for (const bool orthographic : {false, true}) {
        TestWorld tw;
        Camera* camera = MakeCamera(orthographic);
        const Vector3 forward = camera->transform()->forward();
        const Ray ray = camera->ScreenPointToRay({540, 960});
        ExpectNear(ray.direction, forward, 1e-5f, "direction");
        // Rays start on the near plane rather than at the camera's position, hence the
        // nearClipPlane offset.
        ExpectNear(ray.origin, camera->transform()->position() + forward * camera->nearClipPlane, 1e-4f, "origin");
        ExpectNear(camera->WorldToScreenPoint(camera->transform()->position() + forward * 7.0f), {540, 960, 7},
                   Tolerance, "back to the centre");
    }
}

TEST(Camera, ScreenEdgesAreAtHalfTheFieldOfView) {
    TestWorld tw;
    Camera* camera = MakeCamera(false);
    const Vector3 forward = camera->transform()->forward();
    const float top = glm::degrees(std::acos(glm::dot(camera->ScreenPointToRay({540, 1920}).direction, forward)));
    // The field of view is vertical and spans the full height, so the top edge lies at half of 50
    // degrees from forward.
    EXPECT_NEAR(top, 25.0f, 1e-3f);
    // Up on screen is up for the camera; right is right.
    EXPECT_GT(glm::dot(camera->ScreenPointToRay({540, 1900}).direction, camera->transform()->up()), 0.0f);
    EXPECT_GT(glm::dot(camera->ScreenPointToRay({1000, 960}).direction, camera->transform()->right()), 0.0f);
    // The portrait screen's aspect narrows the horizontal view.
    const float side = glm::degrees(std::acos(glm::dot(camera->ScreenPointToRay({1080, 960}).direction, forward)));
    // The aspect ratio scales the tangent, not the angle: tan 25° ≈ 0.466 times 0.5625 gives about
    // 0.262, or roughly 14.7° to the side.
    EXPECT_NEAR(std::tan(glm::radians(side)), std::tan(glm::radians(25.0f)) * 1080.0f / 1920.0f, 1e-4f);
}

TEST(Camera, WorldToScreenAndScreenPointToRayRoundTrip) {
    const Vector3 points[] = {{0, 0, 0}, {3, 0, 4}, {-5, 1, 10}, {2, -1, -1}, {8, 0.5f, 20}, {-0.5f, 0, 2}};
    for (const bool orthographic : {false, true}) {
        for (const auto& [w, h] : {std::pair{1080, 1920}, std::pair{1920, 1080}, std::pair{800, 800}}) {
            TestWorld tw;
            ScreenSize screen(w, h);
            Camera* camera = MakeCamera(orthographic);
            for (const Vector3& p : points) {
                const std::string what = std::string(orthographic ? "orthographic" : "perspective") + " " +
                                         std::to_string(w) + "x" + std::to_string(h) + " point (" +
                                         std::to_string(p.x) + ", " + std::to_string(p.y) + ", " + std::to_string(p.z) +
                                         ")";
                const Vector3 screenPoint = camera->WorldToScreenPoint(p);
                ASSERT_GT(screenPoint.z, 0.0f) << what << " is in front";
                const Ray ray = camera->ScreenPointToRay(Vector2(screenPoint));
                // The ray passes through the point, in front of its origin.
                const Vector3 toPoint = p - ray.origin;
                // The direction has unit length, so this is the distance along the ray to the spot
                // nearest the point. What remains after subtracting that part is the sideways
                // miss, which must be almost zero.
                const float along = glm::dot(toPoint, ray.direction);
                EXPECT_GT(along, 0.0f) << what;
                EXPECT_LT(glm::length(toPoint - ray.direction * along), 1e-3f) << what;
                ExpectNear(camera->ScreenToWorldPoint(screenPoint), p, Tolerance, what + ": screen to world");
                // The renderer's matrices put it on the same pixel.
                const Vector4 clip = camera->projectionMatrix() * camera->worldToCameraMatrix() * Vector4(p, 1.0f);
                // Dividing by w gives coordinates from -1 to 1, which (ndc + 1) / 2 × size turns
                // into pixels: 0 on a 1080 wide screen becomes 540.
                const Vector2 ndc = Vector2(clip) / clip.w;
                EXPECT_NEAR((ndc.x + 1) * 0.5f * float(w), screenPoint.x, 0.01f) << what;
                EXPECT_NEAR((ndc.y + 1) * 0.5f * float(h), screenPoint.y, 0.01f) << what;
                EXPECT_GT(clip.z / clip.w, -1.0f) << what << " beyond the near plane";
            }
        }
    }
}

TEST(Camera, MatricesAreTheInverseOfEachOtherAndNearMapsToMinusOne) {
    TestWorld tw;
    Camera* camera = MakeCamera(false);
    const Matrix4 identity = camera->worldToCameraMatrix() * camera->cameraToWorldMatrix();
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) EXPECT_NEAR(identity[c][r], c == r ? 1.0f : 0.0f, 1e-5f);
    const Vector3 forward = camera->transform()->forward(), origin = camera->transform()->position();
    // Depth follows the OpenGL convention, with the near plane at -1 and the far plane at +1.
    for (const auto& [depth, expected] : {std::pair{camera->nearClipPlane, -1.0f}, {camera->farClipPlane, 1.0f}}) {
        const Vector4 clip =
            camera->projectionMatrix() * camera->worldToCameraMatrix() * Vector4(origin + forward * depth, 1.0f);
        EXPECT_NEAR(clip.z / clip.w, expected, 1e-4f);
    }
    EXPECT_LT(camera->WorldToScreenPoint(origin - forward * 3.0f).z, 0.0f) << "behind the camera";
}

TEST(Camera, OrthographicRaysAreParallel) {
    TestWorld tw;
    Camera* camera = MakeCamera(true);
    const Ray a = camera->ScreenPointToRay({0, 0});
    const Ray b = camera->ScreenPointToRay({1080, 1920});
    ExpectNear(a.direction, camera->transform()->forward(), 1e-5f, "corner");
    ExpectNear(b.direction, camera->transform()->forward(), 1e-5f, "other corner");
    // The view is orthographicSize high on each side of the centre.
    const Vector3 span = camera->transform()->rotation() * Vector3(8 * 1080.0f / 1920.0f, 8, 0) * 2.0f;
    // At an aspect of 0.5625 the half extents are 4.5 and 8, so opposite corners lie 9 across and
    // 16 up, turned into world space by the camera's rotation.
    ExpectNear(b.origin - a.origin, span, 1e-4f, "span");
}

TEST(Camera, MainIsTheFirstTaggedCameraElseTheFirstCamera) {
    TestWorld tw;
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* first = MakeCamera(false, "First");
    Camera* second = MakeCamera(false, "Second");
    Camera* third = MakeCamera(false, "Third");
    EXPECT_EQ(Camera::main(), first);
    // The third camera is tagged before the second, yet the second wins below, so creation order
    // decides and not the order of tagging. Disabling the component and deactivating the object
    // each take a tagged camera out of the running, until only the untagged first is left.
    third->gameObject()->tag = "MainCamera";
    second->gameObject()->tag = "MainCamera";
    EXPECT_EQ(Camera::main(), second);
    second->SetEnabled(false);
    EXPECT_EQ(Camera::main(), third);
    third->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), first);
    EXPECT_EQ(Camera::allCameras(), std::vector<Camera*>{first});
    {
        TestWorld nested;  // another world has cameras of its own
        EXPECT_EQ(Camera::main(), nullptr);
    }
    EXPECT_EQ(Camera::main(), first);
    // The other two cameras still exist but are disabled or inactive, so they do not step in, and
    // the result must be null at once, with no frame in between.
    Destroy(first->gameObject());
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST(Camera, ATapFindsTheCellUnderIt) {
    TestWorld tw;
    const int cell = LayerMask::NameToLayer("Cell");
    std::vector<HexPrismCollider*> cells;
    // A patch of flat-topped cells; units standing on them are on another layer.
    for (int column = -4; column <= 4; ++column)
        for (int row = -4; row <= 4; ++row) {
            // Flat-topped cells of radius 0.9 put columns 1.5 × 0.9 = 1.35 apart and rows √3 × 0.9
            // ≈ 1.56 apart, with odd columns shifted by half a row. `column & 1` is 1 for negative
            // odd numbers too, so the shift holds left of centre.
            const float x = 1.5f * 0.9f * float(column);
            const float z = 0.9f * std::sqrt(3.0f) * (float(row) + 0.5f * float(column & 1));
            HexPrismCollider* hex = MakeHex({x, 0, z}, 0.9f, 0.2f, cell, "Cell");
            cells.push_back(hex);
            MakeSphere({x, 0.5f, z}, 0.3f, LayerMask::NameToLayer("Enemy"), "Unit");
        }
    Camera* camera = MakeCamera(false);
    for (HexPrismCollider* target : cells) {
        // The point is on the top face, 0.1 above the prism's centre, and off the middle so that a
        // tilted or mirrored projection would show. Its offset of about 0.36 is well within the
        // 0.78 from centre to edge, so the tap cannot fall on a neighbour.
        const Vector3 top = target->transform()->position() + Vector3(0.2f, 0.1f, -0.3f);
        const Vector3 screen = camera->WorldToScreenPoint(top);
        RaycastHit hit;
        // The mask lets the ray pass through the unit spheres, which stand above the cells and
        // could otherwise be hit first.
        ASSERT_TRUE(Physics::Raycast(camera->ScreenPointToRay(Vector2(screen)), hit, Physics::Infinity,
                                     LayerMask::GetMask({"Cell"})));
        EXPECT_EQ(hit.collider, target);
        ExpectNear(hit.normal, {0, 1, 0}, 1e-5f, "top face");
        ExpectNear(hit.point, top, 1e-3f, "tapped point");
    }
}
