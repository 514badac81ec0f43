/*
 * Implements three play-script commands that check the drawn map: one predicts the colour at
 * chosen points and logs it, one highlights a cell, and one compares a cell's state. The factories
 * registered at the end check the arguments and build a command object. Its Tick then fetches the
 * HexManager through Map, does all its work in that single call and returns true, on failure too.
 * The colour probes measure nothing themselves: they compute the expected colour from the current
 * RenderList's materials and lighting, so they need a map that is already listed for drawing.
 */
#include "ScriptCommands/RenderProbeCommands.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Managers/HexManager.h"
#include "Platform/Camera.h"
#include "Platform/Framework/Context.h"
#include "Platform/Input.h"
#include "Platform/Log.h"
#include "Platform/NumberText.h"
#include "Platform/PlayScript/PlayScript.h"
#include "Platform/Rendering/MeshRenderer.h"
#include "Platform/Rendering/RenderList.h"
#include "Platform/Transform.h"
#include "Types/HexVisibilityState.h"
#include "Views/FieldHex.h"

namespace Hexhold {

namespace {
// Rasterising and 8-bit rounding, per channel.
constexpr int ProbeTolerance = 8;
// Probes keep to the middle of the screen, clear of the interface's bars at the top and bottom.
constexpr float ScreenBandLow = 0.2f, ScreenBandHigh = 0.8f, ScreenSideMargin = 60.0f;
// The probed point on a cell's top: towards the camera from the centre, clear of the rim, of the
// cross's arms and of the label above the centre.
constexpr float ProbeOffsetZ = -0.2f;

// Finds the level map in the current context. With no context, no manager, no grid or no cells it
// fails the script under the command's name and returns null, so callers must stop on null; after
// a non-null result they use Grid() without checking it again.
HexManager* Map(Platform::PlayScript& script, const std::string& command) {
    auto* context = Platform::Framework::Context::Current();
    HexManager* hexManager = context != nullptr ? context->Get<HexManager>() : nullptr;
    if (hexManager == nullptr || hexManager->Grid() == nullptr || hexManager->AllHexes.empty()) {
        script.Fail(command + ": no level map is built");
        return nullptr;
    }
    return hexManager;
}

std::string Hex(const Platform::Color& c) { return c.ToHex(); }

// Tints the colour channels only; alpha stays as it was.
Platform::Color Scaled(const Platform::Color& c, float tint) { return {c.r * tint, c.g * tint, c.b * tint, c.a}; }

// Nothing taller than a flat cell may stand on the cell, or on a neighbour nearer the camera
// (which looks along +z), where it could cover the probed point.
bool StandsClear(HexManager& map, FieldHex* hex) {
    // Bare means that the cell has spawn type Empty and carries no built tower.
    const auto bare = [](const FieldHex* cell) {
        return cell->SpawnHexType() == HexType::Empty && !cell->HasBuildedTower();
    };
    if (!bare(hex)) return false;
    const float z = hex->transform()->position().z;
    // Only neighbours with a smaller z lie towards the camera. For a cell at z 0, a tower on a
    // neighbour at z -1 rules the cell out, while one at z 0 or z 1 does not.
    for (FieldHex* neighbour : map.GetNeighbours(hex))
        if (neighbour->transform()->position().z < z && !bare(neighbour)) return false;
    return true;
}

// Walks all cells and logs one probe for each material name shown by a cell that passes every
// test. The first such cell in AllHexes order stands for its look.
class ProbeCellsCommand : public Platform::ScriptCommand {
public:
    bool Tick(Platform::PlayScript& script, float) override {
        HexManager* map = Map(script, "probe-cells");
        if (map == nullptr) return true;
        const Platform::Camera* camera = Platform::Camera::main();
        if (camera == nullptr) {
            script.Fail("probe-cells: there is no main camera");
            return true;
        }
        const Platform::RenderList& list = Platform::RenderList::Current();
        const float width = static_cast<float>(Platform::Input::screenWidth());
        const float height = static_cast<float>(Platform::Input::screenHeight());
        // A name is added only once its probe is certain, so a cell that is hidden, tilted or off
        // screen does not use up the look for later cells.
        std::set<std::string> probed;
        for (FieldHex* hex : map->AllHexes) {
            const HexLookParts& parts = hex->LookParts();
            // The null test on the prism has to come first, since the rest of the loop reads its
            // position, height and colour.
            if (parts.Prism == nullptr || !parts.Prism->isListed() || !StandsClear(*map, hex)) continue;
            const HexMaterial& shown = hex->ShownMaterial();
            if (probed.contains(shown.Name)) continue;
            // The top face, where the prism stands now (fog lower), under a cell lying flat.
            if (glm::angle(parts.Look->localRotation()) > 1e-4f) continue;
            const Platform::Vector3 prismCentre = parts.Prism->transform()->position();
            // The y terms cancel down to the prism's centre plus half its height. With the cell at
            // y 2, the prism's centre at y 1.5 and a height of 1, the point lies at 2 - 0.5 + 0.5
            // = 2. Starting from the cell keeps x and z on the cell's own centre before the
            // offset.
            const Platform::Vector3 point =
                hex->transform()->position() +
                Platform::Vector3(0.0f, prismCentre.y - hex->transform()->position().y + parts.Prism->height * 0.5f,
                                  ProbeOffsetZ);
            const Platform::Vector3 screen = camera->WorldToScreenPoint(point);
            // A depth of zero or less is not in front of the camera, where the projected x and y
            // mean nothing. On a screen 1000 high, y must lie from 200 to 800.
            if (screen.z <= 0.0f || screen.x < ScreenSideMargin || screen.x > width - ScreenSideMargin ||
                screen.y < height * ScreenBandLow || screen.y > height * ScreenBandHigh)
                continue;
            const Platform::Material* material = list.materials.Find(shown.Name);
            if (material == nullptr) continue;
            // The lit top face of the material times the renderer's tint; a pulsing cell's tint
            // moves, so its probe allows the whole range.
            const bool pulsing = parts.Pulsing;
            // The tint is taken from the red channel alone, which fits a renderer colour with
            // equal channels. Without pulsing both ends are the same, so the spread below becomes
            // 0.
            const float tintHigh = pulsing ? 1.0f : parts.Prism->color.r;
            const float tintLow = pulsing ? FieldHexLook::PulseLowTint : parts.Prism->color.r;
            const Platform::Vector3 up(0.0f, 1.0f, 0.0f);
            // Both ends of the tint range are shaded separately, so that the expected colour can
            // sit midway between them and the tolerance can reach either end.
            const Platform::Color high = list.lighting.Shade(Scaled(material->color, tintHigh), up);
            const Platform::Color low = list.lighting.Shade(Scaled(material->color, tintLow), up);
            // An unlit material skips the lighting and takes the middle tint directly: tints of
            // 1.0 and 0.6 would give 0.8.
            const Platform::Color expected = material->unlit ? Scaled(material->color, (tintHigh + tintLow) * 0.5f)
                                                             : Platform::Lerp(low, high, 0.5f);
            // Half the widest channel difference, rounded up to whole 8-bit steps, is added to the
            // base tolerance. If the widest channel runs from 0.7 to 0.8, the spread is 0.05, or
            // 12.75 steps, which gives 8 + 13 = 21.
            const float spread = std::max({high.r - low.r, high.g - low.g, high.b - low.b}) * 0.5f;
            const int tolerance = ProbeTolerance + static_cast<int>(std::ceil(spread * 255.0f));
            probed.insert(shown.Name);
            const std::string name =
                shown.Name + "(" + std::to_string(hex->CoordinatesX) + "," + std::to_string(hex->CoordinatesY) + ")";
            // Screen points count y upwards from the bottom while the log counts from the top,
            // hence the subtraction: on a screen 1080 high, y 300 is logged as 780.
            Platform::Log::Info("RenderProbe " + name + " " + std::to_string(static_cast<int>(std::lround(screen.x))) +
                                " " + std::to_string(static_cast<int>(std::lround(height - screen.y))) + " " +
                                Hex(expected) + " " + std::to_string(tolerance));
        }
        // Only cells count here; a base probe does not make up for a map without a probed cell.
        // The base is still tried after the failure.
        if (probed.empty()) script.Fail("probe-cells: no cell of the map is in view to be probed");
        ProbeBase(*map, *camera, list);
        return true;
    }

private:
    // The middle of the base's front wall, which faces the camera.
    static void ProbeBase(const HexManager& map, const Platform::Camera& camera, const Platform::RenderList& list) {
        // The base is optional: without a base cell, a "Walls" child, a listed renderer or a known
        // material, nothing is logged and the script does not fail.
        Platform::Transform* walls =
            map.PlayerBaseHex != nullptr ? map.PlayerBaseHex->transform()->Find("Walls") : nullptr;
        const auto* renderer = walls != nullptr ? walls->gameObject()->GetComponent<Platform::MeshRenderer>() : nullptr;
        const Platform::Material* material = renderer != nullptr ? list.materials.Find(renderer->material) : nullptr;
        // A material is only looked up through a renderer, so the first test also covers a null
        // renderer before isListed is called.
        if (material == nullptr || !renderer->isListed()) return;
        const Platform::Vector3 front(0.0f, 0.0f, -1.0f);
        // The point is in the walls' local space, half a unit towards -z, so it follows their
        // position, rotation and scale.
        const Platform::Vector3 point = walls->TransformPoint(Platform::Vector3(0.0f, 0.0f, -0.5f));
        const Platform::Vector3 screen = camera.WorldToScreenPoint(point);
        if (screen.z <= 0.0f) return;
        const float height = static_cast<float>(Platform::Input::screenHeight());
        // The wall's normal is turned into world space along with the walls, so a rotated base is
        // shaded for the way it really faces. No tint enters the colour, and the tolerance is the
        // plain base value.
        Platform::Log::Info("RenderProbe " + renderer->material + "(" +
                            std::to_string(map.PlayerBaseHex->CoordinatesX) + "," +
                            std::to_string(map.PlayerBaseHex->CoordinatesY) + ") " +
                            std::to_string(static_cast<int>(std::lround(screen.x))) + " " +
                            std::to_string(static_cast<int>(std::lround(height - screen.y))) + " " +
                            Hex(list.lighting.Shade(material->color, walls->TransformDirection(front))) + " " +
                            std::to_string(ProbeTolerance));
    }
};

// One owned cell shown as while a tower is dragged over the map.
class HighlightCellCommand : public Platform::ScriptCommand {
public:
    enum class Look { None, Accepts, Refused };
    HighlightCellCommand(int column, int row, Look look) : column(column), row(row), look(look) {}

    bool Tick(Platform::PlayScript& script, float) override {
        HexManager* map = Map(script, "highlight-cell");
        if (map == nullptr) return true;
        FieldHex* hex = map->Grid()->Get(column, row);
        if (hex == nullptr || hex->VisibilityState() != HexVisibilityState::Purchased) {
            script.Fail("highlight-cell " + std::to_string(column) + " " + std::to_string(row) + ": not an owned cell");
            return true;
        }
        // The first flag turns the highlight on and the second marks it as refused: None passes
        // false and false, Accepts true and false, Refused true and true.
        hex->HighLight(look != Look::None, look == Look::Refused);
        return true;
    }

private:
    int column, row;
    Look look;
};

// Compares the state at the moment the command runs, without waiting for a change, so a script
// must let any transition finish first.
class ExpectCellCommand : public Platform::ScriptCommand {
public:
    ExpectCellCommand(int column, int row, HexVisibilityState state) : column(column), row(row), state(state) {}

    bool Tick(Platform::PlayScript& script, float) override {
        const std::string name = "expect-cell " + std::to_string(column) + " " + std::to_string(row) + ": ";
        HexManager* map = Map(script, "expect-cell");
        if (map == nullptr) return true;
        FieldHex* hex = map->Grid()->Get(column, row);
        if (hex == nullptr)
            script.Fail(name + "the map has no cell there");
        else if (hex->VisibilityState() != state)
            script.Fail(name + "the cell is " + ToString(hex->VisibilityState()) + ", not " + ToString(state));
        return true;
    }

private:
    int column, row;
    HexVisibilityState state;
};
}  // namespace

// Each factory receives the command's own name as args[0]. On bad arguments it fills error and
// returns null instead of a command.
void RegisterRenderProbeCommands() {
    using Factory = std::unique_ptr<Platform::ScriptCommand>;
    Platform::PlayScript::RegisterCommand("probe-cells",
                                          [](const std::vector<std::string>& args, std::string& error) -> Factory {
                                              if (args.size() != 1) {
                                                  error = "takes no arguments";
                                                  return nullptr;
                                              }
                                              return std::make_unique<ProbeCellsCommand>();
                                          });
    Platform::PlayScript::RegisterCommand(
        "highlight-cell", [](const std::vector<std::string>& args, std::string& error) -> Factory {
            int column = 0, row = 0;
            using Look = HighlightCellCommand::Look;
            // The size test comes first so that no missing argument is indexed: "highlight-cell 3
            // 4 refused" arrives as four entries.
            const bool valid = args.size() == 4 && Platform::ParseInt(args[1], column) &&
                               Platform::ParseInt(args[2], row) &&
                               (args[3] == "accepts" || args[3] == "refused" || args[3] == "none");
            if (!valid) {
                error = "expected a column, a row and \"accepts\", \"refused\" or \"none\"";
                return nullptr;
            }
            // The validation above leaves "none" as the only remaining word, so the last branch
            // needs no test.
            const Look look = args[3] == "accepts" ? Look::Accepts : args[3] == "refused" ? Look::Refused : Look::None;
            return std::make_unique<HighlightCellCommand>(column, row, look);
        });
    Platform::PlayScript::RegisterCommand(
        "expect-cell", [](const std::vector<std::string>& args, std::string& error) -> Factory {
            int column = 0, row = 0;
            HexVisibilityState state{};
            if (args.size() != 4 || !Platform::ParseInt(args[1], column) || !Platform::ParseInt(args[2], row) ||
                !TryParse(args[3], state)) {
                error = "expected a column, a row and a cell state (Closed, Visible, CanBePurchased or Purchased)";
                return nullptr;
            }
            return std::make_unique<ExpectCellCommand>(column, row, state);
        });
}

}  // namespace Hexhold
