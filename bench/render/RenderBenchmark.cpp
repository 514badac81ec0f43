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
// Beside the real time and the main thread's CPU time, `process_cpu_ms` is the CPU time of all the
// process's threads a frame, the software rasteriser's included: it grows with the pixels and
// triangles drawn and, unlike the real time, hardly with what else the machine is running.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <utility>

#include "RenderScene.h"

#ifdef HEXHOLD_HAS_GL
#include "Platform/Backends/Gl/GlVideoBackend.h"
#include "Platform/Log.h"
#include "Platform/Rendering/RenderList.h"

using namespace Hexhold;

namespace {

using RenderScene::RenderWorld;
using RenderScene::Setup;
using RenderScene::Step;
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

// HEXHOLD_BENCH_TRIANGLES=1 lists, for each scene, the renderers, triangles and vertices of each mesh.
void ListTriangles(const Setup& setup, const RenderWorld& w) {
    if (std::getenv("HEXHOLD_BENCH_TRIANGLES") == nullptr) return;
    std::fprintf(stderr, "%s, %d units, %d towers: %.0f triangles\n", setup.level.c_str(), setup.units, setup.towers,
                 w.triangles);
    for (const auto& [mesh, tally] : w.trianglesByMesh)
        std::fprintf(stderr, "  %-28s %5d renderers %8.0f triangles %8.0f vertices\n", mesh.c_str(), tally.renderers,
                     tally.triangles, tally.vertices);
}

// One world at a time: the engine keeps one current world.
RenderWorld* WorldOf(const Setup& setup) {
    static std::unique_ptr<RenderWorld> current;
    static Setup currentSetup{};
    if (current == nullptr || !(currentSetup == setup)) {
        current.reset();
        current = std::make_unique<RenderWorld>(setup);
        currentSetup = setup;
        if (current->ok) ListTriangles(setup, *current);
    }
    return current->ok ? current.get() : nullptr;
}

Setup SetupOf(const benchmark::State& state) {
    static const char* levels[] = {"Level6", "Level1"};
    return {levels[state.range(0)], static_cast<int>(state.range(1)), static_cast<int>(state.range(2)),
            state.range(3) != 0};
}

// HEXHOLD_BENCH_SCREENSHOT=DIR writes each scene as BM_DrawFrame drew it to
// DIR/<level>_<units>_<towers>[_per_object].png, to see what a change to the renderer did to it.
void Screenshot(const Setup& setup, Platform::GlVideoBackend& window) {
    const char* dir = std::getenv("HEXHOLD_BENCH_SCREENSHOT");
    if (dir == nullptr) return;
    window.SaveScreenshot(std::string(dir) + "/" + setup.level + "_" + std::to_string(setup.units) + "_" +
                          std::to_string(setup.towers) + (setup.perObject ? "_per_object" : "") + ".png");
}

double ProcessCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

void Report(benchmark::State& state, RenderWorld& w, Platform::GlVideoBackend& window, double processCpu) {
    const Platform::RenderStats& stats = window.LastFrameStats();
    state.counters["draw_calls"] = stats.drawCalls;
    state.counters["mesh_batches"] = stats.meshBatches;
    state.counters["mesh_instances"] = stats.meshInstances;
    state.counters["mesh_renderers"] = w.meshRenderers;
    state.counters["shadows"] = stats.shadows;
    state.counters["glyphs"] = stats.glyphs;
    state.counters["triangles"] = w.triangles;
    state.counters["process_cpu_ms"] = 1e3 * processCpu / static_cast<double>(state.iterations());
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
    const double cpuBefore = ProcessCpuSeconds();
    for (auto _ : state) {
        window->PollEvents();
        window->Present();
    }
    Report(state, *w, *window, ProcessCpuSeconds() - cpuBefore);
    Screenshot(SetupOf(state), *window);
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
    const double cpuBefore = ProcessCpuSeconds();
    for (auto _ : state) {
        window->PollEvents();
        w->world->Step(Step);
        window->Present();
    }
    Report(state, *w, *window, ProcessCpuSeconds() - cpuBefore);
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
