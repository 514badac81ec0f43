// Compares a part of a screenshot of the game with a reference image kept in the repository, with
// a tolerance: a pixel differs when one of its channels is further than TOLERANCE from the
// reference's, and the check fails when more than SHARE of the part's pixels differ (the software
// rasteriser rounds edges and glyphs a little differently from run to run and machine to machine).
// The part is a rectangle of the 1080×1920 reference screen, from its top-left corner, mapped into
// the letterboxed screenshot. Run by ctest as part of the windowed reference-screen scenarios.
//
//   screencompare SCREENSHOT.png REFERENCE.png X Y W H [--tolerance T] [--share S] [--update]
//
// --update writes the screenshot's part as the new reference instead (after a change to the look
// made on purpose), and says so.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "../common/WindowCheck.h"

constexpr const char* Tool = "screencompare";

#ifdef HEXHOLD_HAS_GL
#include "Platform/Backends/Gl/PngFile.h"
#include "Platform/Backends/Gl/ReferenceScreen.h"

namespace {

bool ParseNumber(const char* text, double& out) {
    char* end = nullptr;
    out = std::strtod(text, &end);
    return end != text && *end == '\0';
}

int Run(int argc, char** argv) {
    if (argc < 7) {
        std::fprintf(stderr, "usage: %s SCREENSHOT.png REFERENCE.png X Y W H [--tolerance T] [--share S] [--update]\n",
                     Tool);
        return 2;
    }
    double region[4];
    for (int i = 0; i < 4; ++i)
        if (!ParseNumber(argv[3 + i], region[i]) || region[i] < 0) {
            std::fprintf(stderr, "%s: not a place on the screen: %s\n", Tool, argv[3 + i]);
            return 2;
        }
    double tolerance = 24, share = 0.02;
    bool update = false;
    for (int i = 7; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--update")
            update = true;
        else if ((arg == "--tolerance" || arg == "--share") && i + 1 < argc &&
                 ParseNumber(argv[i + 1], arg == "--share" ? share : tolerance))
            ++i;
        else {
            std::fprintf(stderr, "%s: unknown or incomplete option %s\n", Tool, arg.c_str());
            return 2;
        }
    }

    Platform::PngImage shot;
    std::string error;
    if (!Platform::PngFile::Read(argv[1], shot, &error))
        return WindowCheck::Fail(Tool, std::string(argv[1]) + ": " + error);
    // The part of the reference screen in the screenshot's pixels.
    const Platform::ReferenceScreen::Viewport v = Platform::ReferenceScreen::Fit(shot.width, shot.height);
    const double scale = v.width / Platform::ReferenceScreen::Width;
    const int x0 = int(v.x + region[0] * scale), y0 = int(shot.height - v.y - v.height + region[1] * scale);
    const int w = int(region[2] * scale), h = int(region[3] * scale);
    if (w <= 0 || h <= 0 || x0 < 0 || y0 < 0 || x0 + w > shot.width || y0 + h > shot.height)
        return WindowCheck::Fail(Tool, "the part lies outside the screenshot");
    Platform::PngImage part;
    part.width = w;
    part.height = h;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const unsigned char* p = shot.At(x0 + x, y0 + y);
            part.rgba.insert(part.rgba.end(), {p[0], p[1], p[2], 255});
        }
    if (update) {
        if (!Platform::PngFile::Write(argv[2], part, &error)) return WindowCheck::Fail(Tool, error);
        std::printf("%s: wrote the reference %s (%dx%d)\n", Tool, argv[2], w, h);
        return 0;
    }

    Platform::PngImage reference;
    if (!Platform::PngFile::Read(argv[2], reference, &error))
        return WindowCheck::Fail(Tool, std::string(argv[2]) + ": " + error);
    if (reference.width != w || reference.height != h)
        return WindowCheck::Fail(Tool, "the reference is " + std::to_string(reference.width) + "x" +
                                           std::to_string(reference.height) + ", the screenshot's part " +
                                           std::to_string(w) + "x" + std::to_string(h) +
                                           " (a window of another size?)");
    int differing = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const unsigned char* a = part.At(x, y);
            const unsigned char* b = reference.At(x, y);
            for (int c = 0; c < 3; ++c)
                if (std::abs(int(a[c]) - int(b[c])) > tolerance) {
                    ++differing;
                    break;
                }
        }
    const double differs = double(differing) / double(w * h);
    std::printf("%s: %d of %d pixels differ from %s (%.2f %%, at most %.2f %%)\n", Tool, differing, w * h, argv[2],
                differs * 100.0, share * 100.0);
    if (differs > share) {
        const std::string failed = std::string(argv[1]) + ".part.png";
        Platform::PngFile::Write(failed, part, nullptr);
        return WindowCheck::Fail(Tool, "the screen differs from its reference; what it showed is in " + failed);
    }
    return 0;
}
}  // namespace

int main(int argc, char** argv) { return Run(argc, argv); }

#else

int main() { return WindowCheck::WithoutWindow(Tool); }

#endif
