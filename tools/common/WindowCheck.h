#pragma once
// What the window checks (glcheck, rendercheck, uicheck, pixelcheck) share: comparing screenshot
// pixels with expected colours, the round of drawing frames into a window and reading back its
// screenshot, and the checks' report and command line. Header-only and included by relative path:
// CMake makes one executable per folder under tools/ that holds sources, and this one holds none.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Math.h"

#ifdef HEXHOLD_HAS_GL
#include "Platform/Backends/Gl/GlVideoBackend.h"
#include "Platform/Backends/Gl/PngFile.h"
#include "Platform/Backends/Gl/ReferenceScreen.h"
#include "Platform/World.h"
#endif

namespace WindowCheck {

// What ctest reads as "skipped" (the tests' SKIP_RETURN_CODE).
inline constexpr int Skipped = 77;

inline std::string Hex(const unsigned char* pixel) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", pixel[0], pixel[1], pixel[2]);
    return text;
}

inline std::string Hex(const Platform::Color& c) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", int(c.r * 255 + 0.5f), int(c.g * 255 + 0.5f),
                  int(c.b * 255 + 0.5f));
    return text;
}

// The largest difference of one channel between a pixel and a colour, in 8-bit steps.
inline int Distance(const unsigned char* pixel, const Platform::Color& c) {
    const float channels[3] = {c.r, c.g, c.b};
    int worst = 0;
    for (int i = 0; i < 3; ++i) worst = std::max(worst, std::abs(int(pixel[i]) - int(channels[i] * 255.0f + 0.5f)));
    return worst;
}

inline bool Near(const unsigned char* pixel, const Platform::Color& expected, int tolerance) {
    return Distance(pixel, expected) <= tolerance;
}

inline int Fail(const char* tool, const std::string& message) {
    std::fprintf(stderr, "%s: FAILED: %s\n", tool, message.c_str());
    return 1;
}

// `tool SCREENSHOT.png`: runs the check on that path, or says how it is called.
inline int Main(const char* tool, int argc, char** argv, int (*run)(const std::string& screenshotPath)) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s SCREENSHOT.png\n", tool);
        return 2;
    }
    return run(argv[1]);
}

// The check's exit code when the tool was built without a window to draw in.
inline int WithoutWindow(const char* tool) {
    std::fprintf(stderr, "%s: built without the windowed backend (HEXHOLD_WITH_GL=OFF)\n", tool);
    return 1;
}

#ifdef HEXHOLD_HAS_GL

// Whether there is a display to open a window on; when there is none, says the check is skipped.
inline bool HasDisplay(const char* tool) {
    if (std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY")) return true;
    std::fprintf(stderr, "%s: skipped: no display (scripts/test starts Xvfb)\n", tool);
    return false;
}

// Steps the world and draws it for `frames` frames, then saves the window's screenshot at `path`
// and reads it into `image`. False, after saying what failed, when any of that fails.
inline bool Shoot(const char* tool, Platform::World& world, Platform::GlVideoBackend& video, int frames,
                  const std::string& path, Platform::PngImage& image) {
    const auto failed = [tool](const std::string& why) {
        Fail(tool, why);
        return false;
    };
    for (int frame = 0; frame < frames; ++frame) {
        if (!video.PollEvents()) return failed("the window closed by itself");
        world.Step(1.0f / 60.0f);
        video.Present();
    }
    if (!video.SaveScreenshot(path)) return failed("no screenshot");
    std::string error;
    if (!Platform::PngFile::Read(path, image, &error)) return failed(error);
    return true;
}

// A reference-screen point (origin bottom-left) to the screenshot's column and row (from the top),
// the reference screen being `v` in a screenshot `imageHeight` rows high.
inline std::pair<int, int> PixelOf(const Platform::ReferenceScreen::Viewport& v, int imageHeight,
                                   Platform::Vector2 point) {
    const float x = v.x + point.x * v.width / float(Platform::ReferenceScreen::Width);
    const float y = v.y + point.y * v.height / float(Platform::ReferenceScreen::Height);
    return {int(x), imageHeight - 1 - int(y)};
}

// Says every failure, or that the screenshot passed; the check's exit code.
inline int Report(const char* tool, const std::vector<std::string>& failures, const Platform::PngImage& image,
                  const std::string& path) {
    for (const std::string& failure : failures) Fail(tool, failure);
    if (!failures.empty()) return 1;
    std::printf("%s: ok: %dx%d screenshot %s\n", tool, image.width, image.height, path.c_str());
    return 0;
}

#endif

}  // namespace WindowCheck
