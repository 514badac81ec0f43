// A whole battle on a 2,500-cell map, headless, in the game's context: enemy units from the real
// spawner walking their barracks' paths, towers built by the tower manager from their templates
// shooting at them, and the projectiles of the real projectile spawner in flight. One tick is one
// step of the frame loop at 60 frames per second. The same world without units and towers is the
// baseline; the battle runs with 500, 1,000 and 2,000 units, 100 and 200 towers and two rates of
// fire, to show how the tick grows with units, towers and projectiles.
// Heap allocations are counted through the global allocation functions, replaced below.
#include <benchmark/benchmark.h>
#include "BenchField.h"

#include "BenchContext.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "AttackingUnitView.h"
#include "Managers/EnemiesManager.h"
#include "Managers/HexManager.h"
#include "Managers/ProgressManager.h"
#include "Managers/TowersManager.h"
#include "Options/CommonOptions.h"
#include "Options/Config.h"
#include "Options/OptionsRoot.h"
#include "PathfindingManager.h"
#include "Platform/GameObject.h"
#include "Platform/KeyValueStore.h"
#include "Platform/Log.h"
#include "Platform/Transform.h"
#include "Platform/World.h"
#include "Prefabs/BulletTemplates.h"
#include "Prefabs/LevelMapLoader.h"
#include "Prefabs/TowerTemplates.h"
#include "Prefabs/UnitTemplates.h"
#include "Startup/MainContext.h"
#include "Utils/CoroutineExecutor.h"
#include "Utils/Signals.h"
#include "Views/EnemyBarracksView.h"
#include "Views/EnemySpawnerView.h"
#include "Views/FieldHex.h"
#include "Views/TowersAndBullets/BulletsSpawnerView.h"

// ---- Counting heap allocations ----

namespace {
// One thread runs the game; the count need not be atomic.
unsigned long long allocations = 0;

void* Allocate(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void* AllocateAligned(std::size_t size, std::align_val_t align) {
    ++allocations;
    const std::size_t a = static_cast<std::size_t>(align);
    if (void* p = std::aligned_alloc(a, (size + a - 1) / a * a)) return p;
    throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new(std::size_t size, std::align_val_t align) { return AllocateAligned(size, align); }
void* operator new[](std::size_t size, std::align_val_t align) { return AllocateAligned(size, align); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

using namespace Hexhold;

namespace {

constexpr int Side = 50;
constexpr int BarrackColumns[] = {5, 18, 31, 44};
constexpr float Step = 1.0f / 60.0f;
constexpr int WarmTicks = 300;

// A 50 x 50 open field, all of it revealed: the base at the foot of the middle column, four
// barracks along the top edge.
std::string FieldMapText() {
    return BenchField(
        Side, {std::begin(BarrackColumns), std::end(BarrackColumns)}, [](int, int) { return "Empty"; },
        [](int, int) { return "Visible"; });
}

// The game booted as the tests boot it, the field loaded, `unitCount` units spawned along the
// barracks' paths (slow and tough, so that the battle holds still while it is measured) and, with
// units, `towerCount` towers of six kinds beside the paths, each firing `fireRate` shots a second.
struct BattleWorld {
    Platform::KeyValueStore store;
    std::unique_ptr<Platform::World> world;
    std::unique_ptr<MainContext> context;
    EnemiesManager* enemies = nullptr;
    BulletsSpawnerView* bullets = nullptr;
    int towers = 0;
    bool ok = false;

    BattleWorld(int unitCount, int towerCount, float fireRate) {
        LevelMapLoader::Register();
        world = std::make_unique<Platform::World>();
        world->UseStore(&store);
        context = BootBenchContext([fireRate](Config& config, CommonOptions& common) {
            for (UnitInfo& info : config.balanceConfig.UnitInfos) info.Speed = 0.2f;
            for (TowerConfig& tower : config.balanceConfig.TowerLevels)
                for (TowerInfo& level : tower.LevelsInfo) level.FireRate = fireRate;
            common.TowerPrefabs = TowerTemplates::All();
        });
        if (context == nullptr) return;
        auto* spawner = Platform::GameObject::Create("EnemySpawner")->AddComponent<EnemySpawnerView>();
        for (UnitType type : AllUnitTypes) spawner->unitPrefabs.push_back({type, UnitTemplates::Get(type)});
        bullets = Platform::GameObject::Create("BulletsSpawner")->AddComponent<BulletsSpawnerView>();
        bullets->bulletPrefabs = BulletTemplates::All();
        world->Step(Step);

        auto prefab = LevelMapLoader::FromText("assets/Levels/BattleBench.json", "BattleBench", FieldMapText());
        if (prefab == nullptr) return;
        prefab->Instantiate();
        world->Step(Step);
        enemies = context->Get<EnemiesManager>();
        const std::vector<EnemyBarracksView*> barracks = enemies->EnemyBarracks;
        if (barracks.size() != std::size(BarrackColumns)) return;
        for (EnemyBarracksView* barrack : barracks)
            if (barrack->PathToPlayerBase.size() < 30) return;
        if (unitCount == 0) {
            ok = Warm();
            return;
        }

        // Towers on the cells beside the paths, clear of the base and the barracks.
        std::vector<FieldHex*> onPath;
        for (EnemyBarracksView* barrack : barracks)
            onPath.insert(onPath.end(), barrack->PathToPlayerBase.begin(), barrack->PathToPlayerBase.end());
        auto* hexManager = context->Get<HexManager>();
        auto* towersManager = context->Get<TowersManager>();
        static constexpr TowerType towerKinds[] = {TowerType::MachineGun, TowerType::Shotgun, TowerType::Mortar,
                                                   TowerType::Tesla,      TowerType::Canon,   TowerType::Sniper};
        for (FieldHex* hex : std::vector<FieldHex*>(hexManager->AllHexes)) {
            if (towers == towerCount) break;
            if (hex->SpawnHexType() != HexType::Empty || hex->CoordinatesY < 8 || hex->CoordinatesY > Side - 4)
                continue;
            if (std::find(onPath.begin(), onPath.end(), hex) != onPath.end()) continue;
            const Platform::Vector3 at = hex->transform()->position();
            bool beside = false;
            for (FieldHex* p : onPath) {
                const Platform::Vector3 d = p->transform()->position() - at;
                beside = beside || d.x * d.x + d.z * d.z < 2.5f * 2.5f;
            }
            if (!beside) continue;
            if (towersManager->SpawnTower(hex, towerKinds[towers % std::size(towerKinds)], false) != nullptr) ++towers;
        }
        world->Step(Step);
        // Building may have moved the paths; the units take them as they are now.
        for (int i = 0; i < unitCount; ++i) {
            EnemyBarracksView* barrack = barracks[static_cast<size_t>(i) % barracks.size()];
            const auto& path = barrack->PathToPlayerBase;
            const size_t start = (static_cast<size_t>(i) / barracks.size()) % (path.size() - 12);
            static constexpr UnitType kinds[] = {UnitType::Normal, UnitType::Speedling, UnitType::Brute,
                                                 UnitType::NormalElite};
            context->Get<SpawnEnemySignal>()->Dispatch(
                kinds[static_cast<size_t>(i) % std::size(kinds)],
                std::vector<FieldHex*>(path.begin() + static_cast<long>(start), path.end()), 1.0e6f, barrack);
        }
        ok = Warm();
    }

    // Until every pool has grown to the battle's size.
    bool Warm() {
        for (int i = 0; i < WarmTicks; ++i) world->Step(Step);
        return true;
    }

    // What the battle has come to: the units' summed hit points and the sum of their positions'
    // coordinates. A faster tick must leave both exactly as they were.
    std::pair<double, double> Identity() const {
        double hp = 0, at = 0;
        for (const AttackingUnitView* unit : enemies->AttackingUnits) {
            hp += unit->CurrentHP();
            const Platform::Vector3 p = unit->transform()->position();
            at += static_cast<double>(p.x) + p.y + p.z;
        }
        return {hp, at};
    }

    size_t Flying() const {
        size_t n = 0;
        for (const auto& [type, pool] : bullets->Pools) n += bullets->ActiveCount(type);
        return n;
    }

    ~BattleWorld() {
        world.reset();
        context.reset();
    }
};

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
