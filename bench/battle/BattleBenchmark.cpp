// The battle of BattleWorld.h; the same world without units and towers is the baseline; the
// battle runs with 500, 1,000 and 2,000 units, 100 and 200 towers and two rates of fire, to show
// how the tick grows with units, towers and projectiles. Heap allocations in the measured ticks
// are counted (HeapCount.h) and printed.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <tuple>

#include "BattleWorld.h"
#include "HeapCount.h"

using namespace BattleBench;
using HeapCount::allocations;

namespace {

// One world at a time: the engine keeps one current world.
BattleWorld& WorldOf(int unitCount, int towerCount, int fireRate) {
    static std::unique_ptr<BattleWorld> current;
    static std::tuple<int, int, int> currentSetup{-1, 0, 0};
    if (current == nullptr || currentSetup != std::tuple(unitCount, towerCount, fireRate)) {
        current.reset();
        current = std::make_unique<BattleWorld>(unitCount, towerCount, static_cast<float>(fireRate));
        currentSetup = {unitCount, towerCount, fireRate};
    }
    return *current;
}

// One tick of the battle. Arguments: the number of units (0 is the baseline, the same field with
// neither units nor towers), of towers (none: what the units alone cost) and the towers' shots a
// second.
void BM_BattleTick(benchmark::State& state) {
    BattleWorld& w =
        WorldOf(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), static_cast<int>(state.range(2)));
    if (!w.ok) {
        state.SkipWithError("the battle's world could not be set up");
        return;
    }
    size_t flyingSum = 0;
    const unsigned long long before = allocations;
    for (auto _ : state) {
        w.world->Step(Step);
        state.PauseTiming();
        flyingSum += w.Flying();
        state.ResumeTiming();
    }
    const unsigned long long made = allocations - before;
    const double n = static_cast<double>(state.iterations());
    state.counters["ticks_per_s"] = benchmark::Counter(n, benchmark::Counter::kIsRate);
    state.counters["allocs_per_tick"] = static_cast<double>(made) / n;
    state.counters["units"] = static_cast<double>(w.enemies->AttackingUnits.size());
    state.counters["towers"] = w.towers;
    state.counters["projectiles"] = static_cast<double>(flyingSum) / n;
    const auto [hp, at] = w.Identity();
    state.counters["hp_sum"] = hp;
    state.counters["position_sum"] = at;
    // The counters print rounded; the check wants every digit.
    std::fprintf(stderr, "identity %lld units %lld towers %lld shots/s: hp_sum %.17g position_sum %.17g\n",
                 static_cast<long long>(state.range(0)), static_cast<long long>(state.range(1)),
                 static_cast<long long>(state.range(2)), hp, at);
    std::fprintf(stderr, "allocations %lld units %lld towers %lld shots/s: %llu in %lld steady ticks\n",
                 static_cast<long long>(state.range(0)), static_cast<long long>(state.range(1)),
                 static_cast<long long>(state.range(2)), made, static_cast<long long>(state.iterations()));
}

}  // namespace

BENCHMARK(BM_BattleTick)
    ->ArgNames({"units", "towers", "shots_per_s"})
    ->Args({0, 0, 15})
    ->Args({500, 200, 15})
    ->Args({1000, 200, 15})
    ->Args({2000, 200, 15})
    ->Args({2000, 100, 15})  // with the line above: the slope in towers (and their projectiles)
    ->Args({2000, 200, 5})   // a third of the projectiles: the slope in projectiles
    ->Args({500, 0, 15})
    ->Args({2000, 0, 15})
    ->Iterations(600)
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
