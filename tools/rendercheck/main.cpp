// Builds a small scene in a world (a camera looking down at 55°, hex cells of several materials, a
// box, a sphere, a line, a sprite, particles and a text), draws it with the windowed backend into
// a letterboxed window, saves a screenshot and checks the pixels where the camera projects known
// objects against the colours the lighting predicts, and the frame's draw-call counts. Run by
// ctest as window.rendercheck (under the Xvfb that scripts/test starts).
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#ifdef HEXHOLD_HAS_GL
#include "Platform/Backends/Gl/GlPalette.h"
#include "Platform/Backends/Gl/GlVideoBackend.h"
#include "Platform/Backends/Gl/PngFile.h"
#include "Platform/Backends/Gl/ReferenceScreen.h"
#include "Platform/Camera.h"
#include "Platform/Log.h"
#include "Platform/Rendering/LineRenderer.h"
#include "Platform/Rendering/MeshRenderer.h"
#include "Platform/Rendering/ParticleEffect.h"
#include "Platform/Rendering/RenderList.h"
#include "Platform/Rendering/SpriteRenderer.h"
#include "Platform/Rendering/TextMesh.h"
#include "Platform/Transform.h"
#include "Platform/World.h"
#include "Utils/Palette.h"

namespace {
using namespace Platform;
namespace Palette = Hexhold::Palette;

constexpr int Skipped = 77;  // what ctest reads as "skipped"
constexpr int Tolerance = 8;  // rasterisation and 8-bit rounding, per channel
// Not the reference screen's shape, so the screen is letterboxed: bars left and right.
constexpr int WindowWidth = 600, WindowHeight = 900;
constexpr float CellHeight = 0.12f;

std::string Hex(const unsigned char* p) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", p[0], p[1], p[2]);
    return text;
}

std::string Hex(const Color& c) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", int(c.r * 255 + 0.5f), int(c.g * 255 + 0.5f), int(c.b * 255 + 0.5f));
    return text;
}

bool Near(const unsigned char* pixel, const Color& expected, int tolerance) {
    const float channels[3] = {expected.r, expected.g, expected.b};
    for (int i = 0; i < 3; ++i)
        if (std::abs(int(pixel[i]) - int(channels[i] * 255.0f + 0.5f)) > tolerance) return false;
    return true;
}

struct Scene {
    Camera* camera = nullptr;
    struct Probe {
        std::string name;
        Vector3 world;
        Color expected;
    };
    std::vector<Probe> probes;
    Vector3 textAnchor{0.0f};
    Color textColor;
    int meshes = 0;
};

GameObject* Place(const char* name, Vector3 position, Vector3 scale = Vector3(1.0f)) {
    GameObject* go = GameObject::Create(name);
    go->transform()->localPosition = position;
    go->transform()->localScale = scale;
    return go;
}

Scene Build() {
    Scene scene;
    RenderList& list = RenderList::Current();
    Materials& materials = list.materials;
    materials.Define("Fog", Palette::Fog);
    materials.Define("Grey", Palette::Revealed);
    materials.Define("Green", Palette::Owned);
    materials.Define("Highlighted", Palette::AcceptsTower);
    materials.Define("Barrack", Palette::Barrack);
    materials.Define("Gold", Palette::Gold);
    materials.Define("BlockedPath", Material{Palette::Blocked, Color::Black(), true, false});
    list.sprites.Define("Coin", Sprite{SpriteShape::Disc, Palette::Gold});

    GameObject* cameraObject = Place("Main Camera", Vector3(0.0f));
    cameraObject->tag = "MainCamera";
    cameraObject->transform()->SetLocalEulerAngles(Vector3(55, 0, 0));
    // Eleven units back from the map's centre along the view.
    cameraObject->transform()->localPosition = -(cameraObject->transform()->forward() * 11.0f);
    scene.camera = cameraObject->AddComponent<Camera>();
    scene.camera->fieldOfView = 40.0f;

    const Lighting& light = list.lighting;
    const Vector3 up(0, 1, 0);
    struct Cell {
        int column, row;
        const char* material;
        Color color;
        float y;
    };
    const Cell cells[] = {
        {-1, 0, "Green", Palette::Owned, 0.0f},    {0, 0, "Green", Palette::Owned, 0.0f},  {1, 0, "Grey", Palette::Revealed, 0.0f},
        {-1, 1, "Fog", Palette::Fog, -0.06f},      {0, 1, "Grey", Palette::Revealed, 0.0f}, {1, 1, "Fog", Palette::Fog, -0.06f},
        {0, -1, "Highlighted", Palette::AcceptsTower, 0.0f}, {1, -1, "Green", Palette::Owned, 0.0f},
    };
    for (const Cell& c : cells) {
        // The lattice: 0.9 between columns, 1.0 between rows, odd columns half a row up.
        const Vector3 at(0.9f * float(c.column), c.y, float(c.row) + (c.column % 2 != 0 ? 0.5f : 0.0f));
        auto* cell = Place(c.material, at)->AddComponent<MeshRenderer>(PrimitiveMesh::HexPrism, c.material);
        cell->circumradius = 0.5f;
        cell->height = CellHeight;
        scene.probes.push_back({std::string(c.material) + " cell", at + Vector3(0, CellHeight * 0.5f, 0), light.Shade(c.color, up)});
        ++scene.meshes;
    }

    const Vector3 boxAt(-1.5f, 0.25f, -1.2f);
    Place("barrack", boxAt, Vector3(0.5f))->AddComponent<MeshRenderer>(PrimitiveMesh::Box, "Barrack");
    scene.probes.push_back({"box top", boxAt + Vector3(0, 0.25f, 0), light.Shade(Palette::Barrack, up)});
    const Vector3 sphereAt(1.5f, 0.4f, 2.0f);
    Place("coin sphere", sphereAt, Vector3(0.7f))->AddComponent<MeshRenderer>(PrimitiveMesh::Sphere, "Gold");
    const Vector3 facing = -scene.camera->transform()->forward();
    scene.probes.push_back({"sphere", sphereAt + facing * 0.35f, light.Shade(Palette::Gold, facing)});
    scene.meshes += 2;

    auto* path = Place("path", Vector3(0.0f))->AddComponent<LineRenderer>();
    path->SetPositions({{-1.8f, 0.2f, 2.6f}, {0.0f, 0.2f, 2.6f}, {1.8f, 0.2f, 2.6f}});
    path->SetWidth(0.16f);
    path->material = "BlockedPath";
    scene.probes.push_back({"line", Vector3(-0.9f, 0.2f, 2.6f), Palette::Blocked});

    const Vector3 coinAt(-1.5f, 0.6f, 1.9f);
    auto* coin = Place("coin", coinAt, Vector3(0.6f))->AddComponent<SpriteRenderer>("Coin");
    coin->billboard = true;
    scene.probes.push_back({"sprite", coinAt, Palette::Gold});

    auto* sparks = Place("sparks", Vector3(0.0f, 1.0f, 3.4f))->AddComponent<ParticleEffect>();
    sparks->settings.loop = true;
    sparks->settings.count = 20;
    sparks->Play();

    scene.textAnchor = Vector3(0.0f, 0.6f, -2.0f);
    scene.textColor = Palette::PriceAffordable;
    auto* label = Place("label", scene.textAnchor)->AddComponent<TextMesh>("lvl <b>3</b> <sprite=0>");
    label->fontSize = 5.0f;
    label->color = scene.textColor;
    label->billboard = true;
    list.sprites.SetTextSprite(0, "Coin");
    return scene;
}

int Run(const std::string& screenshotPath) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        std::fprintf(stderr, "rendercheck: skipped: no display (scripts/test starts Xvfb)\n");
        return Skipped;
    }
    Log::SetEcho(true);
    World world;
    std::string error;
    auto video = GlVideoBackend::Create(WindowWidth, WindowHeight, &error);
    if (!video) {
        std::fprintf(stderr, "rendercheck: FAILED: %s\n", error.c_str());
        return 1;
    }
    const Scene scene = Build();
    for (int frame = 0; frame < 4; ++frame) {
        if (!video->PollEvents()) {
            std::fprintf(stderr, "rendercheck: FAILED: the window closed by itself\n");
            return 1;
        }
        world.Step(1.0f / 60.0f);
        video->Present();
    }
    if (!video->SaveScreenshot(screenshotPath)) {
        std::fprintf(stderr, "rendercheck: FAILED: no screenshot\n");
        return 1;
    }
    PngImage image;
    if (!PngFile::Read(screenshotPath, image, &error)) {
        std::fprintf(stderr, "rendercheck: FAILED: %s\n", error.c_str());
        return 1;
    }

    std::vector<std::string> failures;
    const ReferenceScreen::Viewport v = ReferenceScreen::Fit(image.width, image.height);
    if (v.x < 10.0f) failures.push_back("the window was expected to be letterboxed at the sides");
    // A reference-screen point (origin bottom-left) to the screenshot's column and row (from the top).
    const auto pixelOf = [&](const Vector3& world) {
        const Vector3 screen = scene.camera->WorldToScreenPoint(world);
        const float x = v.x + screen.x * v.width / float(ReferenceScreen::Width);
        const float y = v.y + screen.y * v.height / float(ReferenceScreen::Height);
        return std::pair<int, int>(int(x), image.height - 1 - int(y));
    };
    for (const Scene::Probe& probe : scene.probes) {
        const auto [x, y] = pixelOf(probe.world);
        if (x < 0 || y < 0 || x >= image.width || y >= image.height) {
            failures.push_back(probe.name + " projects off the screen");
            continue;
        }
        const unsigned char* pixel = image.At(x, y);
        if (!Near(pixel, probe.expected, Tolerance))
            failures.push_back(probe.name + " at (" + std::to_string(x) + ", " + std::to_string(y) + "): " + Hex(pixel) + " where " +
                               Hex(probe.expected) + " was expected");
        else
            std::printf("rendercheck: %-18s %s at (%d, %d)\n", probe.name.c_str(), Hex(pixel).c_str(), x, y);
    }

    // Text: enough pixels of the text's colour around its anchor.
    {
        const auto [cx, cy] = pixelOf(scene.textAnchor);
        int inked = 0;
        for (int y = std::max(0, cy - 40); y < std::min(image.height, cy + 40); ++y)
            for (int x = std::max(0, cx - 120); x < std::min(image.width, cx + 120); ++x) inked += Near(image.At(x, y), scene.textColor, 24) ? 1 : 0;
        if (inked < 30) failures.push_back("the text shows " + std::to_string(inked) + " pixels of its colour near its anchor");
        else std::printf("rendercheck: text               %d pixels of %s\n", inked, Hex(scene.textColor).c_str());
    }
    // The letterbox bar shows the background.
    {
        const Color middle = Lerp(GlPalette::BackgroundTop, GlPalette::BackgroundBottom, 0.5f);
        const unsigned char* bar = image.At(2, image.height / 2);
        if (!Near(bar, middle, 3)) failures.push_back("the letterbox bar is " + Hex(bar) + ", not the background " + Hex(middle));
    }

    // One instanced draw per mesh and material: prisms in Green, Grey, Fog and Highlighted, a box, a sphere.
    const RenderStats& stats = video->LastFrameStats();
    const int expectedBatches = 6;
    const int expectedDraws = 1 + expectedBatches + 1 /*lines*/ + 1 /*sprites*/ + 1 /*particles*/ + 2 /*text: regular and bold*/;
    const auto expect = [&](const char* what, int actual, int expected) {
        if (actual != expected) failures.push_back(std::string(what) + ": " + std::to_string(actual) + ", expected " + std::to_string(expected));
    };
    expect("mesh batches", stats.meshBatches, expectedBatches);
    expect("mesh instances", stats.meshInstances, scene.meshes);
    expect("draw calls", stats.drawCalls, expectedDraws);
    expect("text draw calls", stats.textDrawCalls, 2);
    expect("glyphs", stats.glyphs, 4);  // "lvl" and "3"; spaces have none
    expect("sprites", stats.sprites, 2);  // the coin and the text's sprite
    expect("line corners", stats.lineVertices, 12);
    if (stats.particles <= 0) failures.push_back("no particles were drawn");
    if (RenderList::Current().stats.drawCalls != stats.drawCalls) failures.push_back("the world's render list holds other statistics");
    std::printf("rendercheck: %d draw calls, %d mesh batches for %d meshes, %d glyphs, %d particles\n", stats.drawCalls, stats.meshBatches,
                stats.meshInstances, stats.glyphs, stats.particles);

    for (const std::string& failure : failures) std::fprintf(stderr, "rendercheck: FAILED: %s\n", failure.c_str());
    if (!failures.empty()) return 1;
    std::printf("rendercheck: ok: %dx%d screenshot %s\n", image.width, image.height, screenshotPath.c_str());
    return 0;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: rendercheck SCREENSHOT.png\n");
        return 2;
    }
    return Run(argv[1]);
}

#else

int main() {
    std::fprintf(stderr, "rendercheck: built without the windowed backend (HEXHOLD_WITH_GL=OFF)\n");
    return 1;
}

#endif
