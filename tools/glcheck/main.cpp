// Opens the windowed backend, shows a few frames, saves a screenshot and checks that it shows the
// background. Run by ctest as window.glcheck (under the Xvfb that scripts/test starts).
#include <cstdio>
#include <string>

#include "../common/WindowCheck.h"

// Runs one pass that stops at the first failure: the display check comes first, then the window
// and sound, a few frames with the clock read around them, a clipboard round trip, and last the
// pixels of the saved screenshot. The pixels are read back from the PNG on disk, so drawing,
// saving and decoding all have to work for the colours to match. The exit code is 0 for a pass, 1
// for a failure and 77 for a skip.
constexpr const char* Tool = "glcheck";

#ifdef HEXHOLD_HAS_GL
#include "Platform/Backends/Gl/GlBackend.h"
#include "Platform/Backends/Gl/GlPalette.h"
#include "Platform/Backends/Gl/PngFile.h"
#include "Platform/Log.h"
#include "Platform/Services.h"

namespace {
using namespace Platform;
using WindowCheck::Hex;

constexpr int Tolerance = 3;  // rounding and interpolation, in 8-bit steps

int Fail(const std::string& message) { return WindowCheck::Fail(Tool, message); }

int Run(const std::string& screenshotPath) {
    // Must come before the backend is created: without a display that would count as a failure,
    // not a skip.
    if (!WindowCheck::HasDisplay(Tool)) return WindowCheck::Skipped;
    Log::SetEcho(true);
    std::string error;
    auto video = CreateGlVideoBackend(540, 960, &error);
    if (!video) return Fail(error);
    if (video->IsHeadless()) return Fail("the windowed backend says it is headless");
    auto audio = CreateAlAudioBackend();
    // A missing sound device is only printed; it doesn't fail the check.
    std::printf("glcheck: sound device: %s\n", audio->HasDevice() ? "yes" : "no");

    const double start = video->Now();
    for (int frame = 0; frame < 3; ++frame) {
        if (!video->PollEvents()) return Fail("the window closed by itself");
        video->Present();
    }
    // Equal readings pass; only a smaller one fails.
    if (video->Now() < start) return Fail("the window clock went backwards");

    // The last three bytes are one UTF-8 character, so the round trip also covers text beyond
    // ASCII.
    const std::string clipText = "glcheck clipboard \xE2\x9C\x93";
    Clipboard::SetText(clipText);
    if (Clipboard::GetText() != clipText) return Fail("the clipboard gave back '" + Clipboard::GetText() + "'");

    if (!video->SaveScreenshot(screenshotPath)) return Fail("no screenshot was written to " + screenshotPath);
    PngImage image;
    if (!PngFile::Read(screenshotPath, image, &error)) return Fail(error);
    // A square image fails too. Past this test both sides are positive, so the probed rows and
    // column lie inside the image.
    if (image.width <= 0 || image.height <= image.width)
        return Fail("the screenshot is " + std::to_string(image.width) + "x" + std::to_string(image.height) +
                    ", not portrait");

    const Color middle = Lerp(GlPalette::BackgroundTop, GlPalette::BackgroundBottom, 0.5f);
    const int centreX = image.width / 2;
    struct Probe {
        const char* where;
        int row;
        Color expected;
    };
    // Row 0 is the top of the screenshot; at 960 rows the probes read rows 480, 0 and 959.
    const Probe probes[] = {
        {"centre", image.height / 2, middle},
        {"top edge", 0, GlPalette::BackgroundTop},
        {"bottom edge", image.height - 1, GlPalette::BackgroundBottom},
    };
    for (const Probe& probe : probes) {
        const unsigned char* pixel = image.At(centreX, probe.row);
        if (!WindowCheck::Near(pixel, probe.expected, Tolerance))
            return Fail(std::string("background at the ") + probe.where + ": " + Hex(pixel) + " where " +
                        Hex(probe.expected) + " was expected");
    }
    std::printf("glcheck: ok: %dx%d screenshot %s, centre %s\n", image.width, image.height, screenshotPath.c_str(),
                Hex(image.At(centreX, image.height / 2)).c_str());
    return 0;
}
}  // namespace

int main(int argc, char** argv) { return WindowCheck::Main(Tool, argc, argv, Run); }

#else

int main() { return WindowCheck::WithoutWindow(Tool); }

#endif
