// The render benchmark's scene (bench/RenderScene.h: Level6, 500 enemy units, 200 towers) on a
// page of its own, stepped and drawn on every animation frame as the game's page is. The page's
// frames are timed from outside (tests/web/bench.mjs, run by scripts/web --bench) against the
// native bench_render's BM_WholeFrame on the same scene in the same run.
#include <memory>
#include <string>

#include "Platform/Backends/Gl/GlBackend.h"
#include "Platform/Log.h"
#include "RenderScene.h"

int main() {
    Platform::Log::SetEcho(true);
    std::string error;
    // Alive for the page's whole life: RunFrames never returns here.
    static std::unique_ptr<Platform::VideoBackend> window = Platform::CreateGlVideoBackend(540, 960, &error);
    if (window == nullptr) {
        Platform::Log::Error("RenderBench: no WebGL2 canvas: " + error);
        return 1;
    }
    static RenderScene::RenderWorld scene({"Level6", 500, 200, false});
    if (!scene.ok) {
        Platform::Log::Error("RenderBench: the scene could not be set up");
        return 1;
    }
    Platform::Log::Info("RenderBench: ready, " + std::to_string(scene.meshRenderers) + " mesh renderers");
    window->RunFrames([] {
        window->PollEvents();
        scene.world->Step(RenderScene::Step);
        window->Present();
        return true;
    });
    return 0;
}
