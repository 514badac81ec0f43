// Drawing the largest level in a window on this machine's renderer (Mesa's software rasteriser
// under Xvfb in CI): Level6's 148 cells in their looks, the base, 500 enemy units and 200 towers
// from the game's own templates, through the level's camera. The batched renderer (one instanced
// draw per mesh and material) against the same scene drawn one draw call per object (every
// renderer given a material of its own), in the same run; and the same scene with half the units
// and towers, and on the smallest level, to show that the draw calls do not grow with the number
// of cells or of units of one kind.
//
// BM_DrawFrame times what the window does for a frame (build the frame, draw, show); the game's
// logic is not stepped while it is timed. BM_WholeFrame adds one step of the game's frame loop.
#include <benchmark/benchmark.h>

#include "BenchContext.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#ifdef HEXHOLD_HAS_GL
#include "Managers/HexManager.h"
#include "Managers/ProgressManager.h"
#include "Options/CommonOptions.h"
#include "Options/Config.h"
#include "Options/OptionsRoot.h"
#include "Platform/Backends/Gl/GlVideoBackend.h"
#include "Platform/GameObject.h"
#include "Platform/KeyValueStore.h"
#include "Platform/Log.h"
#include "Platform/Rendering/MeshRenderer.h"
#include "Platform/Rendering/RenderList.h"
#include "Platform/Resources.h"
#include "Platform/Transform.h"
#include "Platform/World.h"
#include "Prefabs/TowerTemplates.h"
#include "Prefabs/UnitTemplates.h"
#include "Startup/MainContext.h"
#include "Utils/CoroutineExecutor.h"
#include "Prefabs/CameraRig.h"
#include "Views/CameraView.h"
#include "Views/FieldHex.h"
#include "Prefabs/LevelMapLoader.h"

using namespace Hexhold;

namespace {

constexpr float Step = 1.0f / 60.0f;
constexpr int WindowWidth = 540, WindowHeight = 960;  // the game's window
// HEXHOLD_BENCH_WINDOW=WIDTHxHEIGHT draws into a window of that size instead (a phone's 1080x1920).
std::pair<int, int> WindowSize() {
    const char* asked = std::getenv("HEXHOLD_BENCH_WINDOW");
    int width = 0, height = 0;
    if (asked != nullptr && std::sscanf(asked, "%dx%d", &width, &height) == 2 && width > 0 && height > 0)
        return {width, height};
    return {WindowWidth, WindowHeight};
}

// The window, opened once: GLFW holds one at a time, and it draws whichever world is current.
Platform::GlVideoBackend* Window() {
    static std::unique_ptr<Platform::GlVideoBackend> window = [] {
        std::unique_ptr<Platform::GlVideoBackend> made;
        if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr) return made;
        std::string error;
        const auto [width, height] = WindowSize();
        made = Platform::GlVideoBackend::Create(width, height, &error);
        if (made == nullptr) Platform::Log::Error("bench_render: " + error);
        return made;
    }();
    return window.get();
}

struct Setup {
    std::string level;
    int units;
    int towers;
    bool perObject;  // the baseline: one draw call per renderer
    bool operator==(const Setup&) const = default;
};

// The game's context booted as the tests boot it, the level loaded and opened a little (some
// cells owned, some for sale, the rest under fog, as early in a level), units standing over the
// map and towers on the cells.
struct RenderWorld {
    Platform::KeyValueStore store;
    std::unique_ptr<Platform::World> world;
    std::unique_ptr<MainContext> context;
    int meshRenderers = 0;
    double triangles = 0;  // of the meshes, per frame
    bool ok = false;

    explicit RenderWorld(const Setup& setup) {
        LevelMapLoader::Register();
        world = std::make_unique<Platform::World>();
        world->UseStore(&store);
        context = BootBenchContext();
        if (context == nullptr) return;
        CameraRig::Create();
        world->Step(Step);

        std::string text;
        if (!Platform::Resources::ReadText("Levels/" + setup.level + ".json", text)) return;
        auto prefab = LevelMapLoader::FromText("assets/Levels/" + setup.level + ".json", setup.level, text);
        if (prefab == nullptr) return;
        prefab->Instantiate();
        for (int i = 0; i < 60; ++i) world->Step(Step);  // the opening moments
        auto* hexManager = context->Get<HexManager>();
        if (hexManager->AllHexes.empty()) return;
        // A few more cells bought, as a little into the level.
        int bought = 0;
        for (FieldHex* hex : std::vector<FieldHex*>(hexManager->AllHexes))
            if (bought < 8 && hex->VisibilityState() == HexVisibilityState::CanBePurchased) {
                hexManager->BuyHex(hex, true);
                ++bought;
            }
        for (int i = 0; i < 60; ++i) world->Step(Step);

        std::vector<FieldHex*> ground;
        for (FieldHex* hex : hexManager->AllHexes)
            if (hex->SpawnHexType() != HexType::Hole) ground.push_back(hex);
        Platform::Transform* unitsRoot = Platform::GameObject::Create("Units")->transform();
        static constexpr UnitType unitKinds[] = {UnitType::Normal, UnitType::Speedling, UnitType::Brute,
                                                 UnitType::TowerDestroyer, UnitType::NormalElite};
        for (int i = 0; i < setup.units; ++i) {
            Platform::GameObject* unit =
                UnitTemplates::Get(unitKinds[i % std::size(unitKinds)])->Instantiate(unitsRoot);
            // Several to a cell, spread a little around its centre.
            const FieldHex* cell = ground[static_cast<size_t>(i * 7) % ground.size()];
            const float angle = 2.399963f * static_cast<float>(i);
            unit->transform()->SetPosition(cell->transform()->position() +
                                           Platform::Vector3(0.3f * std::cos(angle), 0.1f, 0.3f * std::sin(angle)));
        }
        static constexpr TowerType towerKinds[] = {TowerType::MachineGun, TowerType::Shotgun, TowerType::Mortar,
                                                   TowerType::Tesla,      TowerType::Canon,   TowerType::Sniper};
        Platform::Transform* towersRoot = Platform::GameObject::Create("Towers")->transform();
        for (int i = 0; i < setup.towers; ++i) {
            Platform::GameObject* tower =
                TowerTemplates::Get(towerKinds[i % std::size(towerKinds)])->Instantiate(towersRoot);
            const FieldHex* cell = ground[static_cast<size_t>(i) % ground.size()];
            // Past the map's cells, a second layer of towers stands a little aside.
            const float aside = static_cast<float>(static_cast<size_t>(i) / ground.size()) * 0.25f;
            tower->transform()->SetPosition(cell->transform()->position() + Platform::Vector3(aside, 0.1f, -aside));
        }
        world->Step(Step);

        Platform::RenderList& list = Platform::RenderList::Current();
        meshRenderers = list.Count(Platform::RenderKind::Mesh);
        std::vector<int> trianglesOf;
        for (int m = 0; m < Platform::Meshes::Count(); ++m)
            trianglesOf.push_back(Platform::Meshes::Build(static_cast<Platform::PrimitiveMesh>(m)).TriangleCount());
        list.ForEach<Platform::MeshRenderer>(
            [&](Platform::MeshRenderer& r) { triangles += trianglesOf[static_cast<size_t>(r.mesh)]; });
        if (setup.perObject) {
            // Each renderer its own copy of its material: the same picture, no batching.
            int n = 0;
            list.ForEach<Platform::MeshRenderer>([&](Platform::MeshRenderer& r) {
                const std::string name = "Solo" + std::to_string(n++);
                list.materials.Define(name, list.materials.Resolve(r.material));
                r.material = name;
            });
        }
        ok = true;
    }

    ~RenderWorld() {
        world.reset();
        context.reset();
    }
};

// One world at a time: the engine keeps one current world.
RenderWorld* WorldOf(const Setup& setup) {
    static std::unique_ptr<RenderWorld> current;
    static Setup currentSetup{};
    if (current == nullptr || !(currentSetup == setup)) {
        current.reset();
        current = std::make_unique<RenderWorld>(setup);
        currentSetup = setup;
    }
    return current->ok ? current.get() : nullptr;
}

Setup SetupOf(const benchmark::State& state) {
    static const char* levels[] = {"Level6", "Level1"};
    return {levels[state.range(0)], static_cast<int>(state.range(1)), static_cast<int>(state.range(2)),
            state.range(3) != 0};
}

void Report(benchmark::State& state, RenderWorld& w, Platform::GlVideoBackend& window) {
    const Platform::RenderStats& stats = window.LastFrameStats();
    state.counters["draw_calls"] = stats.drawCalls;
    state.counters["mesh_batches"] = stats.meshBatches;
    state.counters["mesh_instances"] = stats.meshInstances;
    state.counters["mesh_renderers"] = w.meshRenderers;
    state.counters["glyphs"] = stats.glyphs;
    state.counters["triangles"] = w.triangles;
}

// Arguments: level (0 Level6, 1 Level1), units, towers, one draw call per object (1) or batched (0).
void BM_DrawFrame(benchmark::State& state) {
    Platform::GlVideoBackend* window = Window();
    if (window == nullptr) {
        state.SkipWithError("no window: run under a display (Xvfb)");
        return;
    }
    RenderWorld* w = WorldOf(SetupOf(state));
    if (w == nullptr) {
        state.SkipWithError("the benchmark's world could not be set up");
        return;
    }
    for (int i = 0; i < 3; ++i) window->Present();  // settle the driver's caches
    for (auto _ : state) {
        window->PollEvents();
        window->Present();
    }
    Report(state, *w, *window);
}

void BM_WholeFrame(benchmark::State& state) {
    Platform::GlVideoBackend* window = Window();
    if (window == nullptr) {
        state.SkipWithError("no window: run under a display (Xvfb)");
        return;
    }
    RenderWorld* w = WorldOf(SetupOf(state));
    if (w == nullptr) {
        state.SkipWithError("the benchmark's world could not be set up");
        return;
    }
    for (auto _ : state) {
        window->PollEvents();
        w->world->Step(Step);
        window->Present();
    }
    Report(state, *w, *window);
}

void Arguments(benchmark::internal::Benchmark* b) {
    b->ArgNames({"level6_0_level1_1", "units", "towers", "per_object"});
    b->Args({0, 500, 200, 0});  // the goal
    b->Args({0, 500, 200, 1});  // its baseline
    b->Args({0, 250, 100, 0});  // half the units and towers
    b->Args({1, 500, 200, 0});  // the smallest level
    b->Args({0, 0, 0, 0});      // the map alone
    b->UseRealTime()->Unit(benchmark::kMillisecond);
}

}  // namespace

BENCHMARK(BM_DrawFrame)->Apply(Arguments);
BENCHMARK(BM_WholeFrame)->Args({0, 500, 200, 0})->Args({0, 500, 200, 1})->UseRealTime()->Unit(benchmark::kMillisecond);

#else

namespace {
void BM_DrawFrame(benchmark::State& state) { state.SkipWithError("built without the windowed backend"); }
}  // namespace
BENCHMARK(BM_DrawFrame);

#endif

BENCHMARK_MAIN();
