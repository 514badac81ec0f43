// The game's path search against the literal one (a list scanned on every dequeue, maps keyed by
// cell) on generated maps with holes and towers, and the whole build highlight: one check per owned
// free cell on a 2,500-cell map with 8 barracks.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "Platform/World.h"
#include "ReferencePathfinding.h"
#include "TestHexMap.h"
#include "Views/HexMapView.h"

using namespace Hexhold;

namespace {

constexpr int QueryCount = 1000;

// One world holds every generated map; it lives as long as the program.
Platform::World& BenchWorld() {
    static Platform::World world;
    return world;
}

// Cells stand under a map object, as a level's map template holds them.
Platform::Transform* NewMapRoot() { return Platform::GameObject::Create("Map")->transform(); }

// The second argument of the search benchmarks: 1 = cells under a map object as in a level, where
// reading a cell's world position goes through its parent; 0 = cells at the scene's root, the
// cheapest case for the literal search, which reads positions on every step.
struct BenchMap {
    Platform::World& world = BenchWorld();
    MapTesting::MapServices services;
    MapTesting::TestHexMap map;
    Reference::Pathfinding reference{*services.hexManager, *services.enemies};
    std::vector<std::pair<FieldHex*, FieldHex*>> queries;
    bool identical = true;
    int found = 0;

    BenchMap(int side, bool underMapObject) : map(*services.hexManager, underMapObject ? NewMapRoot() : nullptr) {
        MapTesting::RandomMapOptions options;
        options.Columns = side;
        options.Rows = side;
        options.MissingPercent = 3;
        options.HolePercent = 8;
        options.OtherKindPercent = 3;
        options.TowerPercent = 12;
        options.DuplicatePercent = 0;
        MapTesting::BuildRandomMap(map, options, static_cast<uint32_t>(side));
        map.Register();
        std::vector<FieldHex*> walkable;
        for (FieldHex* hex : map.Cells)
            if (hex->Walkable()) walkable.push_back(hex);
        std::mt19937 random(42);
        for (int i = 0; i < QueryCount; ++i)
            queries.emplace_back(walkable[random() % walkable.size()], walkable[random() % walkable.size()]);
        for (const auto& [start, goal] : queries) {
            const std::vector<FieldHex*> ours = services.pathfinding->FindPath(start, goal);
            identical = identical && ours == reference.FindPath(start, goal);
            found += ours.empty() ? 0 : 1;
        }
    }
};

BenchMap& MapOf(const benchmark::State& state) {
    static std::unique_ptr<BenchMap> maps[2][2];
    const int size = state.range(0) <= 2500 ? 0 : 1;
    const bool underMapObject = state.range(1) != 0;
    std::unique_ptr<BenchMap>& map = maps[size][underMapObject ? 1 : 0];
    if (!map) map = std::make_unique<BenchMap>(size == 0 ? 50 : 100, underMapObject);
    return *map;
}

void ReportMap(benchmark::State& state, const BenchMap& map) {
    state.counters["identical_paths"] = map.identical ? 1 : 0;
    state.counters["paths_found"] = map.found;
    if (!map.identical) state.SkipWithError("the paths differ from the literal search");
}

// One query per iteration, cycling through the same 1,000 queries.
void BM_FindPath_Ours(benchmark::State& state) {
    BenchMap& map = MapOf(state);
    size_t next = 0;
    for (auto _ : state) {
        const auto& [start, goal] = map.queries[next++ % map.queries.size()];
        benchmark::DoNotOptimize(map.services.pathfinding->FindPath(start, goal));
    }
    ReportMap(state, map);
    state.SetItemsProcessed(state.iterations());
}

void BM_FindPath_Reference(benchmark::State& state) {
    BenchMap& map = MapOf(state);
    size_t next = 0;
    for (auto _ : state) {
        const auto& [start, goal] = map.queries[next++ % map.queries.size()];
        benchmark::DoNotOptimize(map.reference.FindPath(start, goal));
    }
    ReportMap(state, map);
    state.SetItemsProcessed(state.iterations());
}

// Both searches over all 1,000 queries in the same iteration: the ratio of their times.
void BM_FindPath_Speedup(benchmark::State& state) {
    BenchMap& map = MapOf(state);
    using Clock = std::chrono::steady_clock;
    double oursSeconds = 0, referenceSeconds = 0;
    bool identical = true;
    for (auto _ : state) {
        std::vector<std::vector<FieldHex*>> ours, theirs;
        ours.reserve(map.queries.size());
        theirs.reserve(map.queries.size());
        const auto t0 = Clock::now();
        for (const auto& [start, goal] : map.queries) ours.push_back(map.services.pathfinding->FindPath(start, goal));
        const auto t1 = Clock::now();
        for (const auto& [start, goal] : map.queries) theirs.push_back(map.reference.FindPath(start, goal));
        const auto t2 = Clock::now();
        oursSeconds += std::chrono::duration<double>(t1 - t0).count();
        referenceSeconds += std::chrono::duration<double>(t2 - t1).count();
        identical = identical && ours == theirs;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["ours_ms_per_1000"] = oursSeconds / n * 1e3;
    state.counters["reference_ms_per_1000"] = referenceSeconds / n * 1e3;
    state.counters["speedup"] = referenceSeconds / oursSeconds;
    state.counters["identical_paths"] = identical ? 1 : 0;
    if (!identical) state.SkipWithError("the paths differ from the literal search");
}

// The build highlight's checks: a 50 × 50 map, the base in the middle, 8 barracks round the edge,
// the player owning the cells within 12 steps of the base, some of them with towers, and a wall
// with a single gap on the eastern barracks' way.
struct HighlightMap {
    Platform::World& world = BenchWorld();
    MapTesting::MapServices services;
    MapTesting::TestHexMap map{*services.hexManager, NewMapRoot()};
    Reference::Pathfinding reference{*services.hexManager, *services.enemies};
    std::vector<FieldHex*> ownedFree;
    FieldHex* flipper = nullptr;  // a far Hole whose kind is toggled to make every check start cold
    bool identical = true;
    int refused = 0;

    HighlightMap() {
        MapTesting::RandomMapOptions options;
        options.Columns = 50;
        options.Rows = 50;
        options.MissingPercent = 2;
        options.HolePercent = 10;
        options.OtherKindPercent = 2;
        options.TowerPercent = 0;
        options.DuplicatePercent = 0;
        options.ClosedPercent = 100;
        MapTesting::BuildRandomMap(map, options, 2500);
        const int baseSpot[2] = {25, 25};
        const int barrackSpots[8][2] = {{1, 1}, {25, 1}, {48, 1}, {1, 25}, {48, 25}, {1, 48}, {25, 48}, {48, 48}};
        // The base and the barracks need their cells even where the generator left a gap.
        std::vector<FieldHex*> fixedCells;
        for (const int* spot : {baseSpot, barrackSpots[0], barrackSpots[1], barrackSpots[2], barrackSpots[3],
                                barrackSpots[4], barrackSpots[5], barrackSpots[6], barrackSpots[7]}) {
            FieldHex* cell = nullptr;
            const Platform::Vector3 at = HexMapView::CoordinatesToWorld(spot[0], spot[1]);
            for (FieldHex* hex : map.Cells)
                if (hex->transform()->position() == at) cell = hex;
            fixedCells.push_back(cell != nullptr ? cell : map.AddCellAt(at));
        }
        map.Register();
        HexManager& hexes = *services.hexManager;
        // A wall of holes east of the base with one gap: the three eastern barracks' last way in.
        for (int row = 0; row < 50; ++row)
            if (FieldHex* hex = map.At(33, row)) hex->SetSpawnHexType(row == 25 ? HexType::Empty : HexType::Hole);
        FieldHex* base = fixedCells[0];
        base->SetSpawnHexType(HexType::PlayerBase);
        hexes.PlayerBaseHex = base;
        for (size_t b = 1; b < fixedCells.size(); ++b) {
            FieldHex* cell = fixedCells[b];
            cell->SetSpawnHexType(HexType::EnemyHex);
            auto* barrack =
                Platform::GameObject::Create("Barrack", cell->transform())->AddComponent<MapTesting::TestBarrack>();
            barrack->StandOn(cell);
            services.enemies->EnemyBarracks.push_back(barrack);
        }
        std::mt19937 random(7);
        for (FieldHex* hex : map.Cells) {
            const int steps = hexes.GetHexDistance(base, hex);
            if (steps < 0 || steps > 12) continue;
            hex->InitVisibilityState(HexVisibilityState::Purchased);
            if (hex->SpawnHexType() == HexType::Empty && hex != base && hex != map.At(33, 25) && random() % 100 < 15)
                hex->OnTowerBuilt(MapTesting::FakeTower());
        }
        for (EnemyBarracksView* barrack : services.enemies->EnemyBarracks)
            barrack->PathToPlayerBase = services.pathfinding->FindPath(barrack->GetFieldHex(), base);
        for (FieldHex* hex : map.Cells) {
            if (hex->IsFreeForBuildingTower()) ownedFree.push_back(hex);
            if (flipper == nullptr && hex->SpawnHexType() == HexType::Hole && hexes.GetHexDistance(base, hex) > 20)
                flipper = hex;
        }
        for (FieldHex* hex : ownedFree) {
            const bool ours = services.pathfinding->IsWillBePathFromEnemiesToPlayerBase(hex);
            identical = identical && ours == reference.IsWillBePathFromEnemiesToPlayerBase(hex);
            refused += ours ? 0 : 1;
        }
    }

    // A change of a far cell's kind: every cached answer is dropped, as after a tower is built.
    void TouchMap() {
        if (flipper == nullptr) return;
        flipper->SetSpawnHexType(HexType::GoldMine);
        flipper->SetSpawnHexType(HexType::Hole);
    }
};

HighlightMap& Highlight() {
    static HighlightMap map;
    return map;
}

void ReportHighlight(benchmark::State& state, const HighlightMap& map) {
    state.counters["owned_free_cells"] = static_cast<double>(map.ownedFree.size());
    state.counters["refused_cells"] = map.refused;
    state.counters["identical_answers"] = map.identical ? 1 : 0;
    if (!map.identical) state.SkipWithError("the answers differ from the literal search");
}

void BM_BuildHighlight_Ours(benchmark::State& state) {
    HighlightMap& map = Highlight();
    for (auto _ : state) {
        map.TouchMap();
        int accepted = 0;
        for (FieldHex* hex : map.ownedFree)
            accepted += map.services.pathfinding->IsWillBePathFromEnemiesToPlayerBase(hex) ? 1 : 0;
        benchmark::DoNotOptimize(accepted);
    }
    ReportHighlight(state, map);
}

void BM_BuildHighlight_Reference(benchmark::State& state) {
    HighlightMap& map = Highlight();
    for (auto _ : state) {
        int accepted = 0;
        for (FieldHex* hex : map.ownedFree) accepted += map.reference.IsWillBePathFromEnemiesToPlayerBase(hex) ? 1 : 0;
        benchmark::DoNotOptimize(accepted);
    }
    ReportHighlight(state, map);
}

}  // namespace

#define HEXHOLD_SEARCH_MAPS \
    ->ArgNames({"cells", "under_map"})->Args({2500, 1})->Args({10000, 1})->Args({2500, 0})->Args({10000, 0})
BENCHMARK(BM_FindPath_Ours) HEXHOLD_SEARCH_MAPS->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FindPath_Reference) HEXHOLD_SEARCH_MAPS->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FindPath_Speedup) HEXHOLD_SEARCH_MAPS->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildHighlight_Ours)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BuildHighlight_Reference)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
