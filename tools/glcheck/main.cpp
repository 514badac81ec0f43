// Opens the windowed backend, shows a few frames, saves a screenshot and checks that it shows the
// background. Run by ctest as window.glcheck (under the Xvfb that scripts/test starts).
#include <cstdio>
#include <cstdlib>
#include <string>

#ifdef HEXHOLD_HAS_GL
#include "Platform/Backends/Gl/GlBackend.h"
#include "Platform/Backends/Gl/GlPalette.h"
#include "Platform/Backends/Gl/PngFile.h"
#include "Platform/Log.h"
#include "Platform/Services.h"

namespace {
using namespace Platform;

// The exit code ctest reads as "skipped".
constexpr int Skipped = 77;
constexpr int Tolerance = 3;  // rounding and interpolation, in 8-bit steps

int Fail(const std::string& message) {
    std::fprintf(stderr, "glcheck: FAILED: %s\n", message.c_str());
    return 1;
}

std::string Hex(const unsigned char* p) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", p[0], p[1], p[2]);
    return text;
}

// Whether the pixel is `expected` within the tolerance; otherwise the difference is described.
bool Matches(const unsigned char* pixel, const Color& expected, std::string& why) {
    const float channels[3] = {expected.r, expected.g, expected.b};
    for (int i = 0; i < 3; ++i) {
        const int want = int(channels[i] * 255.0f + 0.5f);
        if (std::abs(int(pixel[i]) - want) > Tolerance) {
            char text[64];
            std::snprintf(text, sizeof text, "#%02X%02X%02X", int(expected.r * 255.0f + 0.5f), int(expected.g * 255.0f + 0.5f),
                          int(expected.b * 255.0f + 0.5f));
            why = Hex(pixel) + " where " + text + " was expected";
            return false;
        }
    }
    return true;
}

int Run(const std::string& screenshotPath) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        std::fprintf(stderr, "glcheck: skipped: no display (scripts/test starts Xvfb)\n");
        return Skipped;
    }
    Log::SetEcho(true);
    std::string error;
    auto video = CreateGlVideoBackend(540, 960, &error);
    if (!video) return Fail(error);
    if (video->IsHeadless()) return Fail("the windowed backend says it is headless");
    auto audio = CreateAlAudioBackend();
    std::printf("glcheck: sound device: %s\n", audio->HasDevice() ? "yes" : "no");

    const double start = video->Now();
    for (int frame = 0; frame < 3; ++frame) {
        if (!video->PollEvents()) return Fail("the window closed by itself");
        video->Present();
    }
    if (video->Now() < start) return Fail("the window clock went backwards");

    const std::string clipText = "glcheck clipboard \xE2\x9C\x93";
    Clipboard::SetText(clipText);
    if (Clipboard::GetText() != clipText) return Fail("the clipboard gave back '" + Clipboard::GetText() + "'");

    if (!video->SaveScreenshot(screenshotPath)) return Fail("no screenshot was written to " + screenshotPath);
    PngImage image;
    if (!PngFile::Read(screenshotPath, image, &error)) return Fail(error);
    if (image.width <= 0 || image.height <= image.width)
        return Fail("the screenshot is " + std::to_string(image.width) + "x" + std::to_string(image.height) + ", not portrait");

    const Color middle = Lerp(GlPalette::BackgroundTop, GlPalette::BackgroundBottom, 0.5f);
    const int centreX = image.width / 2;
    struct Probe {
        const char* where;
        int row;
        Color expected;
    };
    const Probe probes[] = {
        {"centre", image.height / 2, middle},
        {"top edge", 0, GlPalette::BackgroundTop},
        {"bottom edge", image.height - 1, GlPalette::BackgroundBottom},
    };
    for (const Probe& probe : probes) {
        std::string why;
        if (!Matches(image.At(centreX, probe.row), probe.expected, why)) return Fail(std::string("background at the ") + probe.where + ": " + why);
    }
    std::printf("glcheck: ok: %dx%d screenshot %s, centre %s\n", image.width, image.height, screenshotPath.c_str(),
                Hex(image.At(centreX, image.height / 2)).c_str());
    return 0;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: glcheck SCREENSHOT.png\n");
        return 2;
    }
    return Run(argv[1]);
}

#else

int main() {
    std::fprintf(stderr, "glcheck: built without the windowed backend (HEXHOLD_WITH_GL=OFF)\n");
    return 1;
}

#endif
