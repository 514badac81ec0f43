/*
 * Checks how rectangles are placed from their anchors, pivot, position and size, and how the
 * 1080×1920 canvas maps onto the window. Most tests set a RectTransform's fields and read
 * WorldRect straight away, with no rebuild in between. The later ones change the screen size and
 * check the letterbox scale and offset, hit testing in screen pixels, and the safe area.
 * Coordinates start at the bottom left throughout.
 */
#include <gtest/gtest.h>

#include "Platform/UI/Canvas.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Screen.h"
#include "UiRig.h"

using namespace Platform;

namespace {

void ExpectRect(const Rect& r, float x, float y, float w, float h) {
    // The tolerance absorbs float error from chained anchors and scales.
    EXPECT_NEAR(r.x, x, 1e-3f);
    EXPECT_NEAR(r.y, y, 1e-3f);
    EXPECT_NEAR(r.width, w, 1e-3f);
    EXPECT_NEAR(r.height, h, 1e-3f);
}

class RectTransformTest : public UiRig {};

struct RectCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect expected;  // in a 400×200 parent whose bottom-left is at (100, 300)
};

TEST_F(RectTransformTest, LaysOutByAnchorsPivotPositionAndSize) {
    // Size is the anchor span times the parent's size, plus sizeDelta. The pivot point lies at the
    // pivot's share of the anchor span, plus anchoredPosition, and the rectangle extends around it
    // by the pivot's share of its size. For the top-right case: the anchor is (500, 500), the
    // pivot lands on (490, 480), and taking off 60×40 gives (430, 440).
    const RectCase cases[] = {
        {"centred point", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {250, 375, 100, 50}},
        {"point, pivot bottom-left", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {100, 50}, {300, 400, 100, 50}},
        {"top-right corner, pivot top-right", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {60, 40}, {430, 440, 60, 40}},
        {"moved point", {0, 0}, {0, 0}, {0.5f, 0.5f}, {50, 30}, {20, 20}, {140, 320, 20, 20}},
        {"stretched", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {100, 300, 400, 200}},
        {"stretched with inset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -20}, {120, 310, 360, 180}},
        {"stretched across, bottom strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {0, 30}, {100, 310, 400, 30}},
        {"stretched up, pivot shifts", {0.25f, 0}, {0.25f, 1}, {0, 0.5f}, {5, 0}, {80, 0}, {205, 300, 80, 200}},
    };
    GameObject* canvas = MakeCanvas("Canvas");
    // A size of 400×200 centred on (300, 400) spans x 100 to 500 and y 300 to 500.
    RectTransform* parent = MakeRect(canvas, "Parent", {400, 200}, {300, 400});
    for (const RectCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto* rt = GameObject::Create(c.name, parent->transform())->AddComponent<RectTransform>();
        rt->anchorMin = c.anchorMin;
        rt->anchorMax = c.anchorMax;
        rt->pivot = c.pivot;
        rt->anchoredPosition = c.anchoredPosition;
        rt->sizeDelta = c.sizeDelta;
        ExpectRect(rt->WorldRect(), c.expected.x, c.expected.y, c.expected.width, c.expected.height);
        // Checked for rectangles whose pivot is off-centre too, so returning the pivot point would
        // not pass.
        EXPECT_NEAR(rt->CanvasCenter().x, c.expected.center().x, 1e-3f);
    }
}

TEST_F(RectTransformTest, WithoutAParentRectItLaysOutAgainstTheWholeCanvas) {
    auto* rt = GameObject::Create("Loose")->AddComponent<RectTransform>();
    rt->SetAnchors({1, 1}, {1, 1});
    rt->pivot = {1, 1};
    rt->sizeDelta = {200, 100};
    // The top-right corner of the canvas is (1080, 1920); a pivot at that corner puts the bottom
    // left at (880, 1820).
    ExpectRect(rt->WorldRect(), 880, 1820, 200, 100);
}

TEST_F(RectTransformTest, ACanvasRootIsTheWholeCanvasWhateverItsOwnSettings) {
    GameObject* root = GameObject::Create("Root");
    root->AddComponent<Canvas>();
    auto* rt = root->AddComponent<RectTransform>();  // not stretched: 100×100 by default
    ExpectRect(rt->WorldRect(), 0, 0, 1080, 1920);
    // A stretched child shows that the root also passes the full canvas size down, not its own
    // 100×100.
    auto* child = GameObject::Create("Child", root->transform())->AddComponent<RectTransform>();
    child->Stretch();
    ExpectRect(child->WorldRect(), 0, 0, 1080, 1920);
}

TEST_F(RectTransformTest, OffsetsFollowAnchorsAndMoveTheCorners) {
    GameObject* canvas = MakeCanvas("Canvas");
    auto* rt = GameObject::Create("Panel", canvas->transform())->AddComponent<RectTransform>();
    rt->SetAnchors({0, 0}, {1, 1});
    // An uneven pivot makes the offsets hard to get by luck. They work out to a sizeDelta of (-60,
    // -80) and an anchoredPosition of (5, -10), as x is 20 - 60 × 0.25 and y is 30 - 80 × 0.5.
    rt->pivot = {0.25f, 0.5f};
    rt->SetOffsetMin({20, 30});
    // Setting the upper corner must not disturb the lower one, which the checks below read back.
    rt->SetOffsetMax({-40, -50});
    EXPECT_NEAR(rt->offsetMin().x, 20, 1e-4f);
    EXPECT_NEAR(rt->offsetMin().y, 30, 1e-4f);
    EXPECT_NEAR(rt->offsetMax().x, -40, 1e-4f);
    EXPECT_NEAR(rt->offsetMax().y, -50, 1e-4f);
    ExpectRect(rt->WorldRect(), 20, 30, 1080 - 60, 1920 - 80);
    // Stretching has to clear the offsets set above for the rectangle to fill the canvas again.
    rt->Stretch();
    ExpectRect(rt->WorldRect(), 0, 0, 1080, 1920);
}

TEST_F(RectTransformTest, ScaleActsAboutThePivotAndAccumulatesDownTheHierarchy) {
    GameObject* canvas = MakeCanvas("Canvas");
    RectTransform* card = MakeRect(canvas, "Card", {400, 200}, {540, 960});
    card->pivot = {0, 0};  // the card's bottom-left stays put while it scales
    // The card's old bottom-left corner, 540 - 200 and 960 - 100. Moving the pivot alone would
    // have shifted the card.
    card->anchoredPosition = {340, 860};
    card->transform()->SetLocalScale(Vector3(0.5f, 0.5f, 1.0f));
    ExpectRect(card->WorldRect(), 340, 860, 200, 100);

    auto* inner = GameObject::Create("Inner", card->transform())->AddComponent<RectTransform>();
    inner->SetAnchors({1, 1}, {1, 1});
    inner->pivot = {0.5f, 0.5f};
    inner->sizeDelta = {100, 100};
    inner->anchoredPosition = {-50, -50};
    inner->transform()->SetLocalScale(Vector3(2.0f, 2.0f, 1.0f));
    // The inner pivot is at (350, 150) of the card, i.e. (515, 935); scale 0.5 × 2 = 1.
    ExpectRect(inner->WorldRect(), 465, 885, 100, 100);
    // The parent's 0.5 times its own 2.0.
    EXPECT_NEAR(inner->CumulativeScale().x, 1.0f, 1e-5f);
}

TEST_F(RectTransformTest, TheTransformsLocalPositionAddsToTheAnchoredPosition) {
    GameObject* canvas = MakeCanvas("Canvas");
    RectTransform* rt = MakeRect(canvas, "Moved", {100, 100}, {200, 200});
    // The centre moves from (200, 200) to (210, 198), so the bottom left is (160, 148).
    rt->transform()->SetLocalPosition(Vector3(10, -2, 0));
    ExpectRect(rt->WorldRect(), 160, 148, 100, 100);
}

// A window size with the canvas scale and the bar size in pixels expected for it.
struct LetterboxCase {
    int width, height;
    float scale;
    Vector2 offset;
};

TEST_F(RectTransformTest, TheCanvasIsLetterboxedIntoOtherWindowSizes) {
    // The scale is the smaller of width / 1080 and height / 1920, so the whole canvas fits. In a
    // 1080×1080 window it is 0.5625; the canvas is then 607.5 px wide and the remaining 472.5 px
    // are split into two bars of 236.25.
    const LetterboxCase cases[] = {
        {1080, 1920, 1.0f, {0, 0}},
        {540, 960, 0.5f, {0, 0}},
        {1080, 1080, 0.5625f, {236.25f, 0}},  // bars left and right
        {720, 1920, 0.6666667f, {0, 320}},    // bars top and bottom
    };
    for (const LetterboxCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        Input::SetScreenSize(c.width, c.height);
        EXPECT_NEAR(Canvas::ScaleFactor(), c.scale, 1e-5f);
        EXPECT_NEAR(Canvas::LetterboxOffset().x, c.offset.x, 1e-3f);
        EXPECT_NEAR(Canvas::LetterboxOffset().y, c.offset.y, 1e-3f);
        const Vector2 topRight = Canvas::CanvasToScreen({1080, 1920});
        EXPECT_NEAR(topRight.x, c.offset.x + 1080 * c.scale, 1e-2f);
        EXPECT_NEAR(topRight.y, c.offset.y + 1920 * c.scale, 1e-2f);
        // Going to the screen and back must return the same point whatever the bars.
        const Vector2 back = Canvas::ScreenToCanvas(Canvas::CanvasToScreen({123, 456}));
        EXPECT_NEAR(back.x, 123, 1e-3f);
        EXPECT_NEAR(back.y, 456, 1e-3f);
    }
}

TEST_F(RectTransformTest, HitTestsUseScreenPixelsOfALetterboxedWindow) {
    Input::SetScreenSize(1080, 1080);  // scale 0.5625, bars of 236.25 px left and right
    GameObject* canvas = MakeCanvas("Canvas");
    // Covers canvas units 0 to 100 on both axes, or 56.25 px at this scale.
    MakeImage(canvas, "Corner", {100, 100}, {50, 50});
    // Past the bar, 28 px is about 49.8 units, near the middle of the image; the 60 px used below
    // is about 106.7 units, beyond its edge.
    EXPECT_EQ(EventSystem::RaycastTop({236.25f + 28.0f, 28.0f}), canvas->transform()->Find("Corner")->gameObject());
    EXPECT_EQ(EventSystem::RaycastTop({200.0f, 28.0f}), nullptr);           // in the bar
    EXPECT_EQ(EventSystem::RaycastTop({236.25f + 60.0f, 28.0f}), nullptr);  // past 100 units
}

TEST_F(RectTransformTest, TheSafeAreaDefaultsToTheScreenAndEndsWithItsWorld) {
    EXPECT_EQ(Screen::SafeArea(), Rect(0, 0, 1080, 1920));
    // Leaves out 60 px at the start of the height and 80 px at its end.
    Screen::SetSafeArea({0, 60, 1080, 1780});
    EXPECT_EQ(Screen::SafeArea(), Rect(0, 60, 1080, 1780));
    {
        TestWorld other;  // a world of its own has its own
        EXPECT_EQ(Screen::SafeArea(), Rect(0, 0, 1080, 1920));
    }
    Screen::ResetSafeArea();
    EXPECT_EQ(Screen::SafeArea(), Rect(0, 0, 1080, 1920));
}

}  // namespace
