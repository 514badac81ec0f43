// Checks a screenshot of the game against the probes the game logged while it ran: each probe
// names a point of the 1080×1920 reference screen and the colour the scene's light gives what is
// drawn there (see the play-script command probe-cells). The screenshot shows the reference
// screen letterboxed in the window, so each point is mapped into it first. Run by ctest as part
// of window.render-cells, so that a renderer that draws the map wrongly, or not at all, fails.
//
//   pixelcheck SCREENSHOT.png GAME.log [--require NAME ...]
//
// --require names looks (the probe's name up to its "(") that must have been probed.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#ifdef HEXHOLD_HAS_GL
#include "Platform/Backends/Gl/PngFile.h"
#include "Platform/Backends/Gl/ReferenceScreen.h"
#include "Platform/Math.h"

namespace {

struct Probe {
    std::string name;
    float x = 0.0f, y = 0.0f;  // reference pixels from the top-left corner
    Platform::Color expected;
    int tolerance = 0;
};

// Lines "... RenderProbe NAME X Y #RRGGBB TOLERANCE"; the last probe of a name wins, as the last
// frame is the one on the screenshot.
bool ReadProbes(const std::string& path, std::vector<Probe>& probes, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = path + ": cannot read the log";
        return false;
    }
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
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

std::string Look(const std::string& probeName) { return probeName.substr(0, probeName.find('(')); }

std::string Hex(const unsigned char* p) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", p[0], p[1], p[2]);
    return text;
}

int Distance(const unsigned char* pixel, const Platform::Color& c) {
    const float channels[3] = {c.r, c.g, c.b};
    int worst = 0;
    for (int i = 0; i < 3; ++i) worst = std::max(worst, std::abs(int(pixel[i]) - int(channels[i] * 255.0f + 0.5f)));
    return worst;
}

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
    if (!ReadProbes(argv[2], probes, error)) {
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
        char expected[8];
        std::snprintf(expected, sizeof expected, "#%02X%02X%02X", int(probe.expected.r * 255 + 0.5f),
                      int(probe.expected.g * 255 + 0.5f), int(probe.expected.b * 255 + 0.5f));
        if (distance > probe.tolerance)
            failures.push_back(probe.name + " at (" + std::to_string(x) + ", " + std::to_string(y) +
                               "): " + Hex(pixel) + " where " + expected + " was expected (off by " +
                               std::to_string(distance) + ", allowed " + std::to_string(probe.tolerance) + ")");
        else
            std::printf("pixelcheck: %-24s %s at (%d, %d), expected %s\n", probe.name.c_str(), Hex(pixel).c_str(), x, y,
                        expected);
    }
    for (const std::string& look : required)
        if (!probedLooks.contains(look)) failures.push_back("no probe of " + look + " was logged");
    if (probes.empty()) failures.push_back("the log holds no probes");
    for (const std::string& failure : failures) std::fprintf(stderr, "pixelcheck: FAILED: %s\n", failure.c_str());
    if (!failures.empty()) return 1;
    std::printf("pixelcheck: ok: %zu probes on a %dx%d screenshot\n", probes.size(), image.width, image.height);
    return 0;
}

}  // namespace

int main(int argc, char** argv) { return Run(argc, argv); }

#else

int main() {
    std::fprintf(stderr, "pixelcheck: built without the windowed backend (HEXHOLD_WITH_GL=OFF)\n");
    return 1;
}

#endif
