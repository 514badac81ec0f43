/*
 * Registers three script commands that check the interface: two work out what the screen should
 * show and log it as probe records, and one compares a text's content directly. The factories
 * check the arguments and create a command, whose single Tick finds its object by path, does its
 * work and returns true, on failure too, after reporting through script.Fail. The two probes
 * rebuild the layout, build a UiFrame and ask UiProbe for the colours expected there. Positions
 * are computed with y growing upwards and flipped by ToScript only for the log.
 */
#include "ScriptCommands/InterfaceProbeCommands.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "Platform/GameObject.h"
#include "Platform/Input.h"
#include "Platform/Log.h"
#include "Platform/NumberText.h"
#include "Platform/PlayScript/PlayScript.h"
#include "Platform/Rendering/RichText.h"
#include "Platform/Transform.h"
#include "Platform/UI/LayoutGroup.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/UiFrame.h"
#include "Platform/UI/UiProbe.h"
#include "Platform/World.h"

namespace Hexhold {

namespace {

using Platform::Vector2;

// Rasterising and 8-bit rounding, per channel.
constexpr int ProbeTolerance = 8;
// The anti-aliased glyphs' pixels that count as ink, and the share of a line's band they must fill.
constexpr int InkTolerance = 96;
// In a band of 500 pixels, for example, 25 must count as ink.
constexpr float InkFraction = 0.05f;
// DejaVu Sans, over the height from ascent to descent: the ascent, and the band of the small
// letters above the baseline that every line of text inks.
constexpr float Ascent = 0.797f;
// Both are multiples of the font size: at size 20 the band runs from 3 to 8 pixels above the
// baseline.
constexpr float SmallLettersLow = 0.15f, SmallLettersHigh = 0.4f;

std::string Hex(const Platform::Color& c) { return c.ToHex(); }

// Rounds to the nearest whole number, halves away from zero, so 12.5 gives 13 and -0.5 gives -1.
std::string Int(float v) { return std::to_string(static_cast<int>(std::lround(v))); }

// The object at a path of names: the first active object of the first name, then below it.
Platform::GameObject* FindPath(const std::string& path) {
    size_t start = 0;
    Platform::GameObject* go = nullptr;
    while (start <= path.size()) {
        // The last name has no slash after it, so the end of the path stands in for one. For "A/B"
        // the names are cut at 0 to 1 and 2 to 3; start then becomes 4, past the size of 3, and
        // the loop ends.
        const size_t slash = std::min(path.find('/', start), path.size());
        const std::string name = path.substr(start, slash - start);
        if (go == nullptr) {
            go = Platform::World::Current().Find(name);
        } else {
            Platform::Transform* child = go->transform()->Find(name);
            go = child != nullptr ? child->gameObject() : nullptr;
        }
        // Checked at each step, so a missing or inactive object anywhere along the path ends the
        // search and the next step can use go without a null test.
        if (go == nullptr || !go->activeInHierarchy()) return nullptr;
        start = slash + 1;
    }
    return go;
}

// Accepts null so that FindPath's result can be passed straight in. The object's own text wins
// over one further down, which lets a path name a button rather than its label.
Platform::Text* TextAt(Platform::GameObject* go) {
    if (go == nullptr) return nullptr;
    if (auto* text = go->GetComponent<Platform::Text>()) return text;
    return go->GetComponentInChildren<Platform::Text>();
}

// Script pixels: the reference screen from its top-left corner.
Vector2 ToScript(Vector2 screen) { return {screen.x, static_cast<float>(Platform::Input::screenHeight()) - screen.y}; }

class ProbeUiCommand : public Platform::ScriptCommand {
public:
    ProbeUiCommand(std::string path, Vector2 offset, bool offsetGiven)
            : path(std::move(path)), offset(offset), offsetGiven(offsetGiven) {}

    bool Tick(Platform::PlayScript& script, float) override {
        const std::string command = "probe-ui " + path + ": ";
        Platform::GameObject* go = FindPath(path);
        if (go == nullptr) {
            script.Fail(command + "no such active object");
            return true;
        }
        // Must come before the frame is built, since the rectangles read below are taken from that
        // frame and would otherwise miss pending layout changes.
        Platform::LayoutGroup::RebuildAll();
        const Platform::UiFrame frame = Platform::UiFrame::Build();
        const Platform::UiDrawItem* item = frame.Find(go);
        if (item == nullptr) {
            script.Fail(command + "the object draws nothing");
            return true;
        }
        // The offset is in canvas units and the rectangle in screen pixels: at a scale factor of
        // 2, an offset of (10, 5) moves the point 20 pixels right and 10 up.
        const Vector2 point = item->screenRect.center() + offset * frame.scaleFactor;
        Platform::UiProbe::Prediction prediction;
        std::string why;
        if (!Platform::UiProbe::Predict(frame, point, prediction, why)) {
            script.Fail(command + why);
            return true;
        }
        // The prediction's uncertainty widens the tolerance, rounded up to whole colour steps: a
        // spread of 0.02 is 5.1 steps, so 6 are added to 8, giving 14.
        const int tolerance = ProbeTolerance + static_cast<int>(std::ceil(prediction.Spread() * 255.0f));
        // The offset becomes part of the logged name, which keeps several probes of one object
        // apart.
        const std::string name = offsetGiven ? path + "(" + Int(offset.x) + "," + Int(offset.y) + ")" : path;
        const Vector2 at = ToScript(point);
        Platform::Log::Info("RenderProbe " + name + " " + Int(at.x) + " " + Int(at.y) + " " +
                            Hex(prediction.Expected()) + " " + std::to_string(tolerance));
        return true;
    }

private:
    std::string path;
    Vector2 offset;
    // Affects only the logged name: an explicit offset of 0 0 probes the centre as well, but is
    // logged with "(0,0)".
    bool offsetGiven;
};

// Logs one area record for each line of text that has a width, giving the band where its small
// letters should leave ink.
class ProbeUiTextCommand : public Platform::ScriptCommand {
public:
    explicit ProbeUiTextCommand(std::string path) : path(std::move(path)) {}

    bool Tick(Platform::PlayScript& script, float) override {
        const std::string command = "probe-ui-text " + path + ": ";
        Platform::Text* text = TextAt(FindPath(path));
        if (text == nullptr) {
            script.Fail(command + "no active object with a text there");
            return true;
        }
        Platform::LayoutGroup::RebuildAll();
        const Platform::UiFrame frame = Platform::UiFrame::Build();
        // Looked up by the text's own object, because TextAt may have gone down from the named
        // object to a child.
        const Platform::UiDrawItem* item = frame.Find(text->gameObject());
        // The font size tests also protect the division that gives toScreen.
        if (item == nullptr || item->fontSize <= 0.0f || text->fontSize <= 0.0f) {
            script.Fail(command + "the text draws nothing");
            return true;
        }
        const Platform::Color ink = item->color;
        // The lines as the renderer stacks them in the rectangle (GlTextRenderer::AddScreen).
        const std::vector<float>& widths = text->EstimatedLineWidths();
        // The estimated widths are in the text's own font size. If that is 20 and the drawn size
        // is 40, a width of 50 becomes 100 pixels.
        const float toScreen = item->fontSize / text->fontSize;
        const Platform::Rect& r = item->screenRect;
        const float size = item->fontSize, lineStep = size * item->lineSpacing;
        // Only the gaps between lines use the line step; the last line adds its bare size. Three
        // lines of size 20 with spacing 1.2 give 2 * 24 + 20 = 68.
        const float blockHeight = static_cast<float>(widths.size() - 1) * lineStep + size;
        // The top edge of the block, with y upwards. For a rectangle from y 100 with height 100, a
        // block of 68 and an anchor of 0.5, it is 100 + 68 + 16 = 184.
        const float blockTop = r.y + blockHeight + (r.height - blockHeight) * Platform::AnchorY(item->alignment);
        for (size_t i = 0; i < widths.size(); ++i) {
            const float width = widths[i] * toScreen;
            // A blank line has nothing to probe, but its index still counts, so the lines after it
            // keep their place and their number in the log.
            if (width <= 0.0f) continue;
            const float left = r.x + (r.width - width) * Platform::AnchorX(item->alignment);
            // Continuing with a top of 184 and size 20, the first baseline is 184 - 15.94 =
            // 168.06, and its band runs from 171.06 to 176.06.
            const float baseline = blockTop - static_cast<float>(i) * lineStep - Ascent * size;
            const Vector2 low{left, baseline + SmallLettersLow * size},
                high{left + width, baseline + SmallLettersHigh * size};
            // Ink must stand out from what is drawn under it.
            Platform::UiProbe::Prediction under;
            std::string why;
            if (!Platform::UiProbe::Predict(frame, (low + high) * 0.5f, under, why, true)) {
                script.Fail(command + "line " + std::to_string(i) + ": " + why);
                return true;
            }
            const Platform::Color nearest = under.Expected();
            // One clearly different channel is enough, and the spread is subtracted to allow for
            // the worst case. Ink at 1.0 over 0.5 with a spread of 0.05 leaves 0.45, or 114.75
            // steps, which exceeds 96; a spread of 0.15 leaves 89.25, which fails.
            const float gap =
                std::max({std::abs(ink.r - nearest.r), std::abs(ink.g - nearest.g), std::abs(ink.b - nearest.b)}) -
                under.Spread();
            if (gap * 255.0f <= static_cast<float>(InkTolerance)) {
                // Failing here ends the command at this line of text; records already logged for
                // earlier lines stay in the log.
                script.Fail(command + "the text's colour " + Hex(ink) + " is too near what lies under it, " +
                            Hex(nearest));
                return true;
            }
            // The flip reverses y, so the band's upper edge, high.y, belongs to the top-left
            // corner and low.y to the bottom-right.
            const Vector2 topLeft = ToScript({low.x, high.y}), bottomRight = ToScript({high.x, low.y});
            char fraction[16];
            std::snprintf(fraction, sizeof fraction, "%.3f", InkFraction);
            Platform::Log::Info("RenderProbeArea " + path + "#" + std::to_string(i) + " " + Int(topLeft.x) + " " +
                                Int(topLeft.y) + " " + Int(bottomRight.x) + " " + Int(bottomRight.y) + " " + Hex(ink) +
                                " " + std::to_string(InkTolerance) + " " + fraction);
        }
        return true;
    }

private:
    std::string path;
};

// Reads the text component itself and builds no frame, so it checks content, not whether or where
// the text is drawn.
class ExpectTextCommand : public Platform::ScriptCommand {
public:
    ExpectTextCommand(std::string path, std::string expected) : path(std::move(path)), expected(std::move(expected)) {}

    bool Tick(Platform::PlayScript& script, float) override {
        const Platform::Text* text = TextAt(FindPath(path));
        if (text == nullptr) {
            script.Fail("expect-text " + path + ": no active object with a text there");
            return true;
        }
        // The comparison is made on the plain text, so the expected string is written without rich
        // text markup; beyond that it must match exactly, including case and spaces.
        const std::string shown = Platform::RichText::PlainText(text->text);
        if (shown != expected)
            script.Fail("expect-text " + path + ": it shows \"" + shown + "\", not \"" + expected + "\"");
        return true;
    }

private:
    std::string path, expected;
};

}  // namespace

// In each factory args[0] is the command's own name, so the sizes tested are one more than the
// number of arguments. Returning null with error set rejects the script line.
void RegisterInterfaceProbeCommands() {
    using Factory = std::unique_ptr<Platform::ScriptCommand>;
    Platform::PlayScript::RegisterCommand(
        "probe-ui", [](const std::vector<std::string>& args, std::string& error) -> Factory {
            Vector2 offset{0.0f};
            const bool withOffset = args.size() == 4;
            // An x without a y (three entries) is refused, and args[2] and args[3] are read only
            // once the size is known to be 4.
            if ((args.size() != 2 && !withOffset) || (withOffset && (!Platform::ParseFiniteFloat(args[2], offset.x) ||
                                                                     !Platform::ParseFiniteFloat(args[3], offset.y)))) {
                error =
                    "expected an object's name, then optionally an offset from its centre in canvas units (x and y)";
                return nullptr;
            }
            return std::make_unique<ProbeUiCommand>(args[1], offset, withOffset);
        });
    Platform::PlayScript::RegisterCommand("probe-ui-text",
                                          [](const std::vector<std::string>& args, std::string& error) -> Factory {
                                              if (args.size() != 2) {
                                                  error = "expected an object's name";
                                                  return nullptr;
                                              }
                                              return std::make_unique<ProbeUiTextCommand>(args[1]);
                                          });
    Platform::PlayScript::RegisterCommand("expect-text",
                                          [](const std::vector<std::string>& args, std::string& error) -> Factory {
                                              // The expected text is a single argument, so a text
                                              // of several words has to arrive here as one entry.
                                              if (args.size() != 3) {
                                                  error = "expected an object's name and the text it shows";
                                                  return nullptr;
                                              }
                                              return std::make_unique<ExpectTextCommand>(args[1], args[2]);
                                          });
}

}  // namespace Hexhold
