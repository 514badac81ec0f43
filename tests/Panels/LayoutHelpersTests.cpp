/*
 * Lays out objects in a simulated 1080×1920 world and compares the resulting rectangles with
 * hand-computed ones, for the safe-area helper, a grid that aligns its last line separately, and
 * the progress bar. The notch tests set a global safe area, run a frame, then read back anchors or
 * margins. The grid tests use the platform's own grid as the reference and expect a difference
 * only on an unfilled last line. Each test makes its TestWorld first, because objects are then
 * created without naming a world.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Platform/Application.h"
#include "Platform/GameObject.h"
#include "Platform/UI/LayoutGroup.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Screen.h"
#include "Platform/UI/Slider.h"
#include "Platform/UI/Text.h"
#include "TestWorld.h"
#include "Views/Panels/NewGridLayoutGroup.h"
#include "Views/Panels/ProgressBar.h"
#include "Views/Panels/SafeAreaHelper.h"

using namespace Hexhold;
using Platform::GameObject;
using Platform::Rect;
using Platform::RectTransform;
using Platform::Vector2;

namespace {

// A notched phone on the 1080×1920 screen: 30 px side bands, a 60 px bar below, a 120 px notch above.
constexpr Rect Notched{30, 60, 1020, 1740};

// The safe area is set through static calls and would outlast the test body; resetting it in the
// destructor keeps the notch out of the next case, even when an assertion returns early.
struct SafeAreaScreen {
    explicit SafeAreaScreen(Rect area) { Platform::Screen::SetSafeArea(area); }
    ~SafeAreaScreen() { Platform::Screen::ResetSafeArea(); }
};

// Builds a stretched rectangle with the helper on it and hands the rectangle back through `rect`.
// The flags are set right after the component is added, so they are in place before the caller
// runs its first frame.
SafeAreaHelper* FullScreenHelper(bool useAnchors, bool constraintX, bool constraintY, RectTransform*& rect) {
    GameObject* go = GameObject::Create("SafeArea");
    rect = go->AddComponent<RectTransform>();
    rect->Stretch();
    auto* helper = go->AddComponent<SafeAreaHelper>();
    helper->useAnchors = useAnchors;
    helper->constraintX = constraintX;
    helper->constraintY = constraintY;
    return helper;
}

void ExpectVec(Vector2 actual, Vector2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4) << what;
}

}  // namespace

TEST(SafeAreaHelper, AnchorsFollowTheSafeAreaExceptOnConstrainedAxes) {
    struct Case {
        bool constraintX, constraintY;
        Vector2 anchorMin, anchorMax;
        Rect applied;
    };
    // Rect holds x, y, width and height, so Notched spans 30 to 30 + 1020 = 1050 across and 60 to
    // 60 + 1740 = 1800 up; the anchors are those edges divided by 1080 and 1920. A constrained
    // axis keeps 0 to 1 and reports the whole screen's extent.
    const Case cases[] = {
        {true, true, {0, 0}, {1, 1}, {0, 0, 1080, 1920}},  // both constraints: always the full screen
        {false, false, {30.0f / 1080, 60.0f / 1920}, {1050.0f / 1080, 1800.0f / 1920}, Notched},
        {false, true, {30.0f / 1080, 0}, {1050.0f / 1080, 1}, {30, 0, 1020, 1920}},
        {true, false, {0, 60.0f / 1920}, {1, 1800.0f / 1920}, {0, 60, 1080, 1740}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "constraints x " << c.constraintX << " y " << c.constraintY);
        TestWorld tw;
        SafeAreaScreen screen(Notched);
        RectTransform* rect = nullptr;
        SafeAreaHelper* helper = FullScreenHelper(true, c.constraintX, c.constraintY, rect);
        tw.Frames(1);
        ExpectVec(rect->anchorMin, c.anchorMin, "anchorMin");
        ExpectVec(rect->anchorMax, c.anchorMax, "anchorMax");
        EXPECT_EQ(helper->LastSafeArea(), c.applied);
    }
}

TEST(SafeAreaHelper, WithoutAnchorsMarginsGrowToTheUnsafeBandsAndWiderOnesStay) {
    TestWorld tw;
    SafeAreaScreen screen(Notched);
    RectTransform* rect = nullptr;
    FullScreenHelper(false, false, false, rect);
    tw.Frames(1);
    ExpectVec(rect->anchorMin, {0, 0}, "anchors untouched");
    ExpectVec(rect->anchorMax, {1, 1}, "anchors untouched");
    ExpectVec(rect->offsetMin(), {30, 60}, "offsetMin");
    // offsetMax is measured from the screen's top right corner, so an inset is negative: 1050 -
    // 1080 = -30 and 1800 - 1920 = -120.
    ExpectVec(rect->offsetMax(), {-30, -120}, "offsetMax");

    RectTransform* margined = nullptr;
    SafeAreaHelper* helper = FullScreenHelper(false, false, false, margined);
    margined->SetOffsetMin({0, 200});
    margined->SetOffsetMax({-80, 0});
    const float w = 1080 - 80, h = 1920 - 200;  // the rectangle's own size when applied
    tw.Frames(1);
    // The bands are scaled by the rectangle's own size, 1000×1720 here: the left needs 30 / 1080 ×
    // 1000 ≈ 27.8 and replaces 0, while the bottom needs only 60 / 1920 × 1720 = 53.75 and leaves
    // 200. Likewise the right needs 27.8 against 80, and the top grows from 0 to 107.5.
    ExpectVec(margined->offsetMin(), {30.0f / 1080 * w, 200}, "the wider bottom margin stays");
    ExpectVec(margined->offsetMax(), {-80, -(1 - 1800.0f / 1920) * h}, "the wider right margin stays");

    // The same safe area is not applied twice.
    margined->SetOffsetMin({0, 0});
    // A second application would push the zeroed margins out again, so finding them still at zero
    // shows that the repeated area was skipped.
    helper->Refresh();
    ExpectVec(margined->offsetMin(), {0, 0}, "unchanged area, nothing applied");
}

TEST(SafeAreaHelper, NothingHappensWithoutARectangle) {
    TestWorld tw;
    auto* helper = GameObject::Create("Plain")->AddComponent<SafeAreaHelper>();
    tw.Frames(1);
    helper->ApplySafeArea(Notched);
    EXPECT_EQ(helper->LastSafeArea(), Rect{}) << "nothing was applied";
}

namespace {

struct GridCase {
    const char* name;
    int children;
    Platform::GridLayoutGroup::Axis axis;
    Platform::GridLayoutGroup::Constraint constraint;
    // The centres (from the group's centre, y up) of the last line's children; the other children
    // sit exactly where the standard grid puts them.
    std::vector<Vector2> lastLine;
};

std::ostream& operator<<(std::ostream& os, const GridCase& c) { return os << c.name; }

// Children's centres relative to the group's centre, after laying out a 500×500 group of 100×100
// cells 10 apart, centred, with three cells per line.
template <class Group>
std::vector<Vector2> LayOut(const GridCase& c) {
    GameObject* go = GameObject::Create("Grid");
    auto* rect = go->AddComponent<RectTransform>();
    rect->sizeDelta = {500, 500};
    auto* grid = go->AddComponent<Group>();
    grid->cellSize = {100, 100};
    grid->spacing = {10, 10};
    grid->childAlignment = Platform::TextAnchor::MiddleCenter;
    grid->startAxis = c.axis;
    grid->constraint = c.constraint;
    grid->constraintCount = 3;
    std::vector<RectTransform*> children;
    for (int i = 0; i < c.children; ++i)
        children.push_back(GameObject::Create("Cell", go->transform())->AddComponent<RectTransform>());
    Platform::LayoutGroup::ForceRebuild(go);
    std::vector<Vector2> centres;
    for (RectTransform* child : children) {
        // Subtracting the group's centre makes the results independent of where the group sits, so
        // two grids can be compared index by index.
        centres.push_back(child->CanvasCenter() - rect->CanvasCenter());
        EXPECT_EQ(child->sizeDelta, Vector2(100, 100)) << "every child gets the cell size";
    }
    Platform::Destroy(go);
    return centres;
}

class NewGridCase : public ::testing::TestWithParam<GridCase> {};

}  // namespace

TEST_P(NewGridCase, OnlyAnUnfilledLastLineIsAlignedOnItsOwn) {
    const GridCase& c = GetParam();
    TestWorld tw;
    const std::vector<Vector2> standard = LayOut<Platform::GridLayoutGroup>(c);
    const std::vector<Vector2> ours = LayOut<NewGridLayoutGroup>(c);
    ASSERT_EQ(ours.size(), standard.size());
    // Centres are stored in creation order, so the last line is the tail of the list: seven
    // children with one expected centre leave the first six to match the standard grid.
    const size_t full = ours.size() - c.lastLine.size();
    for (size_t i = 0; i < full; ++i) ExpectVec(ours[i], standard[i], "a child of a full line");
    for (size_t i = 0; i < c.lastLine.size(); ++i) ExpectVec(ours[full + i], c.lastLine[i], "a child of the last line");
}

using Axis = Platform::GridLayoutGroup::Axis;
using Constraint = Platform::GridLayoutGroup::Constraint;
// A line of n cells is 110n - 10 long. Three rows have their centres at 110, 0 and -110, so a lone
// seventh child lands at (0, -110) and a pair sits at x = -55 and 55. With the flexible constraint
// the count of 3 plays no part: four cells take 430 of the 500 and five would need 540, so the
// fifth child starts a second row at y = -55.
INSTANTIATE_TEST_SUITE_P(
    Grids, NewGridCase,
    ::testing::Values(
        // Two full rows and the third row's one child centred on its own.
        GridCase{"SevenInThreeColumns", 7, Axis::Horizontal, Constraint::FixedColumnCount, {{0, -110}}},
        GridCase{"EightInThreeColumns", 8, Axis::Horizontal, Constraint::FixedColumnCount, {{-55, -110}, {55, -110}}},
        GridCase{"SixInThreeColumnsIsTheStandardGrid",
                 6,
                 Axis::Horizontal,
                 Constraint::FixedColumnCount,
                 {{-110, -55}, {0, -55}, {110, -55}}},
        GridCase{"SevenInThreeRowsDownward", 7, Axis::Vertical, Constraint::FixedRowCount, {{110, 0}}},
        GridCase{"FlexibleFitsFourAcross", 5, Axis::Horizontal, Constraint::Flexible, {{0, -55}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ProgressBar, ShowsTheGameNameAndFillsBetweenItsLimits) {
    TestWorld tw;
    GameObject* go = GameObject::Create("ProgressBar");
    go->AddComponent<RectTransform>();
    auto* slider = go->AddComponent<Platform::Slider>();
    auto* bar = go->AddComponent<ProgressBar>();
    bar->slider = slider;
    for (const char* name : {"Logo", "LogoShadow"}) {
        GameObject* logo = GameObject::Create(name, go->transform());
        logo->AddComponent<RectTransform>();
        bar->logoTexts.push_back(logo->AddComponent<Platform::Text>());
    }
    tw.Frames(1);
    for (Platform::Text* text : bar->logoTexts) EXPECT_EQ(text->text, Platform::Application::ProductName());
    EXPECT_EQ(std::string(Platform::Application::ProductName()), "Hexhold");

    bar->SetFillLimits(0.2f, 0.8f);
    EXPECT_FLOAT_EQ(bar->minFill, 0.2f);
    EXPECT_FLOAT_EQ(bar->maxFill, 0.8f);
    struct Case {
        float progress, fill;
    };
    // Progress at or past either end stops at the limit: -1 and 0 both give 0.2, 1 and 3 both give
    // 0.8, and 0.5 lies midway between them.
    for (const Case c : {Case{-1.0f, 0.2f}, Case{0.0f, 0.2f}, Case{0.5f, 0.5f}, Case{1.0f, 0.8f}, Case{3.0f, 0.8f}}) {
        bar->UpdateProgress(c.progress);
        EXPECT_FLOAT_EQ(slider->value(), c.fill) << "progress " << c.progress;
    }
}
