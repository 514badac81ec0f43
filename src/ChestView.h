#pragma once
#include <string>
#include <vector>

#include "Platform/Framework/Context.h"
#include "Platform/Framework/Mediator.h"
#include "Platform/Framework/View.h"
#include "Platform/Routine.h"
#include "Utils/Signals.h"

namespace Platform {
class Animator;
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Platform

namespace Hexhold {

struct ChestData;
class ProgressManager;
class ScenesLoader;

// One chest slot of the lobby's home page: it shows the chest in its slot (none, waiting for its
// turn, counting down, ready) and, while counting, the time left, refreshed every second of real
// time. The home page hands it its chest whenever the chest list changes. A tap on a ready chest
// marks it opened and brings the chest reward panel, which grants it.
class ChestView : public Platform::Framework::View {
public:
    enum class ChestState : int { Empty = 0, WaitingTurn = 1, Timer = 2, Ready = 3 };
    static constexpr const char* ReadyTrigger = "ready";

    void Inject(Platform::Framework::Injector& in) override {
        in(progressManager);
        in(scenesLoader);
        in(chestTimerEndedSignal);
    }

    // ---- Editor fields ----
    Platform::Button* button = nullptr;
    Platform::GameObject* timerGo = nullptr;
    Platform::Text* timerText = nullptr;
    Platform::GameObject* EmptyState = nullptr;
    Platform::GameObject* WaitingTurnState = nullptr;
    Platform::GameObject* TimerState = nullptr;
    Platform::GameObject* ReadyState = nullptr;
    Platform::Animator* animator = nullptr;
    // The chest's pictures in the state looks, drawn in the look of the slot's chest type.
    std::vector<Platform::Image*> chestIcons;

    // The chest in this slot, an entry of ProgressManager.Chests, or none. The home page calls this
    // again whenever chests leave the list.
    void Init(ChestData* chest);
    void DefineState();
    void SetState(ChestState newState);
    void UpdateTimer();
    // A tap on the slot: only a ready chest, and only once in its state, is opened.
    void ProcessButtonClick();
    // Marks the chest opened, saves the chests and brings the reward panel.
    void ReceiveItem();

    ChestState State() const { return state; }
    // The slot's chest, or none.
    ChestData* Data() const;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    Platform::Routine TimerRoutine();
    void PaintChestIcons();

    ProgressManager* progressManager = nullptr;
    ScenesLoader* scenesLoader = nullptr;
    ChestTimerEndedSignal* chestTimerEndedSignal = nullptr;

    // Kept as its place in the list, which a chest added meanwhile may move in memory.
    int chestIndex = -1;
    bool clicked = false;
    ChestState state = ChestState::Empty;
    Platform::RoutineHandle timerRoutine;
};

// The chest slot's mediator adds nothing.
class ChestMediator : public Platform::Framework::MediatorOf<ChestView> {};

}  // namespace Hexhold
