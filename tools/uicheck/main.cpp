// Builds a small interface (a bordered rounded card, a text, a radially filled disc and, on a
// canvas of higher sorting order made first, a square over the card), draws it with the windowed
// backend into a letterboxed window, saves a screenshot and checks the pixels where the shapes
// must and must not be. Run by ctest as window.uicheck (under the Xvfb that scripts/test starts).
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#ifdef HEXHOLD_HAS_GL
#include "Platform/Backends/Gl/GlPalette.h"
#include "Platform/Backends/Gl/GlVideoBackend.h"
#include "Platform/Backends/Gl/PngFile.h"
#include "Platform/Backends/Gl/ReferenceScreen.h"
#include "Platform/GameObject.h"
#include "Platform/Log.h"
#include "Platform/Transform.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "Platform/World.h"

namespace {
using namespace Platform;

constexpr int Skipped = 77;   // what ctest reads as "skipped"
constexpr int Tolerance = 6;  // rasterisation and 8-bit rounding, per channel
constexpr int WindowWidth = 600, WindowHeight = 900;  // letterboxed: bars left and right

constexpr Color Gold{1.0f, 0xC8 / 255.0f, 0x3D / 255.0f};
constexpr Color Border{0x3A / 255.0f, 0x47 / 255.0f, 0x70 / 255.0f};
constexpr Color Red{0.9f, 0.1f, 0.1f};
constexpr Color Blue{0.1f, 0.4f, 0.95f};
constexpr Color Ink{0.2f, 1.0f, 0.45f};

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

GameObject* MakeCanvas(const char* name, int order) {
    GameObject* root = GameObject::Create(name);
    root->AddComponent<Canvas>()->sortingOrder = order;
    root->AddComponent<RectTransform>()->Stretch();
    return root;
}

RectTransform* Place(GameObject* canvas, const char* name, Vector2 size, Vector2 center) {
    auto* rt = GameObject::Create(name, canvas->transform())->AddComponent<RectTransform>();
    rt->SetAnchors({0, 0}, {0, 0});
    rt->sizeDelta = size;
    rt->anchoredPosition = center;
    return rt;
}

void Build() {
    // Made first but sorted higher: it must still draw over the card.
    GameObject* top = MakeCanvas("Top", 5);
    Place(top, "Overlay", {100, 100}, {540, 1200})->gameObject()->AddComponent<Image>()->color = Red;

    GameObject* canvas = MakeCanvas("Check", 0);
    auto* card = Place(canvas, "Card", {500, 300}, {540, 1200})->gameObject()->AddComponent<Image>();
    card->shape = SpriteShape::RoundedSquare;
    card->cornerRadius = 60;
    card->color = Gold;
    card->borderColor = Border;
    card->borderWidth = 12;
    auto* label = Place(canvas, "Label", {900, 160}, {540, 700})->gameObject()->AddComponent<Text>("HEX<b>HOLD</b>");
    label->fontSize = 96;
    label->color = Ink;
    auto* disc = Place(canvas, "Timer", {200, 200}, {540, 300})->gameObject()->AddComponent<Image>();
    disc->shape = SpriteShape::Disc;
    disc->color = Blue;
    disc->fillMethod = Image::FillMethod::Radial360;
    disc->fillAmount = 0.25f;  // clockwise from the top: the upper-right quarter
}

int Run(const std::string& screenshotPath) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        std::fprintf(stderr, "uicheck: skipped: no display (scripts/test starts Xvfb)\n");
        return Skipped;
    }
    Log::SetEcho(true);
    World world;
    std::string error;
    auto video = GlVideoBackend::Create(WindowWidth, WindowHeight, &error);
    if (!video) {
        std::fprintf(stderr, "uicheck: FAILED: %s\n", error.c_str());
        return 1;
    }
    Build();
    for (int frame = 0; frame < 3; ++frame) {
        if (!video->PollEvents()) {
            std::fprintf(stderr, "uicheck: FAILED: the window closed by itself\n");
            return 1;
        }
        world.Step(1.0f / 60.0f);
        video->Present();
    }
    if (!video->SaveScreenshot(screenshotPath)) {
        std::fprintf(stderr, "uicheck: FAILED: no screenshot\n");
        return 1;
    }
    PngImage image;
    if (!PngFile::Read(screenshotPath, image, &error)) {
        std::fprintf(stderr, "uicheck: FAILED: %s\n", error.c_str());
        return 1;
    }

    std::vector<std::string> failures;
    const ReferenceScreen::Viewport v = ReferenceScreen::Fit(image.width, image.height);
    // A canvas point (origin bottom-left) to the screenshot's column and row (from the top).
    const auto pixelOf = [&](Vector2 canvas) {
        const float x = v.x + canvas.x * v.width / float(ReferenceScreen::Width);
        const float y = v.y + canvas.y * v.height / float(ReferenceScreen::Height);
        return std::pair<int, int>(int(x), image.height - 1 - int(y));
    };
    const auto background = [&](int row) {
        const float up = (float(image.height - 1 - row) + 0.5f) / float(image.height);
        return Lerp(GlPalette::BackgroundBottom, GlPalette::BackgroundTop, up);
    };
    struct Probe {
        const char* name;
        Vector2 at;
        const Color* expected;  // null: the background
    };
    const Probe probes[] = {
        {"card", {540 - 150, 1200 + 60}, &Gold},
        {"card border", {540 - 250 + 6, 1200}, &Border},
        {"card's rounded corner", {540 - 250 + 6, 1200 + 150 - 6}, nullptr},
        {"higher canvas over the card", {540, 1200}, &Red},
        {"filled quarter", {540 + 50, 300 + 50}, &Blue},
        {"unfilled quarter", {540 - 50, 300 + 50}, nullptr},
        {"unfilled lower half", {540 + 50, 300 - 50}, nullptr},
        {"outside everything", {100, 1700}, nullptr},
    };
    for (const Probe& probe : probes) {
        const auto [x, y] = pixelOf(probe.at);
        const Color expected = probe.expected != nullptr ? *probe.expected : background(y);
        const unsigned char* pixel = image.At(x, y);
        if (!Near(pixel, expected, Tolerance))
            failures.push_back(std::string(probe.name) + " at (" + std::to_string(x) + ", " + std::to_string(y) + "): " + Hex(pixel) +
                               " where " + Hex(expected) + " was expected");
        else
            std::printf("uicheck: %-28s %s at (%d, %d)\n", probe.name, Hex(pixel).c_str(), x, y);
    }
    // The text: enough pixels of its colour in its rectangle, none above or below it.
    {
        int inside = 0, outside = 0;
        const auto [left, bottom] = pixelOf({90, 620});
        const auto [right, topRow] = pixelOf({990, 780});
        for (int y = 0; y < image.height; ++y)
            for (int x = left; x < right; ++x)
                if (Near(image.At(x, y), Ink, 40)) (y >= topRow && y <= bottom ? inside : outside) += 1;
        if (inside < 300) failures.push_back("the text shows " + std::to_string(inside) + " pixels of its colour in its rectangle");
        if (outside > 0) failures.push_back("the text's colour shows in " + std::to_string(outside) + " pixels outside its rectangle");
        std::printf("uicheck: text                         %d pixels of %s\n", inside, Hex(Ink).c_str());
    }
    const RenderStats& stats = video->LastFrameStats();
    if (stats.interfaceQuads != 3) failures.push_back("interface quads: " + std::to_string(stats.interfaceQuads) + ", expected 3");
    if (stats.interfaceTexts != 1) failures.push_back("interface texts: " + std::to_string(stats.interfaceTexts) + ", expected 1");
    if (stats.glyphs != 7) failures.push_back("glyphs: " + std::to_string(stats.glyphs) + ", expected 7");

    for (const std::string& failure : failures) std::fprintf(stderr, "uicheck: FAILED: %s\n", failure.c_str());
    if (!failures.empty()) return 1;
    std::printf("uicheck: ok: %dx%d screenshot %s\n", image.width, image.height, screenshotPath.c_str());
    return 0;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: uicheck SCREENSHOT.png\n");
        return 2;
    }
    return Run(argv[1]);
}

#else

int main() {
    std::fprintf(stderr, "uicheck: built without the windowed backend (HEXHOLD_WITH_GL=OFF)\n");
    return 1;
}

#endif
