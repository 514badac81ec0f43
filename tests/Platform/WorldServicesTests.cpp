#include <gtest/gtest.h>

#include <memory>

#include "Physics/PhysicsFixture.h"
#include "Platform/Camera.h"
#include "Platform/GameObject.h"
#include "Platform/Input.h"
#include "Platform/Physics/LayerMask.h"
#include "Platform/Physics/Physics.h"
#include "Platform/Physics/PhysicsSystem.h"
#include "Platform/Physics/TriggerListener.h"
#include "Platform/Tween/Tweens.h"
#include "TestWorld.h"

using namespace Platform;
using namespace PhysicsTesting;

namespace {

struct Counter : TriggerListener {
    int entered = 0;
    void OnTriggerEnter(Collider*) override { ++entered; }
};

}  // namespace

// A world made while another runs (a test inside a benchmark's world, a tool's second run) has
// input, tweens and physics of its own, and the outer world finds its own again afterwards.
TEST(WorldServices, AWorldMadeWhileAnotherRunsHasItsOwnAndLeavesTheOuterOnesAsTheyWere) {
    TestWorld outer;
    Input::FeedPointerDown({100, 200});
    outer.Frames(1);
    float outerValue = 0.0f;
    Tween outerTween = Tweens::To([&] { return outerValue; }, [&](float v) { outerValue = v; }, 1.0f, 10.0f);
    SphereCollider* trigger = MakeSphere({0, 0, 0}, 0.1f, 0, "Trigger");
    trigger->SetIsTrigger(true);
    auto listener = std::make_unique<Counter>();
    ASSERT_TRUE(Physics::AddTriggerMover(trigger, listener.get(), LayerMask::Everything));
    {
        TestWorld inner;
        EXPECT_EQ(Input::touchCount(), 0);
        Input::FeedPointerDown({5, 5});
        inner.Frames(1);
        EXPECT_EQ(Input::GetTouch(0).position, Vector2(5, 5));
        EXPECT_EQ(Tweens::TotalActiveTweens(), 0);
        EXPECT_EQ(PhysicsSystem::Current().TriggerMoverCount(), 0);
        // The outer world's handles and listeners still reach their own world.
        EXPECT_TRUE(outerTween.IsActive());
        listener.reset();
    }
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(100, 200));
    EXPECT_EQ(PhysicsSystem::Current().TriggerMoverCount(), 0);  // its listener went while the inner world ran
    EXPECT_EQ(Tweens::TotalActiveTweens(), 1);
    MakeSphere({0, 0, 0}, 0.5f, 0, "Touched");
    outer.Frames(2);  // a sweep would reach the listener that is gone
    EXPECT_GT(outerValue, 0.0f);
}

// A benchmark keeps its world for several runs and makes another while one runs; a camera of the
// outer world switched off and on meanwhile stays in the outer world's camera list, not in the
// inner one's, which goes with the inner world (and was read after it had gone).
TEST(WorldServices, ACameraSwitchedOnWhileAnotherWorldRunsStaysWithItsOwnWorld) {
    TestWorld outer;
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->tag = "MainCamera";
    Camera* camera = cameraObject->AddComponent<Camera>();
    ASSERT_EQ(Camera::main(), camera);
    {
        TestWorld inner;
        camera->SetEnabled(false);
        camera->SetEnabled(true);
        EXPECT_EQ(Camera::main(), nullptr);  // the inner world has no camera of its own
        inner.Frames(1);
    }
    EXPECT_EQ(Camera::main(), camera);
    EXPECT_EQ(Camera::allCameras().size(), 1u);
    Destroy(cameraObject);
    outer.Frames(1);
    EXPECT_EQ(Camera::main(), nullptr);
}
