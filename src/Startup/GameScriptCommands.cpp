/*
 * Lets a play script act on the running game through two commands, one that taps a map cell and
 * one that buys and builds a tower. Registration stores a parser for each command, which checks
 * the arguments and returns a command object, or null with an error text. The script runner then
 * calls Tick, where true means finished and false asks for another call. Managers, map and camera
 * are looked up inside Tick and not at parsing, so a script can be read before the game is up.
 */
#include "Startup/GameScriptCommands.h"

#include <memory>
#include <string>
#include <vector>

#include "Managers/CurrencyManager.h"
#include "Managers/HexManager.h"
#include "Managers/TowersManager.h"
#include "Platform/Backends/Headless/PlayScript.h"
#include "Platform/Camera.h"
#include "Platform/Framework/Context.h"
#include "Platform/Input.h"
#include "Platform/Transform.h"
#include "ScriptableObjects/TowerType.h"
#include "Views/FieldHex.h"
#include "Views/RenderProbeCommands.h"

namespace Hexhold {

namespace {
// Accepts text only if std::stoi uses all of it: "12" passes, while "12x" stops after 2 of 3
// characters and is refused, with out already set to 12. Text without a number, or with one too
// large for int, makes stoi throw, which becomes false. Callers must therefore not use out after a
// false result.
bool ParseInt(const std::string& text, int& out) {
    try {
        size_t used = 0;
        out = std::stoi(text, &used);
        return used == text.size();
    } catch (...) {
        return false;
    }
}

// Down on the cell's screen point, up on the next frame: a tap. The point is found when the
// command runs, on the map and camera of that moment.
class TapCellCommand : public Platform::ScriptCommand {
public:
    TapCellCommand(int column, int row) : column(column), row(row) {}

    // Takes two calls. The first finds the point, feeds the press and returns false; the second
    // feeds the release at the stored point, so the tap ends where it began even if the camera has
    // moved in between.
    bool Tick(Platform::PlayScript& script, float) override {
        if (down) {
            Platform::Input::FeedPointerUp(screenPoint);
            return true;
        }
        const std::string name = "tap-cell " + std::to_string(column) + " " + std::to_string(row) + ": ";
        auto* context = Platform::Framework::Context::Current();
        HexManager* hexManager = context != nullptr ? context->Get<HexManager>() : nullptr;
        const FieldHexGrid* grid = hexManager != nullptr ? hexManager->Grid() : nullptr;
        // A missing context, manager, grid or cell each arrives here as null, so the single check
        // below covers all four and reports them alike.
        FieldHex* hex = grid != nullptr ? grid->Get(column, row) : nullptr;
        if (hex == nullptr) {
            script.Fail(name + "the map has no cell there");
            return true;
        }
        Platform::Camera* camera = Platform::Camera::main();
        if (camera == nullptr) {
            script.Fail(name + "there is no main camera");
            return true;
        }
        const Platform::Vector3 screen = camera->WorldToScreenPoint(hex->transform()->position());
        // A depth of zero or less is refused even when x and y would fall inside the screen. The
        // edges count as inside: on a screen 1080 wide, x = 1080 passes and x = 1080.5 fails.
        if (screen.z <= 0.0f || screen.x < 0.0f || screen.y < 0.0f ||
            screen.x > static_cast<float>(Platform::Input::screenWidth()) ||
            screen.y > static_cast<float>(Platform::Input::screenHeight())) {
            script.Fail(name + "the cell is not on the screen");
            return true;
        }
        screenPoint = Platform::Vector2(screen.x, screen.y);
        Platform::Input::FeedPointerDown(screenPoint);
        down = true;
        return false;
    }

private:
    int column;
    int row;
    bool down = false;
    Platform::Vector2 screenPoint{0.0f};
};

// Stands in for the build panel until it exists: pays the price and builds as the panel will.
// Short of coins, the purchase is refused as the game refuses it and the script goes on.
class PlaceTowerCommand : public Platform::ScriptCommand {
public:
    PlaceTowerCommand(TowerType towerType, int column, int row) : towerType(towerType), column(column), row(row) {}

    // Finishes in a single call whatever the outcome; problems are told apart by script.Fail, not
    // by the return value.
    bool Tick(Platform::PlayScript& script, float) override {
        const std::string name = std::string("place-tower ") + ToString(towerType) + " " + std::to_string(column) +
                                 " " + std::to_string(row) + ": ";
        auto* context = Platform::Framework::Context::Current();
        HexManager* hexManager = context != nullptr ? context->Get<HexManager>() : nullptr;
        TowersManager* towersManager = context != nullptr ? context->Get<TowersManager>() : nullptr;
        CurrencyManager* currencyManager = context != nullptr ? context->Get<CurrencyManager>() : nullptr;
        if (hexManager == nullptr || towersManager == nullptr || currencyManager == nullptr) {
            script.Fail(name + "the game is not running");
            return true;
        }
        const FieldHexGrid* grid = hexManager->Grid();
        FieldHex* hex = grid != nullptr ? grid->Get(column, row) : nullptr;
        if (hex == nullptr) {
            script.Fail(name + "the map has no cell there");
            return true;
        }
        // Checked before the price is asked or taken, so a command aimed at an unusable cell costs
        // no coins.
        if (!hex->IsFreeForBuildingTower()) {
            script.Fail(name + "the cell is not an owned free cell one may build on");
            return true;
        }
        const int price = towersManager->GetBuildPrice(towerType);
        if (!currencyManager->IsEnoughCurrency(CurrencyType::Coin, price)) {
            currencyManager->RemoveCurrency(CurrencyType::Coin, price);  // refused, in the game's words
            return true;
        }
        currencyManager->RemoveCurrency(CurrencyType::Coin, price);
        if (towersManager->SpawnTower(hex, towerType, true) == nullptr)
            script.Fail(name + "no tower was built");
        return true;
    }

private:
    TowerType towerType;
    int column;
    int row;
};
}  // namespace

void RegisterGameScriptCommands() {
    RegisterRenderProbeCommands();
    Platform::PlayScript::RegisterCommand(
        "tap-cell",
        [](const std::vector<std::string>& args, std::string& error) -> std::unique_ptr<Platform::ScriptCommand> {
            int column = 0;
            int row = 0;
            // args[0] is the command's own name, so "tap-cell 4 7" arrives as three entries. The
            // size is tested first, which keeps args[1] and args[2] from being read when they do
            // not exist.
            if (args.size() != 3 || !ParseInt(args[1], column) || !ParseInt(args[2], row)) {
                error = "expected a column and a row, both whole numbers";
                return nullptr;
            }
            return std::make_unique<TapCellCommand>(column, row);
        });
    Platform::PlayScript::RegisterCommand(
        "place-tower",
        [](const std::vector<std::string>& args, std::string& error) -> std::unique_ptr<Platform::ScriptCommand> {
            TowerType towerType{};
            int column = 0;
            int row = 0;
            // Four entries here, as in "place-tower MachineGun 4 7". The kind has to satisfy
            // TryParse; an unknown one is refused at parsing, before a command object exists.
            if (args.size() != 4 || !TryParse(args[1], towerType) || !ParseInt(args[2], column) ||
                !ParseInt(args[3], row)) {
                error = "expected a tower kind (such as MachineGun), a column and a row, both whole numbers";
                return nullptr;
            }
            return std::make_unique<PlaceTowerCommand>(towerType, column, row);
        });
}

}  // namespace Hexhold
