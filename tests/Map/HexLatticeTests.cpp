/*
 * Checks the geometry the map rests on: turning world positions into columns and rows and back,
 * listing neighbours, looking cells up in the grid and counting steps between them. Cells are
 * added to a test map and then registered, which gives them coordinates and bakes the grid;
 * neighbour lists are computed from that grid on first request and kept on the cell. Step
 * distances follow those lists. The last tests cover a separate cube-coordinate lattice and the
 * limit on the grid's size.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "HexUtils.h"
#include "TestHexMap.h"
#include "TestWorld.h"
#include "Views/EditorHexHelper.h"
#include "Views/FieldHexGrid.h"
#include "Views/HexMapView.h"

using namespace Hexhold;
using MapTesting::MapServices;
using MapTesting::TestHexMap;
using Platform::Vector2Int;
using Platform::Vector3;

namespace {
// Keeps the order of the list, because the neighbour tests compare the order as well as the cells.
std::vector<Vector2Int> CoordinatesOf(const std::vector<FieldHex*>& cells) {
    std::vector<Vector2Int> result;
    for (const FieldHex* hex : cells) result.emplace_back(hex->CoordinatesX, hex->CoordinatesY);
    return result;
}
}  // namespace

// Columns lie 0.9 apart and rows 1 apart, with odd columns shifted up by half a row. For (-2.62,
// 4.1) the column is -2.91, rounded to -3, which is odd; the row is 4.1 - 0.5 = 3.6, rounded to 4.
TEST(HexLattice, WorldToCoordinatesRoundsSinglePrecisionHalvesToEven) {
    struct Case {
        Vector3 world;
        Vector2Int expected;
    };
    const Case cases[] = {
        {{0.9f, 0, 0.5f}, {1, 0}},
        {{1.8f, 0, 0}, {2, 0}},
        {{-0.9f, 0, -0.5f}, {-1, -1}},  // column -1 is odd
        {{0, 0, 0}, {0, 0}},
        // Rows of even columns: exact halves go to the even row.
        {{0, 0, 0.5f}, {0, 0}},
        {{0, 0, 1.5f}, {0, 2}},
        {{0, 0, 2.5f}, {0, 2}},
        {{0, 0, -0.5f}, {0, 0}},
        {{0, 0, -1.5f}, {0, -2}},
        // Odd columns subtract the shift before rounding: 1.0 - 0.5 and 2.0 - 0.5.
        {{0.9f, 0, 1.0f}, {1, 0}},
        {{0.9f, 0, 2.0f}, {1, 2}},
        // Columns: 0.45 / 0.9 and 2.25 / 0.9 are exact halves in single precision.
        {{0.45f, 0, 0}, {0, 0}},
        {{2.25f, 0, 0}, {2, 0}},
        {{-0.45f, 0, 0}, {0, 0}},
        // 1.35 in single precision is a little above 1.5 × 0.9: not a half, rounds up.
        {{1.35f, 0, 0}, {2, 0}},
        // Off-lattice positions snap to the nearest lattice point.
        {{0.93f, 0, 0.38f}, {1, 0}},
        {{-2.62f, 0, 4.1f}, {-3, 4}},
    };
    for (const Case& c : cases) {
        const Vector2Int got = HexMapView::WorldToCoordinates(c.world);
        EXPECT_EQ(got, c.expected) << "world (" << c.world.x << ", " << c.world.z << ") gave (" << got.x << ", "
                                   << got.y << ")";
    }
}

// The row shift applies to negative odd columns too: cell (-1, -1) lies at z = -1 + 0.5 = -0.5.
TEST(HexLattice, CoordinatesToWorldIsTheLatticePointAndRoundTrips) {
    EXPECT_EQ(HexMapView::CoordinatesToWorld(0, 0), Vector3(0, 0, 0));
    EXPECT_EQ(HexMapView::CoordinatesToWorld(1, 0), Vector3(0.9f, 0, 0.5f));
    EXPECT_EQ(HexMapView::CoordinatesToWorld(-1, -1), Vector3(-0.9f, 0, -0.5f));
    EXPECT_EQ(HexMapView::CoordinatesToWorld(2, 3), Vector3(1.8f, 0, 3.0f));
    // Goes over 51 by 51 cells on both sides of zero and stops at the first mismatch, since one
    // error in the formula would repeat across the block.
    for (int column = -25; column <= 25; ++column)
        for (int row = -25; row <= 25; ++row)
            ASSERT_EQ(HexMapView::WorldToCoordinates(HexMapView::CoordinatesToWorld(column, row)),
                      Vector2Int(column, row));
    // In C++ the remainder of -1 by 2 is -1, so a test for a remainder equal to 1 would call
    // negative odd columns even and shift their rows wrongly.
    EXPECT_TRUE(HexMapView::IsOddColumn(-1));
    EXPECT_TRUE(HexMapView::IsOddColumn(-3));
    EXPECT_FALSE(HexMapView::IsOddColumn(-2));
    EXPECT_FALSE(HexMapView::IsOddColumn(0));
}

TEST(HexLattice, NeighboursComeInSlotOrderForEvenOddAndNegativeColumns) {
    TestWorld tw;
    MapServices services;
    TestHexMap map(*services.hexManager);
    map.AddBlock(11, 7, -5, -3);  // columns -5..5, rows -3..3
    map.Register();
    struct Case {
        Vector2Int cell;
        std::vector<Vector2Int> expected;
    };
    // As (column, row) steps, an odd column's slots are (-1, 0), (-1, 1), (0, 1), (1, 0), (0, -1),
    // (1, 1). An even column's are (-1, -1), (-1, 0), (0, 1), (1, -1), (1, 0), (0, -1). The order
    // matters to any search that settles ties by the first cell found.
    const Case cases[] = {
        {{3, 0}, {{2, 0}, {2, 1}, {3, 1}, {4, 0}, {3, -1}, {4, 1}}},
        {{2, 0}, {{1, -1}, {1, 0}, {2, 1}, {3, -1}, {3, 0}, {2, -1}}},
        {{-1, 0}, {{-2, 0}, {-2, 1}, {-1, 1}, {0, 0}, {-1, -1}, {0, 1}}},      // odd
        {{-2, 0}, {{-3, -1}, {-3, 0}, {-2, 1}, {-1, -1}, {-1, 0}, {-2, -1}}},  // even
        {{-3, -2}, {{-4, -2}, {-4, -1}, {-3, -1}, {-2, -2}, {-3, -3}, {-2, -1}}},
        // On the edge of the map some slots stay empty, the others keep their order.
        {{5, 3}, {{4, 3}, {5, 2}}},
        {{-5, -3}, {{-5, -2}, {-4, -3}, {-4, -2}}},
    };
    for (const Case& c : cases) {
        FieldHex* hex = map.At(c.cell.x, c.cell.y);
        ASSERT_NE(hex, nullptr);
        EXPECT_EQ(CoordinatesOf(services.hexManager->GetNeighbours(hex)), c.expected)
            << "cell (" << c.cell.x << ", " << c.cell.y << ")";
    }
    // The relation is symmetric everywhere: the searches rely on it.
    for (FieldHex* hex : map.Cells)
        for (FieldHex* neighbour : services.hexManager->GetNeighbours(hex)) {
            // Held by reference, as the list lives with the neighbour. If a cell were missing
            // here, a path could be walked one way but not back.
            const auto& back = services.hexManager->GetNeighbours(neighbour);
            EXPECT_NE(std::find(back.begin(), back.end(), hex), back.end());
        }
}

TEST(HexLattice, NeighbourListIsComputedOnceAndShared) {
    TestWorld tw;
    MapServices services;
    TestHexMap map(*services.hexManager);
    map.AddBlock(3, 3);
    map.Register();
    FieldHex* centre = map.At(1, 1);
    EXPECT_EQ(centre->CachedNeighbours, nullptr);
    // The addresses are compared, not the contents: a second request must return the very list
    // stored on the cell, without building a new one.
    const std::vector<FieldHex*>& first = services.hexManager->GetNeighbours(centre);
    EXPECT_EQ(&first, &services.hexManager->GetNeighbours(centre));
    EXPECT_EQ(&first, centre->CachedNeighbours.get());
    EXPECT_EQ(first.size(), 6u);
}

TEST(HexLattice, GridLooksUpInsideItsRectangleOnly) {
    TestWorld tw;
    MapServices services;
    TestHexMap map(*services.hexManager);
    FieldHex* a = map.AddCell(-2, 1);
    FieldHex* b = map.AddCell(3, -4);
    FieldHex* c = map.AddCell(0, 0);
    map.Register();
    const FieldHexGrid* grid = services.hexManager->Grid();
    ASSERT_NE(grid, nullptr);
    // The offset is the smallest coordinate with its sign turned, 2 for column -2 and 4 for row
    // -4. The size counts both ends: 3 - (-2) + 1 = 6 columns and 1 - (-4) + 1 = 6 rows.
    EXPECT_EQ(grid->OffsetX(), 2);
    EXPECT_EQ(grid->OffsetY(), 4);
    EXPECT_EQ(grid->Width(), 6);
    EXPECT_EQ(grid->Height(), 6);
    EXPECT_EQ(grid->Get(-2, 1), a);
    EXPECT_EQ(grid->Get(3, -4), b);
    EXPECT_EQ(grid->Get(0, 0), c);
    EXPECT_EQ(grid->Get(1, 0), nullptr);   // inside, no cell: a hole in the layout
    EXPECT_EQ(grid->Get(-3, 1), nullptr);  // outside on every side
    EXPECT_EQ(grid->Get(4, 0), nullptr);
    EXPECT_EQ(grid->Get(0, -5), nullptr);
    EXPECT_EQ(grid->Get(0, 2), nullptr);
    // The extremes of the integer range must also count as outside: adding the row offset of 4 to
    // the largest int does not fit in an int.
    EXPECT_EQ(grid->Get(INT32_MIN, INT32_MAX), nullptr);
    // A hole in the layout leaves its neighbours with fewer than six.
    EXPECT_TRUE(services.hexManager->GetNeighbours(c).empty());
}

TEST(HexLattice, FirstCellOnALatticePointWinsTheGrid) {
    TestWorld tw;
    MapServices services;
    TestHexMap map(*services.hexManager);
    FieldHex* first = map.AddCell(1, 1);
    // Moved by 0.1 on both axes, the cell still rounds to (1, 1): 1.0 / 0.9 is 1.11, and 1.6 - 0.5
    // is 1.1.
    FieldHex* second = map.AddCellAt(HexMapView::CoordinatesToWorld(1, 1) + Vector3(0.1f, 0, 0.1f));
    FieldHex* neighbour = map.AddCell(1, 2);
    map.Register();
    EXPECT_EQ(map.At(1, 1), first);
    EXPECT_EQ(services.hexManager->AllHexes.size(), 3u);
    EXPECT_EQ(services.hexManager->AllHexes[1], second);
    // The second still has its coordinates and reaches the grid's cells, but no grid cell lists it.
    EXPECT_EQ(second->CoordinatesX, 1);
    EXPECT_EQ(second->CoordinatesY, 1);
    EXPECT_EQ(services.hexManager->GetNeighbours(second), std::vector<FieldHex*>{neighbour});
    EXPECT_EQ(services.hexManager->GetNeighbours(neighbour), std::vector<FieldHex*>{first});
    EXPECT_EQ(services.hexManager->GetHexDistance(second, neighbour), 1);
    // The distance depends on the direction here. The search from the neighbour goes through lists
    // that name the first cell on that point, so it never arrives at the second.
    EXPECT_EQ(services.hexManager->GetHexDistance(neighbour, second), -1);
}

TEST(HexLattice, StepDistanceCountsEveryCellAndIsMinusOneWhenUnreachable) {
    TestWorld tw;
    MapServices services;
    TestHexMap map(*services.hexManager);
    map.AddBlock(6, 5);
    FieldHex* island = map.AddCell(10, 10);
    map.Register();
    HexManager& hexes = *services.hexManager;
    // Kind, fog and towers play no part.
    map.At(1, 1)->SetSpawnHexType(HexType::Hole);
    map.At(1, 2)->OnTowerBuilt(MapTesting::FakeTower());
    struct Case {
        Vector2Int from, to;
        int expected;
    };
    // From (0, 0) to (5, 4) the five column steps climb at most two rows, 0, 1, 1, 2, 2, and two
    // more steps straight up make 7.
    const Case cases[] = {
        {{2, 2}, {2, 2}, 0}, {{2, 2}, {2, 3}, 1}, {{2, 2}, {1, 1}, 1}, {{0, 0}, {5, 4}, 7},
        {{0, 0}, {0, 4}, 4}, {{0, 0}, {5, 0}, 5}, {{5, 4}, {0, 0}, 7},
    };
    for (const Case& c : cases)
        EXPECT_EQ(hexes.GetHexDistance(map.At(c.from.x, c.from.y), map.At(c.to.x, c.to.y)), c.expected)
            << "(" << c.from.x << ", " << c.from.y << ") to (" << c.to.x << ", " << c.to.y << ")";
    // The block ends at column 5 and row 4, so no chain of neighbours leads to (10, 10), from
    // either side.
    EXPECT_EQ(hexes.GetHexDistance(map.At(0, 0), island), -1);
    EXPECT_EQ(hexes.GetHexDistance(island, map.At(0, 0)), -1);
    // A cell is 0 steps from itself even when it has no neighbours.
    EXPECT_EQ(hexes.GetHexDistance(island, island), 0);
    // The designer's helper finds the same counts by position.
    for (const Case& c : cases)
        EXPECT_EQ(EditorHexHelper::GetHexDistanceToBase(map.At(c.from.x, c.from.y), map.At(c.to.x, c.to.y), map.Cells),
                  c.expected);
    EXPECT_EQ(EditorHexHelper::GetHexDistanceToBase(map.At(0, 0), island, map.Cells), -1);
}

TEST(HexLattice, MapLimitsAndResetAndNoGrid) {
    TestWorld tw;
    MapServices services;
    TestHexMap map(*services.hexManager);
    map.AddBlock(4, 3, -1, 0);  // x from -0.9 to 1.8, z from 0 to 2.5
    map.Register();
    HexManager& hexes = *services.hexManager;
    // The two corners are crossed: the first pairs the largest x with the smallest z, the second
    // the smallest x with the largest z. Code that takes them as a plain minimum and maximum would
    // go wrong.
    const auto [item1, item2] = hexes.GetMapLimits();
    EXPECT_EQ(item1, Vector3(1.8f, 0, 0.0f));   // (max x, 0, min z)
    EXPECT_EQ(item2, Vector3(-0.9f, 0, 2.5f));  // (min x, 0, max z)

    FieldHex* cell = map.At(0, 0);
    // The reset empties the manager but does not destroy the cells, so the pointer taken above can
    // still be asked about and is found to have index -1.
    hexes.Reset();
    EXPECT_EQ(hexes.Grid(), nullptr);
    EXPECT_TRUE(hexes.AllHexes.empty());
    EXPECT_EQ(hexes.FindCellIndex(cell), -1);
    // The neighbour list already computed stays with the cell; a fresh cell has none without a grid.
    TestHexMap other(hexes);
    FieldHex* fresh = other.AddCell(0, 0);
    // Asked too early on purpose: without a grid the answer is an empty list and a log line, not a
    // crash.
    EXPECT_TRUE(hexes.GetNeighbours(fresh).empty());
    EXPECT_TRUE(tw.Logged("neighbours asked before the grid was baked"));
    // Registering again after the reset takes the new cells only.
    other.Register();
    EXPECT_EQ(hexes.Grid()->Get(0, 0), fresh);
}

TEST(HexUtils, CubeNeighboursDistancesAndEquality) {
    using Cube = HexUtils::HexCubeCoord;
    const Cube origin(0, 0, 0);
    // The order of directions is part of the contract, since callers pass a number from 0 to 5.
    // Each step adds 1 to one axis and takes 1 from another, which keeps the sum at 0.
    const Cube expected[6] = {{1, -1, 0}, {1, 0, -1}, {0, 1, -1}, {-1, 1, 0}, {-1, 0, 1}, {0, -1, 1}};
    for (int direction = 0; direction < 6; ++direction) {
        const Cube n = HexUtils::GetNeighbor(origin, direction);
        EXPECT_TRUE(Cube::IsEqual(n, expected[direction])) << direction;
        EXPECT_EQ(Cube::Distance(origin, n), 1);
        EXPECT_EQ(n.x + n.y + n.z, 0);
    }
    // The axes differ by 3, 4 and 1, and the distance is the largest of them, which is also half
    // their sum.
    EXPECT_EQ(Cube::Distance(Cube(2, -3, 1), Cube(-1, 1, 0)), 4);
    EXPECT_FALSE(Cube::IsEqual(Cube(1, 2, 3), Cube(1, 2, 4)));
    // The first value past the end, a negative one and one far outside. A call that returns
    // instead of throwing is reported by the added failure.
    for (int bad : {6, -1, 100}) {
        try {
            HexUtils::GetNeighbor(origin, bad);
            ADD_FAILURE() << "direction " << bad << " was accepted";
        } catch (const std::out_of_range& e) {
            EXPECT_STREQ(e.what(), "Invalid direction");
        }
    }
}

TEST(HexUtils, WorldDistanceOnTheCubeLatticeOfSizePointNine) {
    // The centre of axial (q, r) on a flat-topped lattice of size 0.9.
    auto centre = [](int q, int r) {
        return Vector3(0.9f * 1.5f * static_cast<float>(q), 0,
                       0.9f * 1.7320508f * (static_cast<float>(r) + static_cast<float>(q) / 2.0f));
    };
    EXPECT_EQ(HexUtils::GetHexDistance(centre(0, 0), centre(0, 0)), 0);
    EXPECT_EQ(HexUtils::GetHexDistance(centre(0, 0), centre(1, 0)), 1);
    EXPECT_EQ(HexUtils::GetHexDistance(centre(0, 0), centre(0, 1)), 1);
    EXPECT_EQ(HexUtils::GetHexDistance(centre(0, 0), centre(1, -1)), 1);
    // The steps are 4 in q and -4 in r, which cancel on the third axis, so the distance is 4. In
    // the next case 3 and 3 add up there and give 6.
    EXPECT_EQ(HexUtils::GetHexDistance(centre(-2, 3), centre(2, -1)), 4);
    EXPECT_EQ(HexUtils::GetHexDistance(centre(0, 0), centre(3, 3)), 6);
    // Positions near a centre round to it.
    EXPECT_EQ(HexUtils::GetHexDistance(centre(0, 0) + Vector3(0.2f, 0, -0.1f), centre(2, 0) + Vector3(-0.15f, 0, 0.2f)),
              2);

    TestWorld tw;
    MapServices services;
    TestHexMap map(*services.hexManager);
    FieldHex* a = map.AddCellAt(centre(0, 0));
    FieldHex* b = map.AddCellAt(centre(-2, 1));
    // The map is not registered, so the cells' positions are enough for this overload.
    EXPECT_EQ(HexUtils::GetHexDistance(a, b), 2);
}

TEST(FieldHexGridSize, AMapTooLargeToHoldNamesItsFile) {
    TestWorld tw;
    Hexhold::HexesByCoordinates cells;
    // The cells are null because the size is worked out from the coordinates alone. Two corners
    // are enough to ask for 10001 columns by 5001 rows, over 50 million places.
    cells[{-5000, 0}] = nullptr;
    cells[{5000, 5000}] = nullptr;
    const Hexhold::FieldHexGrid grid(cells, "assets/Levels/Wide.json");
    // The grid stays empty instead of taking that memory, and the log names the level file and the
    // span, so the stray cell can be found.
    EXPECT_EQ(grid.Width(), 0);
    EXPECT_TRUE(tw.Logged("FieldHexGrid: assets/Levels/Wide.json: the cells span columns -5000..5000"));
}
