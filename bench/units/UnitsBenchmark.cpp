// Enemy units on a 2,500-cell map in the game's context: a frame of 5,000 units walking against the
// same frame without units, and a re-plan round (every unit of every barrack re-joining its
// barrack's new path after a tower went up on the stretch all paths share) against the literal
// planning, one step count per path point and one search per unit, with the same results.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "AttackingUnitView.h"
#include "BenchGame.h"
#include "Managers/HexManager.h"
#include "PathfindingManager.h"
#include "Platform/GameObject.h"
#include "Platform/Transform.h"
#include "Platform/World.h"
#include "Prefabs/UnitTemplates.h"
#include "ReferenceRejoin.h"
#include "TestHexMap.h"
#include "Views/EnemyBarracksView.h"
#include "Views/FieldHex.h"

using namespace Hexhold;

namespace {

constexpr int Side = 50;
constexpr int WallRow = 10;
constexpr int GapFirstColumn = 24;
constexpr int GapColumns = 3;
constexpr int BarrackColumns[] = {5, 18, 31, 44};
constexpr float Step = BenchGame::Step;

// A 50 x 50 field: the base at the foot of the middle column, four barracks along the top edge,
// and a wall across the lower part with one gap of three cells that every path goes through. The
// lowest rows are revealed, the rest lie under fog.
std::string FieldMapText() {
    return BenchField(
        Side, {std::begin(BarrackColumns), std::end(BarrackColumns)},
        [](int c, int r) {
            return r == WallRow && (c < GapFirstColumn || c >= GapFirstColumn + GapColumns) ? "Hole" : "Empty";
        },
        [](int, int r) { return r < 8 ? "Visible" : "Closed"; });
}

// The game booted as the tests boot it, with the field loaded and `unitCount` units spread along
// the barracks' paths, walking slowly so that none reaches the base while the benchmarks run.
struct UnitsWorld : BenchGame {
    HexManager* hexManager = nullptr;
    PathfindingManager* pathfinding = nullptr;
    std::vector<AttackingUnitView*> units;
    FieldHex* sharedCell = nullptr;
    bool ok = false;

    explicit UnitsWorld(int unitCount) {
        if (!Start("UnitsBench", FieldMapText(), std::size(BarrackColumns), 20)) return;
        hexManager = context->Get<HexManager>();
        pathfinding = context->Get<PathfindingManager>();
        // The cell of the gap every path takes.
        const auto& first = barracks[0]->PathToPlayerBase;
        for (FieldHex* hex : first)
            if (hex->CoordinatesY == WallRow) sharedCell = hex;
        if (sharedCell == nullptr) return;

        Platform::Transform* unitsRoot = Platform::GameObject::Create("Units")->transform();
        static constexpr UnitType kinds[] = {UnitType::Normal, UnitType::Speedling, UnitType::Brute,
                                             UnitType::NormalElite};
        for (int i = 0; i < unitCount; ++i) {
            EnemyBarracksView* barrack = barracks[static_cast<size_t>(i) % barracks.size()];
            const auto& path = barrack->PathToPlayerBase;
            // Spread along the first stretch of the path, many units of a barrack to a cell.
            const size_t start = (static_cast<size_t>(i) / barracks.size()) % (path.size() - WallRow - 8);
            UnitInfo info;
            info.UnitType = kinds[static_cast<size_t>(i) % std::size(kinds)];
            info.Speed = 0.2f;
            Platform::GameObject* go = UnitTemplates::Get(info.UnitType)->Instantiate(unitsRoot);
            AttackingUnitView* unit = go->GetComponent<AttackingUnitView>();
            unit->Init(info, std::vector<FieldHex*>(path.begin() + static_cast<std::ptrdiff_t>(start), path.end()),
                       1.0f, barrack);
            go->transform()->SetPosition(path[start]->transform()->position());
            units.push_back(unit);
        }
        // Every unit off its first point and walking.
        for (int i = 0; i < 3; ++i) world->Step(Step);
        ok = true;
    }

    // A tower on the shared cell goes up (or down), and every barrack plans its new path, untimed.
    void ToggleSharedTower() {
        if (sharedCell->HasBuildedTower())
            sharedCell->OnTowerRemoved(sharedCell->CurrentTower());
        else
            sharedCell->OnTowerBuilt(MapTesting::FakeTower());
        for (EnemyBarracksView* barrack : barracks)
            barrack->PathToPlayerBase = pathfinding->FindPath(barrack->GetFieldHex(), hexManager->PlayerBaseHex);
        AttackingUnitView::ClearSharedRejoinSearches();
    }
};

// One world at a time: the engine keeps one current world.
UnitsWorld& WorldOf(int unitCount) {
    static std::unique_ptr<UnitsWorld> current;
    static int currentCount = -1;
    if (current == nullptr || currentCount != unitCount) {
        current.reset();
        current = std::make_unique<UnitsWorld>(unitCount);
        currentCount = unitCount;
    }
    return *current;
}

bool Ready(benchmark::State& state, UnitsWorld& w) {
    if (!w.ok) state.SkipWithError("the benchmark's world could not be set up");
    return w.ok;
}

// ---- Walking ----

// One whole frame of the game: every unit walks (and its animator plays), every other object of
// the scene updates. Argument: the number of units; 0 is the baseline frame without units.
void BM_WalkingFrame(benchmark::State& state) {
    UnitsWorld& w = WorldOf(static_cast<int>(state.range(0)));
    if (!Ready(state, w)) return;
    for (auto _ : state) w.world->Step(Step);
    int walking = 0;
    for (AttackingUnitView* unit : w.units) walking += !unit->IsDying() && !unit->CurrentPath().empty() ? 1 : 0;
    state.counters["units_walking"] = walking;
    state.SetItemsProcessed(state.iterations());
}

// The same frame with the units standing (their walk switched off): what their objects cost the
// frame besides walking. Argument 1 also switches their animators off.
void BM_StandingFrame(benchmark::State& state) {
    UnitsWorld& w = WorldOf(static_cast<int>(state.range(0)));
    if (!Ready(state, w)) return;
    for (AttackingUnitView* unit : w.units) {
        unit->SetEnabled(false);
        if (state.range(1) != 0) unit->animator->SetEnabled(false);
    }
    for (auto _ : state) w.world->Step(Step);
    for (AttackingUnitView* unit : w.units) {
        unit->SetEnabled(true);
        unit->animator->SetEnabled(true);
    }
    state.SetItemsProcessed(state.iterations());
}

// ---- Re-planning ----

// The shared planning as the game runs it: every barrack tells its units, each unit re-joins.
void BM_ReplanRound_Shared(benchmark::State& state) {
    UnitsWorld& w = WorldOf(static_cast<int>(state.range(0)));
    if (!Ready(state, w)) return;
    for (auto _ : state) {
        state.PauseTiming();
        w.ToggleSharedTower();
        state.ResumeTiming();
        for (EnemyBarracksView* barrack : w.barracks) barrack->OnPathChangedSignal.Dispatch();
    }
    state.counters["units"] = static_cast<double>(w.units.size());
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(w.units.size()));
}

// The single-walk planning with nothing shared: one walk and one search per unit.
void BM_ReplanRound_Unshared(benchmark::State& state) {
    UnitsWorld& w = WorldOf(static_cast<int>(state.range(0)));
    if (!Ready(state, w)) return;
    std::vector<std::vector<FieldHex*>> plans(w.units.size());
    for (auto _ : state) {
        state.PauseTiming();
        w.ToggleSharedTower();
        state.ResumeTiming();
        for (size_t i = 0; i < w.units.size(); ++i) {
            AttackingUnitView::ClearSharedRejoinSearches();
            plans[i] = AttackingUnitView::PlanRejoin(*w.hexManager, *w.pathfinding, w.units[i]->CurrentFieldHex(),
                                                     w.units[i]->Origin()->PathToPlayerBase);
        }
    }
    state.counters["units"] = static_cast<double>(w.units.size());
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(w.units.size()));
}

// The literal planning: a step count per path point, then a search, for every unit.
void BM_ReplanRound_Literal(benchmark::State& state) {
    UnitsWorld& w = WorldOf(static_cast<int>(state.range(0)));
    if (!Ready(state, w)) return;
    std::vector<std::vector<FieldHex*>> plans(w.units.size());
    for (auto _ : state) {
        state.PauseTiming();
        w.ToggleSharedTower();
        state.ResumeTiming();
        for (size_t i = 0; i < w.units.size(); ++i)
            plans[i] = Reference::Rejoin(*w.hexManager, *w.pathfinding, w.units[i]->CurrentFieldHex(),
                                         w.units[i]->Origin()->PathToPlayerBase);
    }
    state.counters["units"] = static_cast<double>(w.units.size());
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(w.units.size()));
}

// Both in one iteration, on the same map state: the ratio of their times, and whether every unit
// got exactly the literal path.
void BM_ReplanRound_Speedup(benchmark::State& state) {
    UnitsWorld& w = WorldOf(static_cast<int>(state.range(0)));
    if (!Ready(state, w)) return;
    using Clock = std::chrono::steady_clock;
    double sharedSeconds = 0, literalSeconds = 0;
    bool identical = true;
    size_t distinctCells = 0;
    std::vector<std::vector<FieldHex*>> literal(w.units.size());
    for (auto _ : state) {
        w.ToggleSharedTower();
        const auto t0 = Clock::now();
        for (EnemyBarracksView* barrack : w.barracks) barrack->OnPathChangedSignal.Dispatch();
        const auto t1 = Clock::now();
        for (size_t i = 0; i < w.units.size(); ++i)
            literal[i] = Reference::Rejoin(*w.hexManager, *w.pathfinding, w.units[i]->CurrentFieldHex(),
                                           w.units[i]->Origin()->PathToPlayerBase);
        const auto t2 = Clock::now();
        sharedSeconds += std::chrono::duration<double>(t1 - t0).count();
        literalSeconds += std::chrono::duration<double>(t2 - t1).count();
        for (size_t i = 0; i < w.units.size(); ++i) identical = identical && w.units[i]->CurrentPath() == literal[i];
    }
    std::vector<std::pair<EnemyBarracksView*, FieldHex*>> seen;
    for (AttackingUnitView* unit : w.units) {
        const std::pair<EnemyBarracksView*, FieldHex*> key{unit->Origin(), unit->CurrentFieldHex()};
        if (std::find(seen.begin(), seen.end(), key) == seen.end()) seen.push_back(key);
    }
    distinctCells = seen.size();
    const double n = static_cast<double>(state.iterations());
    state.counters["shared_ms"] = sharedSeconds / n * 1e3;
    state.counters["literal_ms"] = literalSeconds / n * 1e3;
    state.counters["speedup"] = literalSeconds / sharedSeconds;
    state.counters["searches_shared"] = static_cast<double>(distinctCells);
    state.counters["identical_paths"] = identical ? 1 : 0;
    if (!identical) state.SkipWithError("the shared planning's paths differ from the literal planning's");
}

}  // namespace

// Grouped by the number of units, so that each world is built once.
BENCHMARK(BM_WalkingFrame)->Arg(0)->Iterations(600)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WalkingFrame)->Arg(5000)->Iterations(600)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StandingFrame)->Args({5000, 0})->Args({5000, 1})->Iterations(600)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReplanRound_Shared)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReplanRound_Unshared)->Arg(5000)->Iterations(4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReplanRound_Literal)->Arg(5000)->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReplanRound_Speedup)->Arg(5000)->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReplanRound_Shared)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReplanRound_Unshared)->Arg(2000)->Iterations(4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReplanRound_Literal)->Arg(2000)->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReplanRound_Speedup)->Arg(2000)->Iterations(2)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
