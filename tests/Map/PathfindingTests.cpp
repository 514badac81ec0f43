#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "ReferencePathfinding.h"
#include "TestHexMap.h"
#include "TestWorld.h"

using namespace Hexhold;
using MapTesting::FakeTower;
using MapTesting::MapServices;
using MapTesting::TestBarrack;
using MapTesting::TestHexMap;

namespace {
std::string Describe(const std::vector<FieldHex*>& path) {
    std::string text;
    for (const FieldHex* hex : path)
        text += "(" + std::to_string(hex->CoordinatesX) + "," + std::to_string(hex->CoordinatesY) + ")";
    return text.empty() ? "none" : text;
}

struct PathFixture {
    MapServices services;  // outlives the world, whose views use the managers until destroyed
    TestWorld tw;
    TestHexMap map{*services.hexManager};
    Reference::Pathfinding reference{*services.hexManager, *services.enemies};
    PathfindingManager& pathfinding = *services.pathfinding;

    TestBarrack* AddBarrack(FieldHex* cell) {
        cell->SetSpawnHexType(HexType::EnemyHex);
        auto* barrack = Platform::GameObject::Create("Barrack", cell->transform())->AddComponent<TestBarrack>();
        barrack->StandOn(cell);
        services.enemies->EnemyBarracks.push_back(barrack);
        return barrack;
    }
    void PlanBarrackPaths() {
        for (EnemyBarracksView* barrack : services.enemies->EnemyBarracks)
            barrack->PathToPlayerBase =
                pathfinding.FindPath(barrack->GetFieldHex(), services.hexManager->PlayerBaseHex);
    }
};
}  // namespace

TEST(Pathfinding, PathsRunFromStartToGoalThroughWalkableCellsOnly) {
    PathFixture f;
    f.map.AddBlock(5, 7);
    f.map.Register();
    FieldHex* a = f.map.At(2, 0);
    EXPECT_EQ(f.pathfinding.FindPath(a, a), std::vector<FieldHex*>{a});

    // Straight runs along a column are shorter than zig-zags.
    const std::vector<FieldHex*> straight = f.pathfinding.FindPath(a, f.map.At(2, 6));
    ASSERT_EQ(straight.size(), 7u) << Describe(straight);
    for (int row = 0; row < 7; ++row) EXPECT_EQ(straight[static_cast<size_t>(row)], f.map.At(2, row));

    // Closed cells are walked; kinds other than Empty and towers are not; the start may be anything.
    FieldHex* barrackCell = f.map.At(0, 3);
    barrackCell->SetSpawnHexType(HexType::EnemyHex);
    f.map.At(2, 3)->OnTowerBuilt(FakeTower());
    f.map.At(1, 3)->SetSpawnHexType(HexType::GoldMine);
    f.map.At(3, 3)->SetSpawnHexType(HexType::Hole);
    f.map.At(2, 2)->SetSpawnHexType(HexType::Treasure);
    f.map.At(1, 2)->SetSpawnHexType(HexType::Challenge);
    FieldHex* base = f.map.At(4, 3);
    base->SetSpawnHexType(HexType::PlayerBase);
    const std::vector<FieldHex*> path = f.pathfinding.FindPath(barrackCell, base);
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.front(), barrackCell);
    EXPECT_EQ(path.back(), base);
    for (size_t i = 1; i < path.size(); ++i) {
        EXPECT_TRUE(path[i]->Walkable()) << Describe(path);
        const auto& neighbours = f.services.hexManager->GetNeighbours(path[i - 1]);
        EXPECT_NE(std::find(neighbours.begin(), neighbours.end(), path[i]), neighbours.end()) << Describe(path);
    }
    EXPECT_EQ(path, f.reference.FindPath(barrackCell, base));
}

TEST(Pathfinding, UnreachableGoalsGiveNoneAndTheSafeSearchFallsBack) {
    PathFixture f;
    f.map.AddBlock(4, 4);
    f.map.Register();
    FieldHex* start = f.map.At(0, 0);
    FieldHex* towerCell = f.map.At(3, 3);
    towerCell->OnTowerBuilt(FakeTower());
    FieldHex* barrackCell = f.map.At(3, 0);
    barrackCell->SetSpawnHexType(HexType::EnemyHex);
    struct Case {
        const char* name;
        FieldHex* goal;
        FieldHex* blocked;
    };
    const Case cases[] = {
        {"goal holds a tower", towerCell, nullptr},
        {"goal is a barrack's cell", barrackCell, nullptr},
        {"goal is the blocked cell", f.map.At(2, 2), f.map.At(2, 2)},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(f.pathfinding.FindPath(start, c.goal, c.blocked).empty()) << c.name;
        EXPECT_EQ(f.pathfinding.FindPathSafe(start, c.goal, c.blocked), (std::vector<FieldHex*>{start, c.goal}))
            << c.name;
        EXPECT_TRUE(f.reference.FindPath(start, c.goal, c.blocked).empty()) << c.name;
    }
    const std::vector<FieldHex*> found = f.pathfinding.FindPathSafe(start, f.map.At(2, 3));
    EXPECT_EQ(found, f.pathfinding.FindPath(start, f.map.At(2, 3)));
    EXPECT_GT(found.size(), 2u);

    EXPECT_TRUE(f.pathfinding.FindPath(nullptr, start).empty());
    EXPECT_TRUE(f.tw.Logged("a path was asked without a start or a goal cell"));
    PathfindingManager alone;
    EXPECT_TRUE(alone.FindPath(start, start).empty());
    EXPECT_TRUE(f.tw.Logged("no map manager to search on"));
}

TEST(Pathfinding, SearchesEqualTheLiteralSearchOnRandomMapsTiesIncluded) {
    long long ties = 0;
    int found = 0;
    int none = 0;
    for (uint32_t seed = 1; seed <= 8; ++seed) {
        PathFixture f;
        // Half the maps sit under a moved and turned map object: searches use world positions.
        if (seed % 2 == 0) {
            Platform::GameObject* root = Platform::GameObject::Create("Map");
            root->transform()->localPosition = Platform::Vector3(3.7f, 0.25f, -1.3f);
            root->transform()->SetLocalEulerAngles(Platform::Vector3(0, 17.0f, 0));
            f.map.SetRoot(root->transform());
        }
        MapTesting::RandomMapOptions options;
        options.Columns = 18 + static_cast<int>(seed % 3) * 4;
        options.Rows = 16 + static_cast<int>(seed % 4) * 3;
        MapTesting::BuildRandomMap(f.map, options, seed);
        f.map.Register();
        std::mt19937 random(seed * 7919u);
        auto anyCell = [&] { return f.map.Cells[random() % f.map.Cells.size()]; };
        for (int query = 0; query < 100; ++query) {
            FieldHex* start = anyCell();
            FieldHex* goal = anyCell();
            FieldHex* blocked = nullptr;
            const std::vector<FieldHex*> unblocked = f.reference.FindPath(start, goal);
            if (query % 3 == 1) blocked = anyCell();
            if (query % 3 == 2 && unblocked.size() > 2) blocked = unblocked[unblocked.size() / 2];
            const std::vector<FieldHex*> expected =
                blocked != nullptr ? f.reference.FindPath(start, goal, blocked) : unblocked;
            const std::vector<FieldHex*> got = f.pathfinding.FindPath(start, goal, blocked);
            ASSERT_EQ(Describe(got), Describe(expected)) << "seed " << seed << " query " << query;
            ASSERT_EQ(got, expected);
            (expected.empty() ? none : found)++;
            // The map changes between searches as towers come and go.
            if (query % 10 == 9) {
                FieldHex* cell = anyCell();
                if (cell->HasBuildedTower())
                    cell->OnTowerRemoved(cell->CurrentTower());
                else if (cell->SpawnHexType() == HexType::Empty)
                    cell->OnTowerBuilt(FakeTower(query));
            }
        }
        ties += f.reference.TiesDecided;
    }
    EXPECT_GT(ties, 1000) << "the maps should make equal priorities decide often";
    EXPECT_GT(found, 500);
    EXPECT_GT(none, 50);
}

TEST(Pathfinding, EqualPrioritiesGoToTheEntryQueuedFirst) {
    // Two mirror-image routes around a hole cost exactly the same; the one through the earlier
    // neighbour slot is queued first and wins.
    PathFixture f;
    f.map.AddBlock(5, 5);
    f.map.Register();
    f.map.At(2, 2)->SetSpawnHexType(HexType::Hole);
    FieldHex* start = f.map.At(2, 0);
    FieldHex* goal = f.map.At(2, 4);
    const std::vector<FieldHex*> path = f.pathfinding.FindPath(start, goal);
    EXPECT_EQ(path, f.reference.FindPath(start, goal));
    EXPECT_GT(f.reference.TiesDecided, 0);
    ASSERT_EQ(path.size(), 6u) << Describe(path);
    // Slot 1 (-1, 0) comes before slot 4 (+1, 0): the route west of the hole wins.
    for (const FieldHex* hex : path) EXPECT_NE(hex->CoordinatesX, 3) << Describe(path);
}

TEST(Pathfinding, BlockingTheLastCorridorIsRefused) {
    PathFixture f;
    f.map.AddBlock(5, 5);                              // the barracks' room, columns 0..4
    for (int c = 5; c <= 8; ++c) f.map.AddCell(c, 2);  // a corridor one cell wide
    f.map.AddBlock(4, 5, 9, 0);                        // the base's room, columns 9..12
    f.map.Register();
    FieldHex* base = f.map.At(11, 2);
    base->SetSpawnHexType(HexType::PlayerBase);
    f.services.hexManager->PlayerBaseHex = base;
    TestBarrack* barrack = f.AddBarrack(f.map.At(0, 2));
    TestBarrack* sideBarrack = f.AddBarrack(f.map.At(10, 4));  // inside the base's room
    f.PlanBarrackPaths();
    ASSERT_FALSE(barrack->PathToPlayerBase.empty());

    for (int c = 5; c <= 8; ++c) {
        EXPECT_FALSE(f.pathfinding.IsWillBePathFromEnemiesToPlayerBase(f.map.At(c, 2))) << "corridor " << c;
        EXPECT_FALSE(f.reference.IsWillBePathFromEnemiesToPlayerBase(f.map.At(c, 2)));
    }
    // The rooms give ways round; a cell on no barrack's path is not even searched.
    for (FieldHex* onPath : barrack->PathToPlayerBase) {
        if (onPath != base && (onPath->CoordinatesX < 4 || onPath->CoordinatesX > 9)) {
            EXPECT_TRUE(f.pathfinding.IsWillBePathFromEnemiesToPlayerBase(onPath)) << Describe({onPath});
        }
    }
    EXPECT_TRUE(f.pathfinding.IsWillBePathFromEnemiesToPlayerBase(f.map.At(1, 4)));
    // The goal itself, blocked, cuts every path that ends there.
    EXPECT_FALSE(f.pathfinding.IsWillBePathFromEnemiesToPlayerBase(base));

    // A tower in the base's room narrows it to one cell beside the corridor's end.
    f.map.At(9, 1)->OnTowerBuilt(FakeTower(1));
    f.map.At(9, 3)->OnTowerBuilt(FakeTower(2));
    f.map.At(9, 2)->OnTowerBuilt(FakeTower(3));
    f.map.At(10, 1)->OnTowerBuilt(FakeTower(4));
    f.PlanBarrackPaths();
    for (FieldHex* cell : f.map.Cells)
        EXPECT_EQ(f.pathfinding.IsWillBePathFromEnemiesToPlayerBase(cell),
                  f.reference.IsWillBePathFromEnemiesToPlayerBase(cell))
            << Describe({cell});
    EXPECT_NE(sideBarrack->PathToPlayerBase.size(), 0u);

    PathfindingManager alone;
    EXPECT_TRUE(alone.IsWillBePathFromEnemiesToPlayerBase(base));
    EXPECT_TRUE(f.tw.Logged("no enemy or map manager"));
}

TEST(Pathfinding, BuildChecksEqualTheLiteralSearchOnRandomMaps) {
    for (uint32_t seed = 100; seed < 110; ++seed) {
        PathFixture f;
        MapTesting::RandomMapOptions options;
        options.Columns = 20;
        options.Rows = 18;
        options.HolePercent = 10 + static_cast<int>(seed % 3) * 5;  // narrow maps give cut cells
        options.TowerPercent = 15;
        options.DuplicatePercent = 2;
        MapTesting::BuildRandomMap(f.map, options, seed);
        f.map.Register();
        std::mt19937 random(seed);
        auto anyCell = [&] { return f.map.Cells[random() % f.map.Cells.size()]; };
        FieldHex* base = anyCell();
        base->OnTowerRemoved(nullptr);
        base->SetSpawnHexType(HexType::PlayerBase);
        f.services.hexManager->PlayerBaseHex = base;
        for (int b = 0; b < 5; ++b)
            if (FieldHex* cell = anyCell(); cell != base) f.AddBarrack(cell);

        int refused = 0;
        for (int round = 0; round < 4; ++round) {
            f.PlanBarrackPaths();
            for (FieldHex* cell : f.map.Cells) {
                const bool expected = f.reference.IsWillBePathFromEnemiesToPlayerBase(cell);
                ASSERT_EQ(f.pathfinding.IsWillBePathFromEnemiesToPlayerBase(cell), expected)
                    << "seed " << seed << " round " << round << " cell " << Describe({cell});
                refused += expected ? 0 : 1;
            }
            // Build a few towers (some on paths), and on the last rounds leave the paths stale.
            for (int t = 0; t < 6; ++t) {
                FieldHex* cell = anyCell();
                if (cell->SpawnHexType() == HexType::Empty && !cell->HasBuildedTower())
                    cell->OnTowerBuilt(FakeTower(t));
            }
            if (round == 2) {
                for (FieldHex* cell : f.map.Cells)
                    if (cell->HasBuildedTower() && random() % 2 == 0) cell->OnTowerRemoved(cell->CurrentTower());
            }
        }
        EXPECT_GT(refused, 0) << "seed " << seed << " has no cut cell";
    }
}
