/*
 * Drives TouchManager with fed pointer events, one frame per event, and checks which began, moved
 * and end signals come out and what touch state their listeners can read. The fixture builds a new
 * world and context for each test and has its listeners append strings to a single vector, so a
 * test can compare both the number and the order of dispatches. Most reports come out of a frame,
 * but BlockInputSignal acts inside its own dispatch, without waiting for one. Positions are screen
 * pixels, and the manager's stored vectors carry them with a z of 0.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Managers/TouchManager.h"
#include "Platform/Camera.h"
#include "Platform/EventSystem.h"
#include "Platform/Framework/Context.h"
#include "Platform/GameObject.h"
#include "Platform/Input.h"
#include "Platform/Transform.h"
#include "TestWorld.h"
#include "Utils/Signals.h"

using namespace Hexhold;
using Platform::Vector2;
using Platform::Vector3;

namespace {

// The touch manager on its own: its four signals bound, every dispatch recorded with the
// dragging state its listeners would read.
class TouchTest : public ::testing::Test {
protected:
    // Signals and manager are bound before Start, and Init runs before the first listener is
    // added. If Start fails, the fatal assertion leaves SetUp and gtest skips the test body, so no
    // test runs with touch still null.
    void SetUp() override {
        tw = std::make_unique<TestWorld>();
        context = std::make_unique<Platform::Framework::Context>();
        context->BindSingleton<OnTouchBeganSignal>();
        context->BindSingleton<OnTouchMovedSignal>();
        context->BindSingleton<OnTouchEndSignal>();
        context->BindSingleton<BlockInputSignal>();
        context->BindSingleton<TouchManager>();
        ASSERT_TRUE(context->Start());
        touch = context->Get<TouchManager>();
        touch->Init();
        context->Get<OnTouchBeganSignal>()->AddListener(this,
                                                        std::function<void()>([this] { events.push_back("began"); }));
        context->Get<OnTouchMovedSignal>()->AddListener(this,
                                                        std::function<void()>([this] { events.push_back("moved"); }));
        // The end listener reads IsDragging during the dispatch itself. The flag must therefore
        // still hold its value while listeners run and be cleared only afterwards, which is why
        // the tests can see "ended dragging" and then a false IsDragging.
        context->Get<OnTouchEndSignal>()->AddListener(
            this,
            std::function<void()>([this] { events.push_back(touch->IsDragging() ? "ended dragging" : "ended tap"); }));
    }
    // The world goes first, while the context and its signals still exist, so whatever its objects
    // do on the way out still finds them.
    void TearDown() override {
        tw.reset();
        context.reset();
    }

    // Down, Move and Up each feed one event and then run a frame. Feeding two events before a
    // frame would put both into the same frame and change what is being tested.
    void Down(Vector2 p) {
        Platform::Input::FeedPointerDown(p);
        tw->Frames(1);
    }
    void Move(Vector2 p) {
        Platform::Input::FeedPointerMove(p);
        tw->Frames(1);
    }
    void Up(Vector2 p) {
        Platform::Input::FeedPointerUp(p);
        tw->Frames(1);
    }
    int Count(const std::string& event) const {
        return static_cast<int>(std::count(events.begin(), events.end(), event));
    }

    std::unique_ptr<TestWorld> tw;
    std::unique_ptr<Platform::Framework::Context> context;
    TouchManager* touch = nullptr;
    std::vector<std::string> events;
};

// One press, its movements and the lift. The offsets must not be empty, because the lift happens
// at the last of them; end is the event string expected exactly once.
struct FingerCase {
    const char* name;
    std::vector<float> offsets;  // x distances from the start, one movement per frame
    int moved;
    const char* end;
};

TEST_F(TouchTest, SmallMovementsAreTapsAndLargerOnesDrags) {
    // The expected counts follow from a threshold of 10 pixels measured from the start, with 10
    // itself still inside. For 10, 20, 30 the first step is ignored and the other two count,
    // giving 2. For 30, 5, 25 the step to 5 is near the start again and reports nothing, yet the
    // drag goes on, so the count is also 2 and the end is a drag.
    const FingerCase cases[] = {
        {"8 pixels and lift: a tap", {4.0f, 8.0f}, 0, "ended tap"},
        {"exactly the threshold is still a tap", {10.0f}, 0, "ended tap"},
        {"just past the threshold drags", {10.5f}, 1, "ended dragging"},
        {"30 pixels in three steps", {10.0f, 20.0f, 30.0f}, 2, "ended dragging"},
        {"back within the threshold stays a drag", {30.0f, 5.0f, 25.0f}, 2, "ended dragging"},
    };
    for (const FingerCase& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        const Vector2 start(400.0f, 900.0f);
        Down(start);
        for (float dx : c.offsets) Move(start + Vector2(dx, 0.0f));
        // Lifting at the last offset adds no further distance, so the moved count comes from the
        // listed offsets alone.
        Up(start + Vector2(c.offsets.back(), 0.0f));
        EXPECT_EQ(Count("began"), 1);
        EXPECT_EQ(Count("moved"), c.moved);
        EXPECT_EQ(Count(c.end), 1);
        // One began, one end and the moved events must be the whole record. This catches an extra
        // end of the other kind, which the separate counts would miss.
        EXPECT_EQ(events.size(), static_cast<size_t>(2 + c.moved));
        EXPECT_FALSE(touch->IsTouched());
        EXPECT_FALSE(touch->IsDragging());
    }
}

TEST_F(TouchTest, CountedMovementsKeepThePositionsAndTheDelta) {
    Down({100.0f, 200.0f});
    EXPECT_TRUE(touch->IsTouched());
    EXPECT_EQ(touch->StartTouchPosition, Vector3(100.0f, 200.0f, 0.0f));
    EXPECT_EQ(touch->ScreenTouchPosition, Vector3(100.0f, 200.0f, 0.0f));
    Move({105.0f, 200.0f});  // within the threshold: not counted
    EXPECT_EQ(touch->ScreenTouchPosition, Vector3(100.0f, 200.0f, 0.0f));
    // The ignored step to x 105 must not become the base of the next delta. From the stored (100,
    // 200) to (100, 230) the delta is (0, 30); measured from the ignored point it would be (-5,
    // 30).
    Move({100.0f, 230.0f});
    EXPECT_EQ(touch->ScreenTouchDelta, Vector3(0.0f, 30.0f, 0.0f)) << "from the last counted position";
    EXPECT_EQ(touch->ScreenTouchPosition, Vector3(100.0f, 230.0f, 0.0f));
    // Now the base is the counted point (100, 230), so the delta is (90 - 100, 250 - 230) = (-10,
    // 20), while the start position stays where the finger went down.
    Move({90.0f, 250.0f});
    EXPECT_EQ(touch->ScreenTouchDelta, Vector3(-10.0f, 20.0f, 0.0f));
    EXPECT_EQ(touch->StartTouchPosition, Vector3(100.0f, 200.0f, 0.0f));
    EXPECT_TRUE(touch->IsDragging());
    Up({90.0f, 250.0f});
    EXPECT_EQ(touch->ScreenTouchPosition, Vector3(90.0f, 250.0f, 0.0f)) << "listeners of the end still read it";
}

TEST_F(TouchTest, TheWorldPositionIsTheMainCamerasConversion) {
    Platform::GameObject* go = Platform::GameObject::Create("Main Camera");
    go->tag = "MainCamera";
    // The camera is moved and tilted so that its conversion depends on its whole transform. The
    // expected point uses a screen z of 0, the same depth the manager's screen positions carry.
    go->transform()->SetLocalPosition(Vector3(1.0f, 10.0f, -4.0f));
    go->transform()->SetLocalEulerAngles(Vector3(55.0f, 0.0f, 0.0f));
    auto* camera = go->AddComponent<Platform::Camera>();
    Down({300.0f, 700.0f});
    const Vector3 expected = camera->ScreenToWorldPoint(Vector3(300.0f, 700.0f, 0.0f));
    EXPECT_NEAR(glm::distance(touch->WorldTouchPosition, expected), 0.0f, 1e-5f);
}

TEST_F(TouchTest, ATouchThatStartsOnTheInterfaceIsNeverReported) {
    // A panel along the bottom of the screen.
    Platform::EventSystem::Install().AddRaycaster([](Vector2 p) { return p.y < 300.0f; });
    // The press at y 100 is under the panel's limit of 300, and the moves to 400 and 900 are not.
    // Only the place of the press decides, and it decides for the whole touch, including its end.
    Down({500.0f, 100.0f});
    Move({500.0f, 400.0f});  // dragged onto the map
    Move({500.0f, 900.0f});
    Up({500.0f, 900.0f});
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(touch->IsTouched());

    Down({500.0f, 900.0f});  // the map itself still answers
    Up({500.0f, 900.0f});
    EXPECT_EQ(events, (std::vector<std::string>{"began", "ended tap"}));
}

TEST_F(TouchTest, WithoutAnEventSystemNothingIsOverTheInterface) {
    // This has to be asked before Install, since a system, once installed, stays the current one.
    // The query must cope with there being none and answer false.
    EXPECT_EQ(Platform::EventSystem::current(), nullptr);
    EXPECT_FALSE(Platform::EventSystem::IsPointerOverUI({10.0f, 10.0f}));
    Platform::EventSystem& system = Platform::EventSystem::Install();
    EXPECT_EQ(&Platform::EventSystem::Install(), &system) << "one per world";
    EXPECT_FALSE(Platform::EventSystem::IsPointerOverUI({10.0f, 10.0f})) << "no raycaster, nothing hit";
    // The handle returned here is what takes the raycaster off again; after that the same point is
    // no longer over the interface.
    const int handle = system.AddRaycaster([](Vector2) { return true; });
    EXPECT_TRUE(Platform::EventSystem::IsPointerOverUI({10.0f, 10.0f}));
    system.RemoveRaycaster(handle);
    EXPECT_FALSE(Platform::EventSystem::IsPointerOverUI({10.0f, 10.0f}));
}

TEST_F(TouchTest, BlockingWhileAFingerIsDownEndsTheTouchAtOnce) {
    BlockInputSignal* block = context->Get<BlockInputSignal>();
    Down({400.0f, 900.0f});
    Move({440.0f, 900.0f});
    // The finger is 40 pixels from its start, so the touch is a drag when it is cut off. No frame
    // runs between this dispatch and the check, so the end must be sent from within the dispatch.
    block->Dispatch(true);
    EXPECT_EQ(events, (std::vector<std::string>{"began", "moved", "ended dragging"}))
        << "reported at the moment of blocking";
    EXPECT_FALSE(touch->IsTouched());
    EXPECT_FALSE(touch->IsDragging());
    // The first two events finish the touch that was cut off and the next two are a complete new
    // tap. All four must be swallowed, leaving the count at 3.
    Move({480.0f, 900.0f});
    Up({480.0f, 900.0f});
    Down({400.0f, 900.0f});
    Up({400.0f, 900.0f});
    EXPECT_EQ(events.size(), 3u) << "nothing gets through while blocked";

    block->Dispatch(false);
    EXPECT_EQ(events.size(), 3u) << "unblocking with no touch reports nothing";
    Down({400.0f, 900.0f});
    block->Dispatch(false);  // unblocking also ends a touch in progress
    EXPECT_EQ(events.back(), "ended tap");
    // The pointer is still down as far as the input is concerned, and 60 pixels would be a drag.
    // The manager must wait for a new press rather than pick up the rest of this one.
    Move({460.0f, 900.0f});
    Up({460.0f, 900.0f});
    EXPECT_EQ(events, (std::vector<std::string>{"began", "moved", "ended dragging", "began", "ended tap"}))
        << "the rest of a touch ended by unblocking is not reported";
}

TEST_F(TouchTest, ASecondFingerIsNeverSeen) {
    EXPECT_FALSE(Platform::Input::multiTouchEnabled()) << "the manager switches multi-touch off";
    Down({400.0f, 900.0f});
    // Fed without a lift in between. The touch count stays at 1 and the start position stays that
    // of the first press, so the later lift still ends the first touch as a tap.
    Platform::Input::FeedPointerDown({800.0f, 300.0f});  // another press while the first is down
    tw->Frames(1);
    EXPECT_EQ(Platform::Input::touchCount(), 1);
    EXPECT_EQ(touch->StartTouchPosition, Vector3(400.0f, 900.0f, 0.0f));
    Up({400.0f, 900.0f});
    EXPECT_EQ(events, (std::vector<std::string>{"began", "ended tap"}));
}

TEST_F(TouchTest, FramesWithoutAFingerDoNothing) {
    tw->Frames(5);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(touch->IsTouched());
}

}  // namespace
