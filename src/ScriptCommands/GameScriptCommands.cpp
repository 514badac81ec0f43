#include "ScriptCommands/GameScriptCommands.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "Autoplay/AutoplayCommand.h"
#include "Managers/CurrencyManager.h"
#include "Managers/HexManager.h"
#include "Managers/TowersManager.h"
#include "Platform/Camera.h"
#include "Platform/DateTime.h"
#include "Platform/Framework/Context.h"
#include "Platform/Input.h"
#include "Platform/Log.h"
#include "Platform/NumberText.h"
#include "Platform/PlayScript/PlayScript.h"
#include "Platform/Transform.h"
#include "Platform/UI/UiLookup.h"
#include "ScriptCommands/InterfaceProbeCommands.h"
#include "ScriptCommands/RenderProbeCommands.h"
#include "Types/TowerType.h"
#include "Utils/Signals.h"
#include "Views/FieldHex.h"

namespace Hexhold {

namespace {
// Where the main camera shows the map cell at (column, row), in screen pixels; false with the
// reason in `error` when the map has no cell there or it is off the screen.
bool CellScreenPoint(int column, int row, Platform::Vector2& point, std::string& error) {
    auto* context = Platform::Framework::Context::Current();
    HexManager* hexManager = context != nullptr ? context->Get<HexManager>() : nullptr;
    const FieldHexGrid* grid = hexManager != nullptr ? hexManager->Grid() : nullptr;
    FieldHex* hex = grid != nullptr ? grid->Get(column, row) : nullptr;
    if (hex == nullptr) {
        error = "the map has no cell there";
        return false;
    }
    Platform::Camera* camera = Platform::Camera::main();
    if (camera == nullptr) {
        error = "there is no main camera";
        return false;
    }
    const Platform::Vector3 screen = camera->WorldToScreenPoint(hex->transform()->position());
    if (screen.z <= 0.0f || screen.x < 0.0f || screen.y < 0.0f ||
        screen.x > static_cast<float>(Platform::Input::screenWidth()) ||
        screen.y > static_cast<float>(Platform::Input::screenHeight())) {
        error = "the cell is not on the screen";
        return false;
    }
    point = Platform::Vector2(screen.x, screen.y);
    return true;
}

// Down on the cell's screen point, up on the next frame: a tap. The point is found when the
// command runs, on the map and camera of that moment.
class TapCellCommand : public Platform::ScriptCommand {
public:
    TapCellCommand(int column, int row) : column(column), row(row) {}

    bool Tick(Platform::PlayScript& script, float) override {
        if (down) {
            Platform::Input::FeedPointerUp(screenPoint);
            return true;
        }
        std::string error;
        if (!CellScreenPoint(column, row, screenPoint, error)) {
            script.Fail("tap-cell " + std::to_string(column) + " " + std::to_string(row) + ": " + error);
            return true;
        }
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
        if (towersManager->SpawnTower(hex, towerType, true) == nullptr) script.Fail(name + "no tower was built");
        return true;
    }

private:
    TowerType towerType;
    int column;
    int row;
};
// The level is won as the debug console wins it: the real WinLevelSignal, with every listener.
class WinLevelScriptCommand : public Platform::ScriptCommand {
public:
    bool Tick(Platform::PlayScript& script, float) override {
        auto* context = Platform::Framework::Context::Current();
        WinLevelSignal* signal =
            context != nullptr && context->IsBound<WinLevelSignal>() ? context->Get<WinLevelSignal>() : nullptr;
        if (signal == nullptr) {
            script.Fail("win-level: the game is not running");
            return true;
        }
        signal->Dispatch();
        return true;
    }
};

// Moves the device clock the chest timers run on forward, as if that much time had passed.
class MoveClockCommand : public Platform::ScriptCommand {
public:
    explicit MoveClockCommand(float seconds) : seconds(seconds) {}
    bool Tick(Platform::PlayScript&, float) override {
        Platform::DateTime::MoveClockForward(seconds);
        Platform::Log::Info(fmt::format("Clock moved forward {} s", seconds));
        return true;
    }

private:
    float seconds;
};

// Takes a tower from build slot SLOT onto the cell (C, R) through the real input, as a finger
// would: a tap on the slot's centre and then a tap on the cell, or (dragging) a press on the slot
// moved onto the cell over DragSeconds and released there. Whether a tower is built is the
// game's answer (the slot logs it); the command fails only when the slot or the cell cannot be
// found. The slot is looked for each frame for up to SlotWaitSeconds, so a panel still
// appearing is fine.
class BuildFromSlotCommand : public Platform::ScriptCommand {
public:
    static constexpr float DragSeconds = 0.3f;
    static constexpr float SlotWaitSeconds = 5.0f;

    BuildFromSlotCommand(int slot, int column, int row, bool drag) : slot(slot), column(column), row(row), drag(drag) {}

    bool Tick(Platform::PlayScript& script, float dt) override {
        switch (step) {
            case Step::FindSlot: {
                const std::string slotName = "TowerSlot" + std::to_string(slot);
                Platform::GameObject* slotObject = Platform::UiLookup::FindPressable(slotName);
                if (slotObject == nullptr || !Platform::UiLookup::ScreenCenter(slotObject, slotPoint)) {
                    waited += dt;
                    if (waited < SlotWaitSeconds) return false;
                    script.Fail(Name() + "no build slot " + slotName + " on the screen");
                    return true;
                }
                if (drag && !FindCell(script)) return true;
                Platform::Input::FeedPointerDown(slotPoint);
                step = drag ? Step::Dragging : Step::SlotUp;
                return false;
            }
            case Step::SlotUp:
                Platform::Input::FeedPointerUp(slotPoint);
                step = Step::CellDown;
                return false;
            case Step::CellDown:
                if (!FindCell(script)) return true;
                Platform::Input::FeedPointerDown(cellPoint);
                step = Step::Release;
                return false;
            case Step::Dragging: {
                elapsed += dt;
                const float t = std::min(1.0f, elapsed / DragSeconds);
                Platform::Input::FeedPointerMove(slotPoint + (cellPoint - slotPoint) * t);
                if (t >= 1.0f) step = Step::Release;
                return false;
            }
            case Step::Release: Platform::Input::FeedPointerUp(cellPoint); return true;
        }
        return true;
    }

private:
    enum class Step { FindSlot, SlotUp, CellDown, Dragging, Release };

    std::string Name() const {
        return std::string(drag ? "drag-build " : "build ") + std::to_string(slot) + " " + std::to_string(column) +
               " " + std::to_string(row) + ": ";
    }
    bool FindCell(Platform::PlayScript& script) {
        std::string error;
        if (CellScreenPoint(column, row, cellPoint, error)) return true;
        script.Fail(Name() + error);
        return false;
    }

    int slot;
    int column;
    int row;
    bool drag;
    Step step = Step::FindSlot;
    float waited = 0.0f;
    float elapsed = 0.0f;
    Platform::Vector2 slotPoint{0.0f};
    Platform::Vector2 cellPoint{0.0f};
};
}  // namespace

void RegisterGameScriptCommands() {
    RegisterRenderProbeCommands();
    RegisterInterfaceProbeCommands();
    AutoplayCommand::Register();
    Platform::PlayScript::RegisterCommand(
        "tap-cell",
        [](const std::vector<std::string>& args, std::string& error) -> std::unique_ptr<Platform::ScriptCommand> {
            int column = 0;
            int row = 0;
            if (args.size() != 3 || !Platform::ParseInt(args[1], column) || !Platform::ParseInt(args[2], row)) {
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
            if (args.size() != 4 || !TryParse(args[1], towerType) || !Platform::ParseInt(args[2], column) ||
                !Platform::ParseInt(args[3], row)) {
                error = "expected a tower kind (such as MachineGun), a column and a row, both whole numbers";
                return nullptr;
            }
            return std::make_unique<PlaceTowerCommand>(towerType, column, row);
        });
    Platform::PlayScript::RegisterCommand(
        "win-level",
        [](const std::vector<std::string>& args, std::string& error) -> std::unique_ptr<Platform::ScriptCommand> {
            if (args.size() != 1) {
                error = "expected no arguments";
                return nullptr;
            }
            return std::make_unique<WinLevelScriptCommand>();
        });
    Platform::PlayScript::RegisterCommand(
        "clock",
        [](const std::vector<std::string>& args, std::string& error) -> std::unique_ptr<Platform::ScriptCommand> {
            float seconds = 0.0f;
            if (args.size() != 2 || args[1].size() < 2 || args[1][0] != '+' ||
                !Platform::ParseFiniteFloat(args[1].substr(1), seconds) || seconds < 0.0f) {
                error = "expected +S, the seconds to move the clock forward (such as +3600)";
                return nullptr;
            }
            return std::make_unique<MoveClockCommand>(seconds);
        });
    for (const bool drag : {false, true}) {
        Platform::PlayScript::RegisterCommand(
            drag ? "drag-build" : "build",
            [drag](const std::vector<std::string>& args,
                   std::string& error) -> std::unique_ptr<Platform::ScriptCommand> {
                int slot = 0;
                int column = 0;
                int row = 0;
                if (args.size() != 4 || !Platform::ParseInt(args[1], slot) || !Platform::ParseInt(args[2], column) ||
                    !Platform::ParseInt(args[3], row) || slot < 0) {
                    error = "expected a slot number (0 for the first slot), a column and a row, all whole numbers";
                    return nullptr;
                }
                return std::make_unique<BuildFromSlotCommand>(slot, column, row, drag);
            });
    }
}

}  // namespace Hexhold
