/*
 * Runs the game's path search, its tower-building check and its priority queue beside plain
 * reference versions, and demands the same answers down to the choice between equal routes.
 * PathFixture puts the search under test and the reference on one map and one barrack list, so a
 * change to a cell reaches both. A search test lays out cells, registers the map, sets kinds and
 * towers, then searches; the build check also needs the base cell set and the barrack paths
 * planned first. The random tests use fixed seeds, so a failure repeats.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "PriorityQueue.h"
#include "ReferencePathfinding.h"
#include "TestHexMap.h"
#include "TestWorld.h"

using namespace Hexhold;
using MapTesting::FakeTower;
using MapTesting::MapServices;
using MapTesting::TestBarrack;
using MapTesting::TestHexMap;

namespace {
// Gives "(2,0)(2,1)" for a two-cell path. Two different cells with the same coordinates would read
// the same here, so text alone does not prove that two paths are equal.
std::string Describe(const std::vector<FieldHex*>& path) {
    std::string text;
    for (const FieldHex* hex : path)
        text += "(" + std::to_string(hex->CoordinatesX) + "," + std::to_string(hex->CoordinatesY) + ")";
    return text.empty() ? "none" : text;
}

// Members are built from top to bottom, and map, reference and pathfinding all bind to managers
// that services owns, so services has to stay first.
struct PathFixture {
    MapServices services;  // outlives the world, whose views use the managers until destroyed
    TestWorld tw;
    TestHexMap map{*services.hexManager};
    // Works on the same hex and enemy managers that the fixture fills, so it sees the same cells
    // and the same stored barrack paths.
    Reference::Pathfinding reference{*services.hexManager, *services.enemies};
    PathfindingManager& pathfinding = *services.pathfinding;

    // The barrack joins the list without a planned path: PlanBarrackPaths fills PathToPlayerBase
    // later. Turning the cell into an EnemyHex also closes it as a goal, though a search may still
    // start there.
    TestBarrack* AddBarrack(FieldHex* cell) {
        cell->SetSpawnHexType(HexType::EnemyHex);
        auto* barrack = Platform::GameObject::Create("Barrack", cell->transform())->AddComponent<TestBarrack>();
        barrack->StandOn(cell);
        services.enemies->EnemyBarracks.push_back(barrack);
        return barrack;
    }
    // PlayerBaseHex has to be set before this call, since it is the goal of each search. The paths
    // are stored as the map stands now, so a test that builds towers calls this again before
    // checking cells.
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
    // A start that is its own goal gives a path of one cell, not an empty one, which would mean
    // unreachable.
    EXPECT_EQ(f.pathfinding.FindPath(a, a), std::vector<FieldHex*>{a});

    // Straight runs along a column are shorter than zig-zags.
    const std::vector<FieldHex*> straight = f.pathfinding.FindPath(a, f.map.At(2, 6));
    // Both ends count: rows 0 to 6 make seven cells. The size is asserted because the loop below
    // indexes that many entries.
    ASSERT_EQ(straight.size(), 7u) << Describe(straight);
    for (int row = 0; row < 7; ++row) EXPECT_EQ(straight[static_cast<size_t>(row)], f.map.At(2, row));

    // Closed cells are walked; kinds other than Empty and towers are not; the start may be anything.
    FieldHex* barrackCell = f.map.At(0, 3);
    // An EnemyHex cell cannot be walked into, so this start shows that the first cell is exempt
    // from the walkable rule.
    barrackCell->SetSpawnHexType(HexType::EnemyHex);
    // This tower and the two kinds set next close columns 1 to 3 of row 3, so the route from (0,3)
    // to (4,3) has to leave that row.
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
    // Starts at 1 because path[0] is the barrack's cell, which is not walkable. The base is
    // included, so a PlayerBase cell must count as walkable.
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
    // Each case closes the goal in a different way: by a tower, by its kind, or by the blocked
    // argument alone, which leaves the cell itself unchanged.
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
        // When no route exists the safe search returns just the start and the goal. A two-cell
        // answer is therefore no proof that the cells are connected.
        EXPECT_EQ(f.pathfinding.FindPathSafe(start, c.goal, c.blocked), (std::vector<FieldHex*>{start, c.goal}))
            << c.name;
        EXPECT_TRUE(f.reference.FindPath(start, c.goal, c.blocked).empty()) << c.name;
    }
    const std::vector<FieldHex*> found = f.pathfinding.FindPathSafe(start, f.map.At(2, 3));
    EXPECT_EQ(found, f.pathfinding.FindPath(start, f.map.At(2, 3)));
    // More than two cells tells a real route from the fallback pair.
    EXPECT_GT(found.size(), 2u);

    EXPECT_TRUE(f.pathfinding.FindPath(nullptr, start).empty());
    EXPECT_TRUE(f.tw.Logged("a path was asked without a start or a goal cell"));
    PathfindingManager alone;
    // Without a map manager even a start equal to its goal gives an empty path, where a bound
    // manager gives the single cell.
    EXPECT_TRUE(alone.FindPath(start, start).empty());
    EXPECT_TRUE(f.tw.Logged("no map manager to search on"));
}

TEST(Pathfinding, SearchesEqualTheLiteralSearchOnRandomMapsTiesIncluded) {
    long long ties = 0;
    int queries = 0;
    int found = 0;
    int none = 0;
    for (uint32_t seed = 1; seed <= 10; ++seed) {
        PathFixture f;
        // Half the maps sit under a moved and turned map object: searches use world positions.
        if (seed % 2 == 0) {
            Platform::GameObject* root = Platform::GameObject::Create("Map");
            root->transform()->SetLocalPosition(Platform::Vector3(3.7f, 0.25f, -1.3f));
            root->transform()->SetLocalEulerAngles(Platform::Vector3(0, 17.0f, 0));
            f.map.SetRoot(root->transform());
        }
        MapTesting::RandomMapOptions options;
        // Seed 5 gives 18 + 2 * 4 = 26 columns and 16 + 1 * 3 = 19 rows, so the maps differ in
        // shape as well as in content.
        options.Columns = 18 + static_cast<int>(seed % 3) * 4;
        options.Rows = 16 + static_cast<int>(seed % 4) * 3;
        MapTesting::BuildRandomMap(f.map, options, seed);
        f.map.Register();
        std::mt19937 random(seed * 7919u);
        // Draws from every cell, walkable or not, so a start may be a closed cell, a goal may be
        // unreachable and the two may coincide.
        auto anyCell = [&] { return f.map.Cells[random() % f.map.Cells.size()]; };
        for (int query = 0; query < 100; ++query) {
            FieldHex* start = anyCell();
            FieldHex* goal = anyCell();
            FieldHex* blocked = nullptr;
            // Searched for every query, because the path is needed to choose a cell that lies on
            // it and serves as the expected answer when nothing is blocked.
            const std::vector<FieldHex*> unblocked = f.reference.FindPath(start, goal);
            if (query % 3 == 1) blocked = anyCell();
            // Blocking the middle of a known route forces a detour or a dead end. The size limit
            // keeps the goal out of it: three cells give index 1, the middle, but two cells would
            // also give index 1, the goal.
            if (query % 3 == 2 && unblocked.size() > 2) blocked = unblocked[unblocked.size() / 2];
            const std::vector<FieldHex*> expected =
                blocked != nullptr ? f.reference.FindPath(start, goal, blocked) : unblocked;
            const std::vector<FieldHex*> got = f.pathfinding.FindPath(start, goal, blocked);
            // The text comparison comes first so that a failure prints both routes; the pointer
            // comparison after it settles that they are the same cells.
            ASSERT_EQ(Describe(got), Describe(expected)) << "seed " << seed << " query " << query;
            ASSERT_EQ(got, expected);
            ++queries;
            (expected.empty() ? none : found)++;
            // The map changes between searches as towers come and go.
            if (query % 10 == 9) {
                // After each tenth query one random cell gains or loses a tower, so results kept
                // from an earlier search would show up as a mismatch. Cells of other kinds without
                // a tower stay as they are.
                FieldHex* cell = anyCell();
                if (cell->HasBuildedTower())
                    cell->OnTowerRemoved(cell->CurrentTower());
                else if (cell->SpawnHexType() == HexType::Empty)
                    cell->OnTowerBuilt(FakeTower(query));
            }
        }
        // The reference belongs to this seed's fixture and counts over all its searches, so the
        // sum is taken before the fixture goes away.
        ties += f.reference.TiesDecided;
    }
    EXPECT_EQ(queries, 1000);
    EXPECT_GT(ties, 1000) << "the maps should make equal priorities decide often";
    // These floors keep the comparison meaningful: two searches that agreed only on empty answers,
    // or only on open maps, would prove little.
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
    // Shows that the search really met equal priorities; without one the queue order would not
    // have been tested.
    EXPECT_GT(f.reference.TiesDecided, 0);
    // The straight run down column 2 would take five cells, rows 0 to 4. Going round the hole at
    // (2,2) costs one more.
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
    // Has to be set before the paths are planned, as both the planning and the build check aim at
    // this cell.
    f.services.hexManager->PlayerBaseHex = base;
    TestBarrack* barrack = f.AddBarrack(f.map.At(0, 2));
    // This barrack reaches the base without the corridor, so the refusals below show that a single
    // barrack cut off is enough.
    TestBarrack* sideBarrack = f.AddBarrack(f.map.At(10, 4));  // inside the base's room
    f.PlanBarrackPaths();
    ASSERT_FALSE(barrack->PathToPlayerBase.empty());

    for (int c = 5; c <= 8; ++c) {
        EXPECT_FALSE(f.pathfinding.IsWillBePathFromEnemiesToPlayerBase(f.map.At(c, 2))) << "corridor " << c;
        EXPECT_FALSE(f.reference.IsWillBePathFromEnemiesToPlayerBase(f.map.At(c, 2)));
    }
    // The rooms give ways round; a cell on no barrack's path is not even searched.
    for (FieldHex* onPath : barrack->PathToPlayerBase) {
        // Columns 4 and 9, where the rooms meet the corridor, are left out, and so is the base.
        // The barrack's own cell at (0,2) stays in: blocking the start of a path does not cut it.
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
    // The stored paths still cross cells that now hold towers, so they are planned again before
    // the two checks are compared.
    f.PlanBarrackPaths();
    for (FieldHex* cell : f.map.Cells)
        EXPECT_EQ(f.pathfinding.IsWillBePathFromEnemiesToPlayerBase(cell),
                  f.reference.IsWillBePathFromEnemiesToPlayerBase(cell))
            << Describe({cell});
    // Makes sure the comparison above had at least one real barrack path to work on.
    EXPECT_NE(sideBarrack->PathToPlayerBase.size(), 0u);

    PathfindingManager alone;
    // With no managers the build check allows the cell, while FindPath in the same state finds
    // nothing.
    EXPECT_TRUE(alone.IsWillBePathFromEnemiesToPlayerBase(base));
    EXPECT_TRUE(f.tw.Logged("no enemy or map manager"));
}

TEST(Pathfinding, BuildChecksEqualTheLiteralSearchOnRandomMaps) {
    for (uint32_t seed = 100; seed < 110; ++seed) {
        PathFixture f;
        MapTesting::RandomMapOptions options;
        options.Columns = 20;
        options.Rows = 18;
        // Seeds 100, 101 and 102 give 15, 20 and 10 percent.
        options.HolePercent = 10 + static_cast<int>(seed % 3) * 5;  // narrow maps give cut cells
        options.TowerPercent = 15;
        options.DuplicatePercent = 2;
        MapTesting::BuildRandomMap(f.map, options, seed);
        f.map.Register();
        std::mt19937 random(seed);
        auto anyCell = [&] { return f.map.Cells[random() % f.map.Cells.size()]; };
        FieldHex* base = anyCell();
        // The random cell may carry one of the generated towers, so this call comes before the
        // cell becomes the base.
        base->OnTowerRemoved(nullptr);
        base->SetSpawnHexType(HexType::PlayerBase);
        f.services.hexManager->PlayerBaseHex = base;
        // Up to five barracks: a draw that hits the base is skipped, and two draws may land on the
        // same cell.
        for (int b = 0; b < 5; ++b)
            if (FieldHex* cell = anyCell(); cell != base) f.AddBarrack(cell);

        int refused = 0;
        // Each round plans first, so its checks run on paths that match the towers left by the
        // round before.
        for (int round = 0; round < 4; ++round) {
            f.PlanBarrackPaths();
            for (FieldHex* cell : f.map.Cells) {
                const bool expected = f.reference.IsWillBePathFromEnemiesToPlayerBase(cell);
                ASSERT_EQ(f.pathfinding.IsWillBePathFromEnemiesToPlayerBase(cell), expected)
                    << "seed " << seed << " round " << round << " cell " << Describe({cell});
                // Counts refusals so that the test cannot pass on maps where both checks simply
                // allow everything.
                refused += expected ? 0 : 1;
            }
            // Build a few towers (some on paths), and on the last rounds leave the paths stale.
            for (int t = 0; t < 6; ++t) {
                // Six draws, but a cell that is not Empty or already has a tower is passed over,
                // so fewer may be built.
                FieldHex* cell = anyCell();
                if (cell->SpawnHexType() == HexType::Empty && !cell->HasBuildedTower())
                    cell->OnTowerBuilt(FakeTower(t));
            }
            // Opens the map again for the last round by taking away about half of the towers,
            // generated ones included.
            if (round == 2) {
                for (FieldHex* cell : f.map.Cells)
                    if (cell->HasBuildedTower() && random() % 2 == 0) cell->OnTowerRemoved(cell->CurrentTower());
            }
        }
        EXPECT_GT(refused, 0) << "seed " << seed << " has no cut cell";
    }
}

TEST(Pathfinding, OpenListDequeuesAsTheLiteralListScan) {
    // Priorities as a search makes them (a little above the last one taken, often exactly equal),
    // and the ones it rarely does: far above the ring of buckets, a hair below the last one taken,
    // negative, both zeros, infinite.
    struct Case {
        const char* name;
        float bucketWidth;
    };
    // The width may change how entries are stored but not the order they leave in, so all five
    // cases, zero and NaN included, face the same expectations.
    const Case cases[] = {
        {"narrow buckets", 0.01f},
        {"wide buckets", 1000.0f},
        {"unit buckets", 1.0f},
        {"no width given", 0.0f},
        {"width not a number", std::numeric_limits<float>::quiet_NaN()},
    };
    for (const Case& c : cases) {
        PriorityQueue<int> ours;
        // Seeded anew for each width. The draws depend on the reference queue and never on ours,
        // so every width gets the same sequence of operations.
        std::mt19937 random(17);
        for (int round = 0; round < 20; ++round) {
            // Every round starts with what the last one left in the queue.
            ours.Clear(c.bucketWidth);
            Reference::PriorityQueue<int> literal;
            float last = 0.0f;              // the priority taken out last, while it is an ordinary one
            std::vector<float> priorities;  // by item
            for (int step = 0; step < 400; ++step) {
                const int enqueues = static_cast<int>(random() % 3);
                for (int e = 0; e < enqueues; ++e) {
                    const uint32_t kind = random() % 100;
                    // Adds 0 to 63 sixteenths: a draw of 40 gives last + 2.5. The coarse steps
                    // make exact ties common. It is the default for kinds 34 to 99; the lower
                    // kinds replace it.
                    float priority = last + static_cast<float>(random() % 64) / 16.0f;
                    if (kind < 20)
                        priority = last;
                    else if (kind < 25)
                        priority = last + 1.0e6f * static_cast<float>(random() % 4 + 1);
                    else if (kind < 30)
                        priority = std::nextafter(last, -1.0e9f);
                    else if (kind < 32)
                        priority = -static_cast<float>(random() % 50);
                    else if (kind < 33)
                        priority = (random() % 2 == 0) ? 0.0f : -0.0f;
                    else if (kind < 34)
                        priority = std::numeric_limits<float>::infinity();
                    // The item is its own index in priorities, so each one is unique and its
                    // priority can be looked up once it is taken out.
                    const int item = static_cast<int>(priorities.size());
                    priorities.push_back(priority);
                    ours.Enqueue(item, priority);
                    literal.Enqueue(item, priority);
                }
                ASSERT_EQ(ours.Count(), literal.Count()) << c.name;
                // One enqueue per step on average against at most three dequeues in four steps
                // lets the queue grow, so rounds tend to end with entries left in it.
                if (literal.Count() == 0 || random() % 4 == 0) continue;
                const int expected = literal.Dequeue();
                // Compares items, not priorities, so a wrong choice between equal priorities fails
                // too.
                ASSERT_EQ(ours.Dequeue(), expected) << c.name << " round " << round << " step " << step;
                const float taken = priorities[static_cast<size_t>(expected)];
                // Far and infinite priorities do not move the base value: after infinity, last
                // plus anything would stay infinite and the ordinary cases would vanish.
                if (std::isfinite(taken) && taken < 1.0e5f && taken > -1.0e5f) last = taken;
            }
        }
        EXPECT_GT(ours.Count(), 0) << c.name;

        // The two zeros are equal priorities: the one queued first comes out first.
        ours.Clear(c.bucketWidth);
        // Priorities are 0, -0, -0, 0 for items 0 to 3. An order that told the zeros apart would
        // take items 1 and 2 first; the expected order is 0, 1, 2, 3.
        for (int item = 0; item < 4; ++item) ours.Enqueue(item, item == 1 || item == 2 ? -0.0f : 0.0f);
        for (int item = 0; item < 4; ++item) EXPECT_EQ(ours.Dequeue(), item) << c.name;
    }
}
