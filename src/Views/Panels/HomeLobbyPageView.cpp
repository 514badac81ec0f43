#include "Views/Panels/HomeLobbyPageView.h"

#include "ChestData.h"
#include "ChestView.h"
#include "Managers/ProgressManager.h"
#include "Platform/DateTime.h"
#include "Platform/Routine.h"
#include "Platform/World.h"
#include "Utils/Debugger/Debugger.h"

#include <fmt/format.h>

namespace Hexhold {

namespace {
// On the world's runner: the save must happen even when the page is switched off meanwhile.
Platform::Routine SaveChestsLater(ProgressManager* progressManager, float seconds) {
    co_await Platform::WaitForSecondsRealtime(seconds);
    // The manager may be gone after the wait, so the pointer is used only while it is still the
    // current Instance.
    if (ProgressManager::Instance == progressManager) progressManager->SaveChests();
}
}  // namespace

void HomeLobbyPageView::Start() {
    // No reward panel can be on its way while the lobby starts: a chest still marked was tapped in
    // a run that ended before its panel granted it. It is ready again, so that taking the next chest
    // (which removes every marked one) does not take it too, unrewarded.
    bool interrupted = false;
    for (ChestData& chest : progressManager->Chests) {
        interrupted = interrupted || chest.OpenedToReceive;
        chest.OpenedToReceive = false;
    }
    if (interrupted) progressManager->SaveChests();
    SubscribeToCallbacks(true);
}

void HomeLobbyPageView::OnDestroy() { SubscribeToCallbacks(false); }

void HomeLobbyPageView::OnEnable() { SetUpChests(); }

void HomeLobbyPageView::SubscribeToCallbacks(bool subscribe) {
    if (subscribe == subscribed) return;
    subscribed = subscribe;
    if (subscribe) {
        chestTimerEndedSignal->AddListener(this, &HomeLobbyPageView::SetUpChests);
        onChestRewardReceivedSignal->AddListener(this, &HomeLobbyPageView::ProcessChestRewardReceived);
    } else {
        chestTimerEndedSignal->RemoveListener(this, &HomeLobbyPageView::SetUpChests);
        onChestRewardReceivedSignal->RemoveListener(this, &HomeLobbyPageView::ProcessChestRewardReceived);
    }
}

void HomeLobbyPageView::SetUpChests() {
    bool running = false;
    bool started = false;
    const Platform::DateTime now = Platform::DateTime::Now();
    std::vector<ChestData>& held = progressManager->Chests;
    for (size_t i = 0; i < chests.size(); ++i) {
        ChestData* chest = i < held.size() ? &held[i] : nullptr;
        if (chest != nullptr) {
            if (!chest->TimerStarted && !running) {
                chest->TimerStarted = true;
                chest->UnlockTime = now.AddSeconds(chest->GetOpenDurationSeconds());
                running = true;
                started = true;
                Debugger::Log(fmt::format("Chest {} in ChestSlot{}: its timer runs {} s", chest->ChestID, i,
                                          chest->GetOpenDurationSeconds()),
                              LogsCategory::Log);
            } else if (chest->TimerStarted && chest->UnlockTime.IsAfter(now)) {
                running = true;
            }
        }
        if (chests[i] != nullptr) chests[i]->Init(chest);
    }
    if (started) Platform::World::Current().PersistentRunner().Start(SaveChestsLater(progressManager, SaveChestsDelay));
}

void HomeLobbyPageView::ProcessChestRewardReceived() {
    std::erase_if(progressManager->Chests, [](const ChestData& chest) { return chest.OpenedToReceive; });
    progressManager->SaveChests();
    SetUpChests();
}

}  // namespace Hexhold
