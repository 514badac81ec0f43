/*
 * Runs one chest slot as a small state machine driven by the saved chest and the clock. Init finds
 * the chest's place in ProgressManager's list, DefineState works out the state, and SetState shows
 * the matching look and starts or stops the countdown. While counting, TimerRoutine calls
 * UpdateTimer, which moves the slot to Ready and dispatches the ended signal once the time is up.
 * The chest is looked up anew through Data(), so no pointer into the list is kept between calls.
 */
#include "ChestView.h"

#include "ChestData.h"
#include "Managers/ProgressManager.h"
#include "Managers/ScenesLoader.h"
#include "Platform/Animator.h"
#include "Platform/DateTime.h"
#include "Platform/GameObject.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Text.h"
#include "ScriptableObjects/ChestConfig.h"
#include "Utils/Debugger/Debugger.h"
#include "Utils/HapticFeedback.h"
#include "Views/UI/ChestLook.h"

namespace Hexhold {

void ChestView::Awake() {
    if (button != nullptr) button->onClick.AddListener([this] { ProcessButtonClick(); });
}

// Works the state out again on each showing, so time that passed while the slot was inactive
// counts at once.
void ChestView::OnEnable() { Init(Data()); }

ChestData* ChestView::Data() const {
    if (chestIndex < 0) return nullptr;
    std::vector<ChestData>& held = progressManager->Chests;
    return static_cast<size_t>(chestIndex) < held.size() ? &held[static_cast<size_t>(chestIndex)] : nullptr;
}

// Finds the index by address, not by id: a pointer to a copy matches no entry and leaves the slot
// empty.
void ChestView::Init(ChestData* chest) {
    StopCoroutine(timerRoutine);
    timerRoutine = {};
    chestIndex = -1;
    if (chest != nullptr) {
        const std::vector<ChestData>& held = progressManager->Chests;
        for (size_t i = 0; i < held.size(); ++i)
            if (&held[i] == chest) chestIndex = static_cast<int>(i);
    }
    DefineState();
    SetState(state);
    PaintChestIcons();
}

void ChestView::PaintChestIcons() {
    const ChestData* data = Data();
    const ChestConfig* config = data != nullptr ? data->FindConfig() : nullptr;
    ChestLook::Paint(chestIcons, ChestLook::Of(config != nullptr ? config->ArtID : 0));
}

void ChestView::ProcessButtonClick() {
    if (state != ChestState::Ready || clicked || Data() == nullptr) return;
    HapticFeedback::Play(HapticFeedback::ChestButtonPressed);
    // Blocks a second tap until SetState clears the flag.
    clicked = true;
    ReceiveItem();
}

void ChestView::ReceiveItem() {
    ChestData* data = Data();
    if (data == nullptr) return;
    data->OpenedToReceive = true;
    // The mark is saved before the panel is asked for, so the panel never starts loading ahead of
    // it.
    progressManager->SaveChests();
    scenesLoader->LoadScene(SceneType::ChestReceivePanel);
}

// TimerStarted is checked before the time because a chest that has not started holds the zero
// date-time, which would otherwise read as long past and make it Ready.
void ChestView::DefineState() {
    const ChestData* data = Data();
    if (data == nullptr)
        state = ChestState::Empty;
    else if (!data->TimerStarted)
        state = ChestState::WaitingTurn;
    else if (data->UnlockTime.IsAfter(Platform::DateTime::Now()))
        state = ChestState::Timer;
    else
        state = ChestState::Ready;
}

// Stops any running countdown first, so entering Timer twice does not leave two routines ticking.
void ChestView::SetState(ChestState newState) {
    state = newState;
    clicked = false;
    StopCoroutine(timerRoutine);
    timerRoutine = {};
    const std::pair<Platform::GameObject*, ChestState> looks[] = {
        {EmptyState, ChestState::Empty},
        {WaitingTurnState, ChestState::WaitingTurn},
        {TimerState, ChestState::Timer},
        {ReadyState, ChestState::Ready},
    };
    for (const auto& [look, lookState] : looks)
        if (look != nullptr) look->SetActive(lookState == state);
    if (timerGo != nullptr && state != ChestState::Timer) timerGo->SetActive(false);
    if (state == ChestState::Timer) {
        UpdateTimer();
        // UpdateTimer may have found the time up and moved on to Ready.
        if (state == ChestState::Timer && isActiveAndEnabled()) timerRoutine = StartCoroutine(TimerRoutine());
    } else if (state == ChestState::Ready && animator != nullptr) {
        animator->SetTrigger(ReadyTrigger);
    }
}

void ChestView::UpdateTimer() {
    const ChestData* data = Data();
    if (data == nullptr) return;
    if (timerGo != nullptr) timerGo->SetActive(data->TimerStarted);
    double remaining = data->UnlockTime.SecondsSince(Platform::DateTime::Now());
    if (remaining < 0.0) {
        remaining = 0.0;
        Debugger::Log("Chest " + std::to_string(data->ChestID) + " in " + gameObject()->name + " is ready",
                      LogsCategory::Log);
        // SetState comes before the signal so that listeners find the slot Ready. It also stops
        // TimerRoutine, whose loop has no exit of its own.
        SetState(ChestState::Ready);
        chestTimerEndedSignal->Dispatch();
    }
    const long long seconds = static_cast<long long>(remaining);
    const long long hours = seconds / 3600 % 24;
    const long long minutes = seconds / 60 % 60 + 1;
    if (timerText != nullptr) timerText->text = std::to_string(hours) + "h " + std::to_string(minutes) + "m";
}

Platform::Routine ChestView::TimerRoutine() {
    while (true) {
        co_await Platform::WaitForSecondsRealtime(1.0f);
        UpdateTimer();
    }
}

}  // namespace Hexhold
