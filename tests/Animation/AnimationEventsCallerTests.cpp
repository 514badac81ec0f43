/*
 * Checks that AnimationEventsCaller turns the named events of a playing clip into its signals, in
 * the order of their times. A recorder listens to the four signals while an animator on the same
 * object moves from an idle clip to a death clip.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Animator.h"
#include "Platform/GameObject.h"
#include "TestWorld.h"
#include "Views/AnimationEventsCaller.h"

using namespace Hexhold;

namespace {
// Writes one word per signal into a single list, so that the order across different signals can be
// compared.
struct Recorder {
    std::vector<std::string> calls;
    void First() { calls.push_back("first"); }
    void Shoot() { calls.push_back("shoot"); }
    void Middle() { calls.push_back("middle"); }
    void DisableMeshes() { calls.push_back("disable meshes"); }
};
}  // namespace

// The death clip of a unit's body: its first event ends the unit's life, a later one hides the body.
TEST(AnimationEventsCaller, ClipEventsBecomeItsSignalsInOrder) {
    TestWorld tw;
    Platform::GameObject* body = Platform::GameObject::Create("Body");
    auto* animator = body->AddComponent<Platform::Animator>();
    auto* caller = body->AddComponent<AnimationEventsCaller>();
    Recorder recorder;
    caller->OnFirstAnimationEventCalledSignal.AddListener(&recorder, &Recorder::First);
    caller->OnShootAnimationEventCalledSignal.AddListener(&recorder, &Recorder::Shoot);
    caller->OnMiddleOfAnimationEventCalledSignal.AddListener(&recorder, &Recorder::Middle);
    caller->OnDisableMeshesInDeathAnimationEventCalledSignal.AddListener(&recorder, &Recorder::DisableMeshes);

    Platform::AnimatorController controller;
    Platform::AnimationClip idle;
    idle.name = "idle";
    idle.loop = true;
    Platform::AnimationClip death;
    death.name = "death";
    death.length = 2.0f;
    // Listed out of order on purpose: the expected sequence has to come from the times 0.2, 0.6,
    // 1.0 and 1.5.
    death.events = {{AnimationEventsCaller::DisableMeshesInDeathEvent, 1.5f},
                    {AnimationEventsCaller::FirstEvent, 0.2f},
                    {AnimationEventsCaller::MiddleOfEvent, 1.0f},
                    {AnimationEventsCaller::ShootEvent, 0.6f},
                    {"FootstepSound", 0.7f}};  // for another receiver: the caller leaves it alone
    controller.clips = {idle, death};
    controller.transitions.push_back({"", "", "death", {Platform::AnimatorCondition::IsTrue("death")}});
    ASSERT_TRUE(animator->SetController(controller));

    tw.Seconds(0.5);
    EXPECT_TRUE(recorder.calls.empty());
    animator->SetBool("death", true);
    // One step longer than the 2 s clip, so the events all fall into a single frame.
    tw.world.Step(3.0f);
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"first", "shoot", "middle", "disable meshes"}));
    // The caller counts as a receiver even for a name it ignores, so "FootstepSound" causes no
    // warning.
    EXPECT_FALSE(tw.Logged("has no receiver"));

    caller->OnShootAnimationEventCall();  // the methods raise the signals when called directly too
    EXPECT_EQ(recorder.calls.back(), "shoot");
}
