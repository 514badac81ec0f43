// Builds a small interface (a bordered rounded card, a text, a radially filled disc and, on a
// canvas of higher sorting order made first, a square over the card), draws it with the windowed
// backend into a letterboxed window, saves a screenshot and checks the pixels where the shapes
// must and must not be. Run by ctest as window.uicheck (under the Xvfb that scripts/test starts).
#include <cstdio>
#include <string>
#include <vector>

#include "../common/WindowCheck.h"

constexpr const char* Tool = "uicheck";

#ifdef HEXHOLD_HAS_GL
#include "Platform/Backends/Gl/GlPalette.h"
#include "Platform/GameObject.h"
#include "Platform/Log.h"
#include "Platform/Transform.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"

namespace {
using namespace Platform;
using WindowCheck::Hex;
using WindowCheck::Near;

constexpr int Tolerance = 6;                          // rasterisation and 8-bit rounding, per channel
constexpr int WindowWidth = 600, WindowHeight = 900;  // letterboxed: bars left and right

constexpr Color Gold{1.0f, 0xC8 / 255.0f, 0x3D / 255.0f};
constexpr Color Border{0x3A / 255.0f, 0x47 / 255.0f, 0x70 / 255.0f};
constexpr Color Red{0.9f, 0.1f, 0.1f};
constexpr Color Blue{0.1f, 0.4f, 0.95f};
constexpr Color Ink{0.2f, 1.0f, 0.45f};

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
    if (!WindowCheck::HasDisplay(Tool)) return WindowCheck::Skipped;
    Log::SetEcho(true);
    World world;
    std::string error;
    auto video = GlVideoBackend::Create(WindowWidth, WindowHeight, &error);
    if (!video) return WindowCheck::Fail(Tool, error);
    Build();
    PngImage image;
    if (!WindowCheck::Shoot(Tool, world, *video, 3, screenshotPath, image)) return 1;

    std::vector<std::string> failures;
    const ReferenceScreen::Viewport v = ReferenceScreen::Fit(image.width, image.height);
    // A canvas point (origin bottom-left) to the screenshot's column and row (from the top).
    const auto pixelOf = [&](Vector2 canvas) { return WindowCheck::PixelOf(v, image.height, canvas); };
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
            failures.push_back(std::string(probe.name) + " at (" + std::to_string(x) + ", " + std::to_string(y) +
                               "): " + Hex(pixel) + " where " + Hex(expected) + " was expected");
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
        if (inside < 300)
            failures.push_back("the text shows " + std::to_string(inside) + " pixels of its colour in its rectangle");
        if (outside > 0)
            failures.push_back("the text's colour shows in " + std::to_string(outside) +
                               " pixels outside its rectangle");
        std::printf("uicheck: text                         %d pixels of %s\n", inside, Hex(Ink).c_str());
    }
    const RenderStats& stats = video->LastFrameStats();
    if (stats.interfaceQuads != 3)
        failures.push_back("interface quads: " + std::to_string(stats.interfaceQuads) + ", expected 3");
    if (stats.interfaceTexts != 1)
        failures.push_back("interface texts: " + std::to_string(stats.interfaceTexts) + ", expected 1");
    if (stats.glyphs != 7) failures.push_back("glyphs: " + std::to_string(stats.glyphs) + ", expected 7");

    return WindowCheck::Report(Tool, failures, image, screenshotPath);
}
}  // namespace

int main(int argc, char** argv) { return WindowCheck::Main(Tool, argc, argv, Run); }

#else

int main() { return WindowCheck::WithoutWindow(Tool); }

#endif
