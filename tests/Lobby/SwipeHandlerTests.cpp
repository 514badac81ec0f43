/*
 * Feeds pointer presses, moves and releases through the engine's input to a full-canvas image and
 * checks which swipe event fires. The rig's listeners append L or R to one string, which a test
 * clears before a drag and compares after it, so a swipe reported twice would show as well.
 */
#include <gtest/gtest.h>

#include <string>

#include "Components/SwipeHandlerOnImage.h"
#include "Platform/EventSystem.h"
#include "Platform/GameObject.h"
#include "Platform/Input.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "TestWorld.h"

using Hexhold::SwipeHandlerOnImage;
using Platform::Vector2;

namespace {

// A full-screen image taking swipes, and the fingers moving over it.
class SwipeRig : public ::testing::Test {
protected:
    SwipeRig() {
        Platform::GameObject* root = Platform::GameObject::Create("Canvas");
        root->AddComponent<Platform::Canvas>();
        root->AddComponent<Platform::RectTransform>()->Stretch();
        Platform::GameObject* area = Platform::GameObject::Create("SwipeArea", root->transform());
        area->AddComponent<Platform::RectTransform>()->Stretch();
        area->AddComponent<Platform::Image>();
        swipe = area->AddComponent<SwipeHandlerOnImage>();
        swipe->OnSwipeLeft.push_back({this, [this] { seen += "L"; }});
        swipe->OnSwipeRight.push_back({this, [this] { seen += "R"; }});
        // A frame passes before the first press, so that input meets a scene that has already run
        // once.
        t.Frames(1);
    }

    // Down, `steps` moves of a frame each, up.
    void Drag(Vector2 delta, int steps) {
        const Vector2 from{540.0f, 960.0f};
        Platform::Input::FeedPointerDown(from);
        t.Frames(1);
        // Move i lands at i/steps of the way: with 20 steps a 60 px drag advances 3 px a frame.
        // With zero steps the loop is skipped and the pointer goes straight from down to up.
        for (int i = 1; i <= steps; ++i) {
            Platform::Input::FeedPointerMove(from + delta * (static_cast<float>(i) / static_cast<float>(steps)));
            t.Frames(1);
        }
        Platform::Input::FeedPointerUp(from + delta);
        t.Frames(1);
    }

    TestWorld t;
    SwipeHandlerOnImage* swipe = nullptr;
    std::string seen;
};

TEST_F(SwipeRig, OnlyAMostlySidewaysDragPastTheMinimumIsASwipe) {
    struct Case {
        Vector2 delta;
        const char* expected;
    };
    // The last case is barely sideways, 300 against 299, so the direction test compares the two
    // lengths and asks for no wider margin.
    const Case cases[] = {
        {{60.0f, 200.0f}, ""},                           // mostly vertical
        {{60.0f, 10.0f}, "R"},                           // sideways, past 50 px
        {{-60.0f, -10.0f}, "L"},  {{-45.0f, 5.0f}, ""},  // sideways, too short
        {{50.0f, 0.0f}, ""},                             // exactly the minimum is not past it
        {{-300.0f, 299.0f}, "L"},
    };
    for (const Case& c : cases)
        for (int steps : {1, 20}) {  // in one move, and slowly: the drag's dead zone does not count against it
            seen.clear();
            Drag(c.delta, steps);
            EXPECT_EQ(seen, c.expected) << c.delta.x << "," << c.delta.y << " in " << steps;
            EXPECT_FALSE(swipe->IsDragging());
        }
}

TEST_F(SwipeRig, ATapIsNoDragAndAnEndWithoutABeginIsIgnored) {
    Drag({0.0f, 0.0f}, 0);
    EXPECT_EQ(seen, "");
    Platform::PointerEventData data;
    data.position = {900.0f, 960.0f};
    // Called directly, since real input would send a begin first. The position lies 360 px to the
    // right of the earlier press, so a stale start point would show up as an R.
    swipe->OnEndDrag(data);
    EXPECT_EQ(seen, "");
}

}  // namespace
