// Checks a screenshot of the game against the probes the game logged while it ran: each probe
// names a point of the 1080×1920 reference screen and the colour the scene's light (or the
// interface) gives what is drawn there (see the play-script commands probe-cells and probe-ui).
// The screenshot shows the reference screen letterboxed in the window, so each point is mapped
// into it first. Run by ctest as part of window.render-cells and window.hud, so that a renderer
// that draws the map or the HUD wrongly, or not at all, fails.
//
//   pixelcheck SCREENSHOT.png GAME.log [--require NAME ...]
//
// --require names looks (the probe's name up to its "(" or "#") that must have been probed.
// Area probes ("RenderProbeArea NAME X0 Y0 X1 Y1 #RRGGBB TOLERANCE FRACTION", see the play-script
// command probe-ui-text) name a rectangle, top-left to bottom-right, at least FRACTION of whose
// pixels must be of the colour: a text's ink, whose glyphs fall where the font puts them.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../common/WindowCheck.h"

#ifdef HEXHOLD_HAS_GL
#include "Platform/Backends/Gl/PngFile.h"
#include "Platform/Backends/Gl/ReferenceScreen.h"
#include "Platform/Math.h"

namespace {
using WindowCheck::Distance;
using WindowCheck::Hex;

struct Probe {
    std::string name;
    float x = 0.0f, y = 0.0f;  // reference pixels from the top-left corner
    Platform::Color expected;
    int tolerance = 0;
};

struct AreaProbe {
    std::string name;
    float x0 = 0.0f, y0 = 0.0f, x1 = 0.0f, y1 = 0.0f;  // reference pixels from the top-left corner
    Platform::Color expected;
    int tolerance = 0;
    float fraction = 0.0f;
};

// Lines "... RenderProbe NAME X Y #RRGGBB TOLERANCE" (and the area probes); the last probe of a
// name wins, as the last frame is the one on the screenshot.
bool ReadProbes(const std::string& path, std::vector<Probe>& probes, std::vector<AreaProbe>& areas,
                std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = path + ": cannot read the log";
        return false;
    }
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (const size_t area = line.find("RenderProbeArea "); area != std::string::npos) {
            std::istringstream words(line.substr(area + 16));
            AreaProbe probe;
            std::string colour;
            if (!(words >> probe.name >> probe.x0 >> probe.y0 >> probe.x1 >> probe.y1 >> colour >> probe.tolerance >>
                  probe.fraction) ||
                !Platform::Color::TryParseHex(colour.c_str(), probe.expected) || probe.x1 <= probe.x0 ||
                probe.y1 <= probe.y0) {
                error = path + ":" + std::to_string(number) + ": a malformed area probe: " + line;
                return false;
            }
            std::erase_if(areas, [&](const AreaProbe& a) { return a.name == probe.name; });
            areas.push_back(probe);
            continue;
        }
        const size_t at = line.find("RenderProbe ");
        if (at == std::string::npos) continue;
        std::istringstream words(line.substr(at + 12));
        Probe probe;
        std::string colour;
        if (!(words >> probe.name >> probe.x >> probe.y >> colour >> probe.tolerance) ||
            !Platform::Color::TryParseHex(colour.c_str(), probe.expected)) {
            error = path + ":" + std::to_string(number) + ": a malformed probe: " + line;
            return false;
        }
        std::erase_if(probes, [&](const Probe& p) { return p.name == probe.name; });
        probes.push_back(probe);
    }
    return true;
}

std::string Look(const std::string& probeName) { return probeName.substr(0, probeName.find_first_of("(#")); }

int Run(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: pixelcheck SCREENSHOT.png GAME.log [--require NAME ...]\n");
        return 2;
    }
    std::set<std::string> required;
    for (int i = 3; i < argc; ++i) {
        if (std::string(argv[i]) == "--require") continue;
        required.insert(argv[i]);
    }
    std::string error;
    std::vector<Probe> probes;
    std::vector<AreaProbe> areas;
    if (!ReadProbes(argv[2], probes, areas, error)) {
        std::fprintf(stderr, "pixelcheck: FAILED: %s\n", error.c_str());
        return 1;
    }
    Platform::PngImage image;
    if (!Platform::PngFile::Read(argv[1], image, &error)) {
        std::fprintf(stderr, "pixelcheck: FAILED: %s\n", error.c_str());
        return 1;
    }
    const Platform::ReferenceScreen::Viewport v = Platform::ReferenceScreen::Fit(image.width, image.height);
    const float top = float(image.height) - (v.y + v.height);  // the reference screen's top row in the image

    std::vector<std::string> failures;
    std::set<std::string> probedLooks;
    for (const Probe& probe : probes) {
        const int x = int(v.x + probe.x * v.width / float(Platform::ReferenceScreen::Width));
        const int y = int(top + probe.y * v.height / float(Platform::ReferenceScreen::Height));
        if (x < 0 || y < 0 || x >= image.width || y >= image.height) {
            failures.push_back(probe.name + " lies off the screenshot");
            continue;
        }
        probedLooks.insert(Look(probe.name));
        const unsigned char* pixel = image.At(x, y);
        const int distance = Distance(pixel, probe.expected);
        const std::string expected = Hex(probe.expected);
        if (distance > probe.tolerance)
            failures.push_back(probe.name + " at (" + std::to_string(x) + ", " + std::to_string(y) +
                               "): " + Hex(pixel) + " where " + expected + " was expected (off by " +
                               std::to_string(distance) + ", allowed " + std::to_string(probe.tolerance) + ")");
        else
            std::printf("pixelcheck: %-24s %s at (%d, %d), expected %s\n", probe.name.c_str(), Hex(pixel).c_str(), x, y,
                        expected.c_str());
    }
    for (const AreaProbe& area : areas) {
        const int left = std::max(0, int(v.x + area.x0 * v.width / float(Platform::ReferenceScreen::Width)));
        const int right = std::min(image.width, int(v.x + area.x1 * v.width / float(Platform::ReferenceScreen::Width)));
        const int upper = std::max(0, int(top + area.y0 * v.height / float(Platform::ReferenceScreen::Height)));
        const int lower =
            std::min(image.height, int(top + area.y1 * v.height / float(Platform::ReferenceScreen::Height)));
        if (right <= left || lower <= upper) {
            failures.push_back(area.name + " lies off the screenshot");
            continue;
        }
        probedLooks.insert(Look(area.name));
        int matching = 0;
        for (int y = upper; y < lower; ++y)
            for (int x = left; x < right; ++x)
                matching += Distance(image.At(x, y), area.expected) <= area.tolerance ? 1 : 0;
        const int pixels = (right - left) * (lower - upper);
        const int needed = std::max(1, int(std::ceil(area.fraction * float(pixels))));
        const std::string where = "(" + std::to_string(left) + ", " + std::to_string(upper) + ")-(" +
                                  std::to_string(right) + ", " + std::to_string(lower) + ")";
        if (matching < needed)
            failures.push_back(area.name + " in " + where + ": " + std::to_string(matching) + " of " +
                               std::to_string(pixels) + " pixels near " + Hex(area.expected) + ", at least " +
                               std::to_string(needed) + " expected");
        else
            std::printf("pixelcheck: %-24s %d of %d pixels near %s in %s\n", area.name.c_str(), matching, pixels,
                        Hex(area.expected).c_str(), where.c_str());
    }
    for (const std::string& look : required)
        if (!probedLooks.contains(look)) failures.push_back("no probe of " + look + " was logged");
    if (probes.empty() && areas.empty()) failures.push_back("the log holds no probes");
    for (const std::string& failure : failures) std::fprintf(stderr, "pixelcheck: FAILED: %s\n", failure.c_str());
    if (!failures.empty()) return 1;
    std::printf("pixelcheck: ok: %zu probes on a %dx%d screenshot\n", probes.size() + areas.size(), image.width,
                image.height);
    return 0;
}

}  // namespace

int main(int argc, char** argv) { return Run(argc, argv); }

#else

int main() { return WindowCheck::WithoutWindow("pixelcheck"); }

#endif
