/*
 * Tests the animator by stepping a test world through small hand-made controllers and comparing
 * the state, the playback time and the order of events. The helpers build clips, a unit-like
 * controller and an object that records its events. The cases cover event timing, pausing,
 * transitions, speed, handlers, receivers, re-enabling, refused controllers and the trigger
 * history. Most tests create the world first, then the animated object, and advance time only
 * through the world.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Animator.h"
#include "Platform/GameObject.h"
#include "Platform/Time.h"
#include "TestWorld.h"

using namespace Platform;

namespace {

// Collects the events of one animator, in the order they arrive.
struct EventLog {
    std::vector<std::string> names;
    // The listener keeps a pointer to this log, so the log must stay where it is for as long as
    // the animator can send events.
    void Attach(Animator* animator) {
        animator->AddEventListener([this](const std::string& name) { names.push_back(name); });
    }
};

// Length and event times are in seconds. The events are passed on in the order given, which lets a
// test list them out of order.
AnimationClip Clip(std::string name, float length, bool loop, std::vector<AnimationEvent> events = {}) {
    AnimationClip clip;
    clip.name = std::move(name);
    clip.length = length;
    clip.loop = loop;
    clip.events = std::move(events);
    return clip;
}

// A unit-like controller: walk (looping), a wound reaction that returns to walking, an attack
// that needs the unit to be moving, and death once the "death" bool is set.
AnimatorController UnitController() {
    AnimatorController c;
    // The first clip is the state an animator starts in, so walk has to stay at the front.
    c.clips.push_back(Clip("walk", 1.0f, true, {{"step", 0.5f}}));
    AnimationClip wound = Clip("wound", 0.5f, false, {{"ouch", 0.25f}});
    wound.next = "walk";
    c.clips.push_back(wound);
    c.clips.push_back(Clip("attack", 1.0f, false, {{"shoot", 0.5f}}));
    c.clips.push_back(Clip("death", 2.0f, false, {{"first", 0.5f}, {"hide", 1.5f}}));
    // The fields are the state to leave, the trigger, the state to enter and the conditions. An
    // empty first field allows the transition from any state, and an empty second one means that
    // the conditions alone decide.
    c.transitions.push_back({"", "", "death", {AnimatorCondition::IsTrue("death")}});
    c.transitions.push_back({"", "wound", "wound", {AnimatorCondition::IsFalse("death")}});
    c.transitions.push_back({"walk", "attack", "attack", {AnimatorCondition::Greater("speed", 0.5f)}});
    // The default lies above the 0.5 that an attack asks for, so an attack is held back only once
    // a test lowers the speed.
    c.defaultFloats["speed"] = 1.0f;
    return c;
}

struct AnimatedObject {
    // Members are initialised in the order they are declared, so the object has to stand before
    // the animator that is added to it.
    GameObject* go = GameObject::Create("Model");
    Animator* animator = go->AddComponent<Animator>();
    EventLog log;
    explicit AnimatedObject(AnimatorController controller) {
        EXPECT_TRUE(animator->SetController(std::move(controller)));
        log.Attach(animator);
    }
};

}  // namespace

// Each case plays one clip with the given frame steps and expects the events in order.
TEST(Animator, EventsFireInTimeOrderOncePerPass) {
    struct Case {
        const char* what;
        AnimationClip clip;
        std::vector<float> steps;
        std::vector<std::string> expected;
        // Whole passes are counted too, so a looping clip goes beyond 1 while one that plays once
        // stops at 1.
        float normalizedTime;
    };
    // In the first case 1 s of a 2 s clip passes 0.2, 0.5 and 0.9 but not 1.5, and ends at 0.5. In
    // the loop case 2.5 s give eight events and the last 0.5 s add the end at 3.0; the start due
    // at that same moment waits for a later frame. In the boundary case seven steps of 0.25 s
    // reach 1.75 s and pass the event at 0.5 and 1.5. These steps are exact in binary, so they do
    // land on the boundary.
    const std::vector<Case> cases = {
        {"one big frame crosses several events, listed out of order",
         Clip("c", 2.0f, false, {{"b", 0.5f}, {"a", 0.2f}, {"c", 0.9f}, {"d", 1.5f}}),
         {1.0f},
         {"a", "b", "c"},
         0.5f},
        {"a clip that plays once fires its events once and holds its end",
         Clip("c", 1.0f, false, {{"start", 0.0f}, {"end", 1.0f}}),
         {0.6f, 0.6f, 5.0f},
         {"start", "end"},
         1.0f},
        {"events at the same time keep their listed order",
         Clip("c", 1.0f, false, {{"x", 0.5f}, {"y", 0.5f}}),
         {0.5f, 0.5f},
         {"x", "y"},
         1.0f},
        {"a loop fires again on every pass, even several passes in one frame",
         Clip("c", 1.0f, true, {{"start", 0.0f}, {"mid", 0.5f}, {"end", 1.0f}}),
         {2.5f, 0.5f},
         {"start", "mid", "end", "start", "mid", "end", "start", "mid", "end"},
         3.0f},
        {"an event on a frame boundary fires once",
         Clip("c", 1.0f, true, {{"half", 0.5f}}),
         {0.25f, 0.25f, 0.25f, 0.25f, 0.25f, 0.25f, 0.25f},
         {"half", "half"},
         1.75f},
        {"a zero-length clip fires its event on its first frame",
         Clip("c", 0.0f, false, {{"now", 0.0f}}),
         {0.1f, 0.1f},
         {"now"},
         1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new world for each case keeps objects and log lines from reaching the next one.
        TestWorld tw;
        AnimatorController controller;
        controller.clips.push_back(c.clip);
        AnimatedObject model(controller);
        for (float dt : c.steps) tw.world.Step(dt);
        EXPECT_EQ(model.log.names, c.expected);
        EXPECT_NEAR(model.animator->NormalizedTime(), c.normalizedTime, 1e-5f);
    }
}

TEST(Animator, ManySmallFramesFireALoopEventOncePerSecond) {
    TestWorld tw;
    AnimatorController controller;
    controller.clips.push_back(Clip("loop", 1.0f, true, {{"tick", 0.5f}}));
    AnimatedObject model(controller);
    // Three seconds of frames pass the event at 0.5, 1.5 and 2.5 s. The run ends half a second
    // from the nearest event, so rounding in the summed frame times cannot change the count.
    tw.Frames(60 * 3);
    EXPECT_EQ(model.log.names.size(), 3u);
}

// Scaled time stands still while the game is paused; an interface animator on unscaled time plays on.
TEST(Animator, GameTimeStopsWhilePausedUnscaledGoesOn) {
    TestWorld tw;
    AnimatorController controller;
    controller.clips.push_back(Clip("pulse", 1.0f, true, {{"beat", 0.5f}}));
    AnimatedObject game(controller);
    AnimatedObject ui(controller);
    ui.animator->updateMode = AnimatorUpdateMode::UnscaledTime;

    Time::SetTimeScale(0.0f);
    tw.Seconds(2.0);
    EXPECT_TRUE(game.log.names.empty());
    EXPECT_FLOAT_EQ(game.animator->NormalizedTime(), 0.0f);
    // The unscaled animator ran for 2 s and passed 0.5 and 1.5.
    EXPECT_EQ(ui.log.names.size(), 2u);

    // The paused animator goes on from 0 without catching up: one more second gives it its first
    // beat, at 0.5 s, and gives the other its third, at 2.5 s.
    Time::SetTimeScale(1.0f);
    tw.Seconds(1.0);
    EXPECT_EQ(game.log.names.size(), 1u);
    EXPECT_EQ(ui.log.names.size(), 3u);
}

TEST(Animator, TriggersAndConditionsChooseTheState) {
    TestWorld tw;
    AnimatedObject unit(UnitController());
    EXPECT_EQ(unit.animator->CurrentStateName(), "walk");

    // A trigger is taken on the next frame and consumed; a clip that plays once goes on to its next.
    unit.animator->SetTrigger("wound");
    tw.world.Step(0.3f);
    EXPECT_EQ(unit.animator->CurrentStateName(), "wound");
    EXPECT_FALSE(unit.animator->IsTriggerSet("wound"));
    // Together the steps make 0.6 s, past the wound's 0.5 s, so its next clip takes over. Walking
    // has not reached its own event at 0.5 s, which leaves only the wound's event in the log.
    tw.world.Step(0.3f);
    EXPECT_EQ(unit.animator->CurrentStateName(), "walk");
    EXPECT_EQ(unit.log.names, (std::vector<std::string>{"ouch"}));

    // A gated trigger waits, set, until its condition holds.
    unit.animator->SetFloat("speed", 0.0f);
    unit.animator->SetTrigger("attack");
    tw.world.Step(0.1f);
    EXPECT_EQ(unit.animator->CurrentStateName(), "walk");
    EXPECT_TRUE(unit.animator->IsTriggerSet("attack"));
    // The trigger is not set again: the one left waiting is taken as soon as the speed exceeds
    // 0.5.
    unit.animator->SetFloat("speed", 1.0f);
    tw.world.Step(0.1f);
    EXPECT_EQ(unit.animator->CurrentStateName(), "attack");

    // A transition without a trigger is taken once its bool is set, and does not restart its state.
    unit.animator->SetBool("death", true);
    // The transition is taken before the frame's time is played. Otherwise the attack, already 0.1
    // s in, would pass its event at 0.5 s, and the list at the end shows that it does not.
    tw.world.Step(0.6f);
    EXPECT_EQ(unit.animator->CurrentStateName(), "death");
    tw.world.Step(0.6f);
    EXPECT_EQ(unit.animator->CurrentStateName(), "death");
    // The bool is still true in the second frame; entering the state again would have left 0.6 s
    // here instead of 1.2.
    EXPECT_NEAR(unit.animator->CurrentStateTime(), 1.2f, 1e-5f);
    unit.animator->SetTrigger("wound");  // gated off while dead
    // This brings the state to 2.2 s, beyond the clip's 2 s and its event at 1.5 s, so it is
    // finished and the hide event has fired.
    tw.world.Step(1.0f);
    EXPECT_EQ(unit.animator->CurrentStateName(), "death");
    EXPECT_TRUE(unit.animator->IsCurrentStateFinished());
    EXPECT_EQ(unit.log.names, (std::vector<std::string>{"ouch", "first", "hide"}));
}

TEST(Animator, PlayStartsAStateAndRefusesUnknownOnes) {
    TestWorld tw;
    AnimatedObject unit(UnitController());
    // Walking is a quarter through when Play is called, which shows that the new state starts from
    // 0 and does not take over the old time.
    tw.world.Step(0.25f);
    EXPECT_TRUE(unit.animator->Play("attack"));
    EXPECT_EQ(unit.animator->CurrentStateName(), "attack");
    EXPECT_FLOAT_EQ(unit.animator->NormalizedTime(), 0.0f);
    tw.world.Step(0.75f);
    EXPECT_NEAR(unit.animator->NormalizedTime(), 0.75f, 1e-5f);
    EXPECT_EQ(unit.log.names, (std::vector<std::string>{"shoot"}));

    // A refused name returns false, logs the reason and leaves the current state playing.
    EXPECT_FALSE(unit.animator->Play("fly"));
    EXPECT_TRUE(tw.Logged("Animator on 'Model': there is no state \"fly\" to play."));
    EXPECT_EQ(unit.animator->CurrentStateName(), "attack");
}

TEST(Animator, SpeedParameterAndAnimatorSpeedScalePlayback) {
    TestWorld tw;
    AnimatorController controller;
    AnimationClip walk = Clip("walk", 1.0f, true, {{"step", 0.5f}});
    // The clip's rate is multiplied by the float parameter named here, on top of the animator's
    // own speed.
    walk.speedParameter = "speed";
    controller.clips.push_back(walk);
    controller.defaultFloats["speed"] = 1.0f;
    AnimatedObject unit(controller);

    unit.animator->SetFloat("speed", 0.0f);  // a stunned unit stands still
    tw.world.Step(2.0f);
    EXPECT_TRUE(unit.log.names.empty());
    unit.animator->SetFloat("speed", 2.0f);
    // At double speed one second plays two passes, with the event in each.
    tw.world.Step(1.0f);
    EXPECT_EQ(unit.log.names.size(), 2u);
    unit.animator->speed = 0.5f;
    tw.world.Step(1.0f);
    // The two factors multiply: 2 times 0.5 plays one pass in this second, which makes three in
    // all.
    EXPECT_NEAR(unit.animator->NormalizedTime(), 3.0f, 1e-5f);
}

// A handler that changes the state ends the old clip's frame: its later events do not fire.
TEST(Animator, AHandlerThatChangesStateStopsTheOldClip) {
    TestWorld tw;
    AnimatorController controller;
    controller.clips.push_back(Clip("a", 1.0f, false, {{"a1", 0.1f}, {"a2", 0.2f}}));
    controller.clips.push_back(Clip("b", 1.0f, false, {{"b1", 0.0f}}));
    AnimatedObject model(controller);
    // This listener is added after the log's own, so a1 is recorded before the state changes.
    model.animator->AddEventListener([&](const std::string& name) {
        if (name == "a1") model.animator->Play("b");
    });
    // The frame covers both 0.1 and 0.2 s, so a2 would fire too if the handler had not left the
    // clip.
    tw.world.Step(0.5f);
    EXPECT_EQ(model.log.names, (std::vector<std::string>{"a1"}));
    // The new clip's event at time 0 does not fire within the frame that called Play; it comes
    // with the next one.
    tw.world.Step(0.5f);
    EXPECT_EQ(model.log.names, (std::vector<std::string>{"a1", "b1"}));
}

namespace {
class Receiver : public Component, public AnimationEventReceiver {
public:
    std::vector<std::string>* out = nullptr;
    std::string tag;
    // The pointer out is used unchecked, so a test has to set it before an event can arrive. The
    // tag tells the receivers apart in the shared list.
    void OnAnimationEvent(const std::string& name) override { out->push_back(tag + name); }
};
}  // namespace

TEST(Animator, ReceiversOnTheObjectThenListenersGetEachEvent) {
    TestWorld tw;
    std::vector<std::string> calls;
    GameObject* go = GameObject::Create("Model");
    auto* animator = go->AddComponent<Animator>();
    auto* first = go->AddComponent<Receiver>();
    first->out = &calls;
    first->tag = "first:";
    auto* second = go->AddComponent<Receiver>();
    second->out = &calls;
    second->tag = "second:";
    GameObject* other = GameObject::Create("Other");
    // It has no tag, so a wrong call would show up as a bare hit in the list.
    other->AddComponent<Receiver>()->out = &calls;  // another object's receiver hears nothing
    const int id = animator->AddEventListener([&](const std::string& name) { calls.push_back("fn:" + name); });

    AnimatorController controller;
    controller.clips.push_back(Clip("c", 1.0f, true, {{"hit", 0.5f}}));
    ASSERT_TRUE(animator->SetController(controller));
    tw.world.Step(0.6f);
    // Receivers are called in the order they were added to the object, and function listeners
    // after them.
    EXPECT_EQ(calls, (std::vector<std::string>{"first:hit", "second:hit", "fn:hit"}));

    animator->RemoveEventListener(id);
    Destroy(first);
    // Playback goes from 0.6 to 1.6 s and passes the event once, at 1.5 s. Only the second
    // receiver is left, so the list grows from three to four.
    tw.world.Step(1.0f);
    EXPECT_EQ(calls.back(), "second:hit");
    EXPECT_EQ(calls.size(), 4u);
}

TEST(Animator, AnEventWithoutReceiverWarnsOnce) {
    TestWorld tw;
    GameObject* go = GameObject::Create("Lonely");
    auto* animator = go->AddComponent<Animator>();
    AnimatorController controller;
    controller.clips.push_back(Clip("c", 1.0f, true, {{"unheard", 0.5f}}));
    ASSERT_TRUE(animator->SetController(controller));
    // The event comes up three times in this span, yet the warning may be logged only once.
    tw.Seconds(3.0);
    EXPECT_EQ(tw.CountLogged("Animator on 'Lonely': animation event \"unheard\" has no receiver."), 1);
}

// A pooled object comes back in its default state with the default parameters.
TEST(Animator, EnablingAgainStartsOverUnlessKept) {
    for (bool keep : {false, true}) {
        SCOPED_TRACE(keep ? "kept" : "reset");
        TestWorld tw;
        AnimatedObject unit(UnitController());
        unit.animator->keepStateOnDisable = keep;
        // State, bool and float are all moved away from their starting values, so that a reset can
        // be told from a kept state in each of them.
        unit.animator->SetBool("death", true);
        unit.animator->SetFloat("speed", 0.0f);
        tw.world.Step(0.1f);
        ASSERT_EQ(unit.animator->CurrentStateName(), "death");
        unit.go->SetActive(false);
        unit.go->SetActive(true);
        // A reset returns to the first clip, clears the bool, which has no default in this
        // controller, and brings the speed back to the controller's default of 1.
        EXPECT_EQ(unit.animator->CurrentStateName(), keep ? "death" : "walk");
        EXPECT_EQ(unit.animator->GetBool("death"), keep);
        EXPECT_FLOAT_EQ(unit.animator->GetFloat("speed"), keep ? 0.0f : 1.0f);
    }
}

TEST(Animator, UnsoundControllersAreRefusedWithTheReason) {
    struct Case {
        const char* what;
        AnimatorController controller;
        const char* message;
    };
    // Builds a controller from just the parts a case needs, so that each case breaks a single
    // rule.
    auto with = [](std::vector<AnimationClip> clips, std::vector<AnimatorTransition> transitions = {}) {
        AnimatorController c;
        c.clips = std::move(clips);
        c.transitions = std::move(transitions);
        return c;
    };
    AnimationClip toNowhere = Clip("a", 1.0f, false);
    // No clip named b is ever added, so the clip leads to a state that does not exist.
    toNowhere.next = "b";
    const std::vector<Case> cases = {
        {"no clips", with({}), "it has no clips"},
        {"event past the end", with({Clip("a", 1.0f, false, {{"late", 1.5f}})}),
         "event \"late\" of clip \"a\" is at 1.500000 s, outside the clip's 1.000000 s"},
        {"looping without length", with({Clip("a", 0.0f, true)}), "clip \"a\" loops but has no length"},
        {"duplicate names", with({Clip("a", 1.0f, false), Clip("a", 1.0f, false)}), "two clips are named \"a\""},
        {"unknown next state", with({toNowhere}), "clip \"a\" goes on to \"b\", which is no state"},
        {"transition to an unknown state", with({Clip("a", 1.0f, false)}, {{"", "go", "b", {}}}),
         "transition 0 leads to \"b\", which is no state"},
        {"transition that can never be told", with({Clip("a", 1.0f, false)}, {{"a", "", "a", {}}}),
         "transition 0 has neither a trigger nor a condition"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestWorld tw;
        auto* animator = GameObject::Create("Model")->AddComponent<Animator>();
        EXPECT_FALSE(animator->SetController(c.controller));
        // The expected text is only the reason; the animator puts its own name before it and a
        // full stop after it.
        EXPECT_TRUE(tw.Logged(std::string("Animator on 'Model': the controller was refused: ") + c.message + "."));
        // Nothing of a refused controller is kept: there is no controller and the state name is
        // empty.
        EXPECT_EQ(animator->Controller(), nullptr);
        EXPECT_EQ(animator->CurrentStateName(), "");
        tw.Frames(2);  // an animator without a controller keeps its parameters only
    }
}

TEST(AnimatorHistory, APooledObjectsTriggerHistoryStaysBounded) {
    TestWorld tw;
    auto* animator = Platform::GameObject::Create("unit")->AddComponent<Platform::Animator>();
    // The names all differ, so the last entry shows which end of the history was kept. Triggers
    // are recorded here although the animator has no controller.
    for (int i = 0; i < 1000; ++i) animator->SetTrigger("hit" + std::to_string(i));
    const auto& history = animator->TriggerHistory();
    EXPECT_LE(history.size(), Platform::Animator::MaxTriggerHistory);
    // The lower bound lets old entries be dropped in blocks of up to half the limit, but not the
    // whole history at once.
    EXPECT_GE(history.size(), Platform::Animator::MaxTriggerHistory / 2);
    EXPECT_EQ(history.back(), "hit999");
}
