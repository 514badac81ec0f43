// Builds a small scene in a world (a camera looking down at 55°, hex cells of several materials, a
// box, a sphere, a line, a sprite, particles and a text), draws it with the windowed backend into
// a letterboxed window, saves a screenshot and checks the pixels where the camera projects known
// objects against the colours the lighting predicts, and the frame's draw-call counts. Run by
// ctest as window.rendercheck (under the Xvfb that scripts/test starts).
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "../common/WindowCheck.h"

constexpr const char* Tool = "rendercheck";

#ifdef HEXHOLD_HAS_GL
#include "Platform/Backends/Gl/GlPalette.h"
#include "Platform/Camera.h"
#include "Platform/Log.h"
#include "Platform/Rendering/LineRenderer.h"
#include "Platform/Rendering/MeshRenderer.h"
#include "Platform/Rendering/ParticleEffect.h"
#include "Platform/Rendering/RenderList.h"
#include "Platform/Rendering/SpriteRenderer.h"
#include "Platform/Rendering/TextMesh.h"
#include "Platform/Transform.h"
#include "Utils/Palette.h"

namespace {
using namespace Platform;
namespace Palette = Hexhold::Palette;
using WindowCheck::Hex;
using WindowCheck::Near;

constexpr int Tolerance = 8;  // rasterisation and 8-bit rounding, per channel
// Not the reference screen's shape, so the screen is letterboxed: bars left and right.
constexpr int WindowWidth = 600, WindowHeight = 900;
constexpr float CellHeight = 0.12f;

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
    go->transform()->SetLocalPosition(position);
    go->transform()->SetLocalScale(scale);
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
    cameraObject->transform()->SetLocalPosition(-(cameraObject->transform()->forward() * 11.0f));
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
        {-1, 0, "Green", Palette::Owned, 0.0f},
        {0, 0, "Green", Palette::Owned, 0.0f},
        {1, 0, "Grey", Palette::Revealed, 0.0f},
        {-1, 1, "Fog", Palette::Fog, -0.06f},
        {0, 1, "Grey", Palette::Revealed, 0.0f},
        {1, 1, "Fog", Palette::Fog, -0.06f},
        {0, -1, "Highlighted", Palette::AcceptsTower, 0.0f},
        {1, -1, "Green", Palette::Owned, 0.0f},
    };
    for (const Cell& c : cells) {
        // The lattice: 0.9 between columns, 1.0 between rows, odd columns half a row up.
        const Vector3 at(0.9f * float(c.column), c.y, float(c.row) + (c.column % 2 != 0 ? 0.5f : 0.0f));
        auto* cell = Place(c.material, at)->AddComponent<MeshRenderer>(PrimitiveMesh::HexPrism, c.material);
        cell->circumradius = 0.5f;
        cell->height = CellHeight;
        scene.probes.push_back(
            {std::string(c.material) + " cell", at + Vector3(0, CellHeight * 0.5f, 0), light.Shade(c.color, up)});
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
    if (!WindowCheck::HasDisplay(Tool)) return WindowCheck::Skipped;
    Log::SetEcho(true);
    World world;
    std::string error;
    auto video = GlVideoBackend::Create(WindowWidth, WindowHeight, &error);
    if (!video) return WindowCheck::Fail(Tool, error);
    const Scene scene = Build();
    PngImage image;
    if (!WindowCheck::Shoot(Tool, world, *video, 4, screenshotPath, image)) return 1;

    std::vector<std::string> failures;
    const ReferenceScreen::Viewport v = ReferenceScreen::Fit(image.width, image.height);
    if (v.x < 10.0f) failures.push_back("the window was expected to be letterboxed at the sides");
    // Where the camera shows a world point, as the screenshot's column and row (from the top).
    const auto pixelOf = [&](const Vector3& world) {
        const Vector3 screen = scene.camera->WorldToScreenPoint(world);
        return WindowCheck::PixelOf(v, image.height, {screen.x, screen.y});
    };
    for (const Scene::Probe& probe : scene.probes) {
        const auto [x, y] = pixelOf(probe.world);
        if (x < 0 || y < 0 || x >= image.width || y >= image.height) {
            failures.push_back(probe.name + " projects off the screen");
            continue;
        }
        const unsigned char* pixel = image.At(x, y);
        if (!Near(pixel, probe.expected, Tolerance))
            failures.push_back(probe.name + " at (" + std::to_string(x) + ", " + std::to_string(y) +
                               "): " + Hex(pixel) + " where " + Hex(probe.expected) + " was expected");
        else
            std::printf("rendercheck: %-18s %s at (%d, %d)\n", probe.name.c_str(), Hex(pixel).c_str(), x, y);
    }

    // Text: enough pixels of the text's colour around its anchor.
    {
        const auto [cx, cy] = pixelOf(scene.textAnchor);
        int inked = 0;
        for (int y = std::max(0, cy - 40); y < std::min(image.height, cy + 40); ++y)
            for (int x = std::max(0, cx - 120); x < std::min(image.width, cx + 120); ++x)
                inked += Near(image.At(x, y), scene.textColor, 24) ? 1 : 0;
        if (inked < 30)
            failures.push_back("the text shows " + std::to_string(inked) + " pixels of its colour near its anchor");
        else
            std::printf("rendercheck: text               %d pixels of %s\n", inked, Hex(scene.textColor).c_str());
    }
    // The letterbox bar shows the background.
    {
        const Color middle = Lerp(GlPalette::BackgroundTop, GlPalette::BackgroundBottom, 0.5f);
        const unsigned char* bar = image.At(2, image.height / 2);
        if (!Near(bar, middle, 3))
            failures.push_back("the letterbox bar is " + Hex(bar) + ", not the background " + Hex(middle));
    }

    // One instanced draw per mesh and material: prisms in Green, Grey, Fog and Highlighted, a box, a sphere.
    const RenderStats& stats = video->LastFrameStats();
    const int expectedBatches = 6;
    const int expectedDraws =
        1 + expectedBatches + 1 /*lines*/ + 1 /*sprites*/ + 1 /*particles*/ + 2 /*text: regular and bold*/;
    const auto expect = [&](const char* what, int actual, int expected) {
        if (actual != expected)
            failures.push_back(std::string(what) + ": " + std::to_string(actual) + ", expected " +
                               std::to_string(expected));
    };
    expect("mesh batches", stats.meshBatches, expectedBatches);
    expect("mesh instances", stats.meshInstances, scene.meshes);
    expect("draw calls", stats.drawCalls, expectedDraws);
    expect("text draw calls", stats.textDrawCalls, 2);
    expect("glyphs", stats.glyphs, 4);    // "lvl" and "3"; spaces have none
    expect("sprites", stats.sprites, 2);  // the coin and the text's sprite
    expect("line corners", stats.lineVertices, 12);
    if (stats.particles <= 0) failures.push_back("no particles were drawn");
    if (RenderList::Current().stats.drawCalls != stats.drawCalls)
        failures.push_back("the world's render list holds other statistics");
    std::printf("rendercheck: %d draw calls, %d mesh batches for %d meshes, %d glyphs, %d particles\n", stats.drawCalls,
                stats.meshBatches, stats.meshInstances, stats.glyphs, stats.particles);

    return WindowCheck::Report(Tool, failures, image, screenshotPath);
}
}  // namespace

int main(int argc, char** argv) { return WindowCheck::Main(Tool, argc, argv, Run); }

#else

int main() { return WindowCheck::WithoutWindow(Tool); }

#endif
