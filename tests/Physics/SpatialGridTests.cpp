// The grid's extent bounds every cell an item holds and is narrowed only by a recount: it is marked
// loose exactly when an item leaves and no other is left on one of its edges.
#include <gtest/gtest.h>

#include <vector>

#include "Platform/Physics/SpatialGrid.h"

using Platform::SpatialGrid;
using Range = SpatialGrid::CellRange;

TEST(SpatialGrid, TheExtentIsLooseOnceAnEdgeHasNoItemLeft) {
    // Item 0 holds the west and south edges; items 1 and 3 both hold the east and north ones;
    // item 2 lies inside.
    const Range ranges[] = {{0, 0, 1, 1}, {3, 2, 5, 6}, {2, 2, 3, 3}, {4, 4, 5, 6}};
    struct Case {
        const char* what;
        std::vector<int> removed;
        bool loose;
        Range recounted;
    };
    const Case cases[] = {
        {"the item inside goes", {2}, false, {0, 0, 5, 6}},
        {"one of the two on the east and north edges goes", {3}, false, {0, 0, 5, 6}},
        {"the other of them goes", {1}, false, {0, 0, 5, 6}},
        {"both go", {3, 1}, true, {0, 0, 3, 3}},
        {"the one on the west and south edges goes", {0}, true, {2, 2, 5, 6}},
        {"all go", {0, 1, 2, 3}, true, {}},
    };
    for (const Case& c : cases) {
        SpatialGrid grid(1.0f);
        for (int item = 0; item < 4; ++item) grid.Insert(item, 0, ranges[item]);
        EXPECT_EQ(grid.Extent(), (Range{0, 0, 5, 6})) << c.what;
        EXPECT_FALSE(grid.ExtentLoose()) << c.what;
        std::vector<bool> left(4, true);
        for (int item : c.removed) {
            grid.Remove(item, 0, ranges[item]);
            left[static_cast<size_t>(item)] = false;
        }
        EXPECT_EQ(grid.ExtentLoose(), c.loose) << c.what;
        EXPECT_EQ(grid.Extent(), (Range{0, 0, 5, 6})) << c.what << ": not narrowed until recounted";

        grid.ClearExtent();
        for (int item = 0; item < 4; ++item)
            if (left[static_cast<size_t>(item)]) grid.IncludeInExtent(ranges[item]);
        EXPECT_EQ(grid.Extent(), c.recounted) << c.what;
        EXPECT_FALSE(grid.ExtentLoose()) << c.what;
        // Exact again: its edges are counted anew.
        for (int item = 0; item < 4; ++item)
            if (left[static_cast<size_t>(item)]) grid.Remove(item, 0, ranges[item]);
        EXPECT_EQ(grid.ExtentLoose(), !c.recounted.Empty()) << c.what << ": the last items gone";
    }
}
