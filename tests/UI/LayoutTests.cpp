/*
 * Exercises the grid, row and column layout groups, and the slider, on real rectangles in a test
 * canvas. The fixture builds a group at a fixed place with numbered children; a test then sets the
 * group's fields, forces a rebuild and reads where the children landed. Grid results are turned
 * back into column and row numbers, so most grid expectations are independent of pixels. A rebuild
 * has to follow each change of settings before positions are read directly.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Platform/UI/LayoutGroup.h"
#include "Platform/UI/Slider.h"
#include "UiRig.h"

using namespace Platform;

namespace {

class LayoutTest : public UiRig {
protected:
    // A 600×400 group whose bottom-left corner is at (100, 200), with `count` 100×50 children.
    template <class Group>
    Group* MakeGroup(int count, Vector2 childSize = {100, 50}) {
        // Each call makes a canvas of its own and appends to `children`, so a test that builds a
        // second group must clear the list first. The group is centred on (400, 400), which puts
        // its left edge at x 100 and its top at y 600.
        GameObject* canvas = MakeCanvas("Canvas");
        RectTransform* rt = MakeRect(canvas, "Group", {600, 400}, {400, 400});
        auto* group = rt->gameObject()->AddComponent<Group>();
        for (int i = 0; i < count; ++i) {
            auto* child =
                GameObject::Create("Child" + std::to_string(i), rt->transform())->AddComponent<RectTransform>();
            child->sizeDelta = childSize;
            children.push_back(child);
        }
        return group;
    }
    // Column and row of each child's cell (from the group's top-left), for 100×100 cells 10 apart.
    std::vector<Vector2Int> Cells() const {
        std::vector<Vector2Int> cells;
        for (const RectTransform* c : children) {
            const Rect r = c->WorldRect();
            // Undoes the placement: a cell is 100 wide plus a gap of 10, hence steps of 110. A
            // child at x 210 with its top at y 490 gives column 1, row 1 when origin is zero.
            // Rounding absorbs float error. Rows are measured down from the top because y grows
            // upwards.
            cells.push_back({int(std::lround((r.x - 100.0f - origin.x) / 110.0f)),
                             int(std::lround((600.0f - r.yMax() - origin.y) / 110.0f))});
        }
        return cells;
    }

    std::vector<RectTransform*> children;
    // Set this to the expected offset before calling Cells() when alignment moves the block away
    // from the corner.
    Vector2 origin{0.0f};  // the block's start from the group's top-left
};

// One start corner and fill direction, with the cell expected for each child in creation order.
struct GridCase {
    const char* name;
    GridLayoutGroup::Corner corner;
    GridLayoutGroup::Axis axis;
    std::vector<Vector2Int> cells;
};

TEST_F(LayoutTest, AGridOfFixedColumnCountFillsFromItsStartCorner) {
    using C = GridLayoutGroup::Corner;
    using A = GridLayoutGroup::Axis;
    // Five children in three columns need two rows. The start corner mirrors the order: from the
    // upper right, child 0 takes column 2 and child 3 begins the second row at column 2 again.
    // Filling downwards puts children 0 and 1 in column 0, and child 4 alone in column 2.
    const GridCase cases[] = {
        {"upper left, across", C::UpperLeft, A::Horizontal, {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}}},
        {"upper right, across", C::UpperRight, A::Horizontal, {{2, 0}, {1, 0}, {0, 0}, {2, 1}, {1, 1}}},
        {"lower left, across", C::LowerLeft, A::Horizontal, {{0, 1}, {1, 1}, {2, 1}, {0, 0}, {1, 0}}},
        {"lower right, across", C::LowerRight, A::Horizontal, {{2, 1}, {1, 1}, {0, 1}, {2, 0}, {1, 0}}},
        {"upper left, down", C::UpperLeft, A::Vertical, {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}}},
    };
    auto* grid = MakeGroup<GridLayoutGroup>(5);
    grid->cellSize = {100, 100};
    grid->spacing = {10, 10};
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 3;
    // The same grid is laid out again for each case, so a layout must not depend on where the
    // previous one left the children.
    for (const GridCase& c : cases) {
        SCOPED_TRACE(c.name);
        grid->startCorner = c.corner;
        grid->startAxis = c.axis;
        LayoutGroup::ForceRebuild(grid->gameObject());
        EXPECT_EQ(Cells(), c.cells);
        // The children were made 100×50, so this shows that the grid imposes its cell size on
        // them.
        EXPECT_EQ(children[0]->WorldRect().size(), Vector2(100, 100));
    }
}

TEST_F(LayoutTest, AGridBlockIsPlacedByPaddingAndChildAlignment) {
    auto* grid = MakeGroup<GridLayoutGroup>(5);
    grid->cellSize = {100, 100};
    grid->spacing = {10, 10};
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 3;
    grid->childAlignment = TextAnchor::MiddleCenter;
    LayoutGroup::ForceRebuild(grid->gameObject());
    // The block is 3 × 100 + 2 × 10 = 320 wide and 2 × 100 + 10 = 210 high, so centring it leaves
    // 140 at the left and 95 at the top.
    origin = {(600 - 320) * 0.5f, (400 - 210) * 0.5f};
    EXPECT_EQ(Cells(), (std::vector<Vector2Int>{{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}}));

    grid->childAlignment = TextAnchor::UpperLeft;
    // The first value pushes the block in from the left edge (100 + 20) and the third pushes it
    // down from the top (600 - 30).
    grid->padding = {20, 0, 30, 0};
    LayoutGroup::ForceRebuild(grid->gameObject());
    EXPECT_FLOAT_EQ(children[0]->WorldRect().x, 120.0f);
    EXPECT_FLOAT_EQ(children[0]->WorldRect().yMax(), 570.0f);
}

TEST_F(LayoutTest, AFlexibleGridFitsAsManyColumnsAsTheWidthHolds) {
    auto* grid = MakeGroup<GridLayoutGroup>(7);
    grid->cellSize = {100, 100};
    grid->spacing = {10, 10};
    LayoutGroup::ForceRebuild(grid->gameObject());  // (600 + 10) / 110 → 5 a line
    // Five columns take 540 of the 600 units and a sixth would need 650, so children 5 and 6 start
    // a second row.
    EXPECT_EQ(Cells(), (std::vector<Vector2Int>{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {0, 1}, {1, 1}}));
}

// What a game grid does with the exposed steps: the short last line centred on its own.
class CentredLastLineGrid final : public GridLayoutGroup {
public:
    // Runs the grid's own steps in order: count the cells, find the start of the block, place each
    // child. Only the start given to the last line differs. The sums treat a line as a row, so
    // this suits horizontal filling.
    void SetLayout() override {
        const std::vector<RectTransform*> items = LayoutChildren();
        int cellsX = 1, cellsY = 1;
        ComputeCells(cellsX, cellsY);
        const int perLine = CellsPerLine(cellsX, cellsY);
        // Integer division finds the first index of the last line: for 5 items, 4 / 3 * 3 = 3.
        // Subtracting one first keeps a full last line whole: 6 items also give 3, where 6 / 3 * 3
        // would point past the end.
        const int lastLineStart = (static_cast<int>(items.size()) - 1) / perLine * perLine;
        const Vector2 start = StartOffset(cellsX, cellsY);
        // The x comes from a block only as wide as the items left over, but the y from the whole
        // block; otherwise the last line would leave its row.
        const Vector2 lastStart(StartOffset(static_cast<int>(items.size()) - lastLineStart, cellsY).x, start.y);
        for (int i = 0; i < static_cast<int>(items.size()); ++i)
            PlaceChild(items[static_cast<size_t>(i)], i, cellsX, cellsY, i >= lastLineStart ? lastStart : start);
    }
};

TEST_F(LayoutTest, ASubclassCanMoveOnlyTheLastLine) {
    auto* grid = MakeGroup<CentredLastLineGrid>(5);
    grid->cellSize = {100, 100};
    grid->spacing = {10, 10};
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 3;
    grid->childAlignment = TextAnchor::UpperCenter;
    LayoutGroup::ForceRebuild(grid->gameObject());
    // The full line is 320 wide and starts at 240; the last one holds two cells, is 210 wide and
    // starts at 295.
    const float full = 100.0f + (600 - 320) * 0.5f, last = 100.0f + (600 - 210) * 0.5f;
    EXPECT_FLOAT_EQ(children[0]->WorldRect().x, full);
    EXPECT_FLOAT_EQ(children[3]->WorldRect().x, last);
    EXPECT_FLOAT_EQ(children[4]->WorldRect().x, last + 110.0f);
}

TEST_F(LayoutTest, RowsAndColumnsSpaceTheirChildren) {
    {
        auto* row = MakeGroup<HorizontalLayoutGroup>(3);
        // The row is 3 × 100 + 2 × 10 = 320 wide, which leaves 140 on each side of the 600. Its
        // children are 50 high, which leaves 175 above and below.
        row->spacing = 10;
        row->childAlignment = TextAnchor::MiddleCenter;
        LayoutGroup::ForceRebuild(row->gameObject());
        for (int i = 0; i < 3; ++i) {
            EXPECT_FLOAT_EQ(children[size_t(i)]->WorldRect().x, 100 + 140 + 110.0f * float(i));
            EXPECT_FLOAT_EQ(children[size_t(i)]->WorldRect().y, 200 + 175);
        }
        // With control and expansion both on, the children's own sizes no longer matter: the width
        // less two gaps is shared equally, about 193.3 each, and the height is filled.
        row->childControlWidth = row->childForceExpandWidth = true;
        row->childControlHeight = row->childForceExpandHeight = true;
        LayoutGroup::ForceRebuild(row->gameObject());
        const float slot = (600 - 20) / 3.0f;
        EXPECT_NEAR(children[1]->WorldRect().x, 100 + slot + 10, 1e-3f);
        EXPECT_NEAR(children[1]->WorldRect().width, slot, 1e-3f);
        EXPECT_NEAR(children[1]->WorldRect().height, 400, 1e-3f);
    }
    // MakeGroup appends, so without this the indices below would still mean the row's children.
    children.clear();
    auto* column = MakeGroup<VerticalLayoutGroup>(3);
    column->spacing = 5;
    column->padding = {10, 0, 20, 0};
    children[1]->gameObject()->SetActive(false);  // an inactive child takes no place
    LayoutGroup::ForceRebuild(column->gameObject());
    EXPECT_FLOAT_EQ(children[0]->WorldRect().x, 110.0f);
    EXPECT_FLOAT_EQ(children[0]->WorldRect().yMax(), 580.0f);
    // Child 2 follows child 0 directly: 50 for its height and 5 for one gap. Were the inactive
    // child counted, the distance would be 110.
    EXPECT_FLOAT_EQ(children[2]->WorldRect().yMax(), 580.0f - 55.0f);
}

TEST_F(LayoutTest, GroupsAreLaidOutEveryFrameBeforeHitTesting) {
    auto* grid = MakeGroup<GridLayoutGroup>(2, {100, 100});
    grid->cellSize = {100, 100};
    GameObject* third = GameObject::Create("Third", grid->transform());
    third->AddComponent<RectTransform>();
    // The raycast needs a graphic to hit; the two children from MakeGroup have only a
    // RectTransform.
    third->AddComponent<Image>();
    // No rebuild asked for: the third cell is at x 300..400 of the canvas, at the top of the group.
    EXPECT_EQ(EventSystem::RaycastTop({350, 550}), third);
}

TEST_F(LayoutTest, ASliderMovesItsFillAndClampsItsValue) {
    GameObject* canvas = MakeCanvas("Canvas");
    RectTransform* bar = MakeRect(canvas, "Bar", {400, 40}, {540, 960});
    auto* fill = GameObject::Create("Fill", bar->transform())->AddComponent<RectTransform>();
    // Stretching leaves the fill no size of its own, so its width is purely its anchor span times
    // the bar's 400 units. At a normalized value of 0.25 that is 100.
    fill->Stretch();
    auto* slider = bar->gameObject()->AddComponent<Slider>();
    slider->fillRect = fill;
    slider->maxValue = 200;
    std::vector<float> heard;
    slider->onValueChanged.AddListener([&](float v) { heard.push_back(v); });

    struct Case {
        float set, value, normalized;
    };
    // The values 300 and -5 lie outside the range 0 to 200 and must be clamped before they reach
    // the fill and the listeners. Each step also changes the value, so each one notifies once.
    for (const Case& c : {Case{50, 50, 0.25f}, Case{300, 200, 1.0f}, Case{-5, 0, 0.0f}, Case{100, 100, 0.5f}}) {
        SCOPED_TRACE(c.set);
        slider->SetValue(c.set);
        EXPECT_FLOAT_EQ(slider->value(), c.value);
        EXPECT_FLOAT_EQ(slider->normalizedValue(), c.normalized);
        EXPECT_FLOAT_EQ(fill->anchorMax.x, c.normalized);
        EXPECT_NEAR(fill->WorldRect().width, 400 * c.normalized, 1e-3f);
    }
    slider->SetValue(100);  // unchanged: nobody is told
    // Listeners hear the clamped value, 200 rather than the 300 that was asked for.
    EXPECT_EQ(heard, (std::vector<float>{50, 200, 0, 100}));

    slider->vertical = true;
    // The horizontal steps left x at 0.5. Resetting it shows that a vertical slider drives only y
    // and leaves x alone.
    fill->anchorMax = {1, 1};
    slider->SetValueWithoutNotify(50);
    EXPECT_FLOAT_EQ(fill->anchorMax.y, 0.25f);
    EXPECT_FLOAT_EQ(fill->anchorMax.x, 1.0f);
    // Still four: the silent setter moved the fill without telling the listener.
    EXPECT_EQ(heard.size(), 4u);
}

}  // namespace
