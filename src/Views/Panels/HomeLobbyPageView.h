#pragma once
#include <vector>

#include "Platform/Framework/Context.h"
#include "Platform/Framework/Mediator.h"
#include "Platform/Framework/View.h"
#include "Utils/Signals.h"

namespace Hexhold {

class ChestView;
class ProgressManager;

// The lobby's home page: the level to play and the row of chest slots. It runs the chest queue:
// one chest timer at a time, the first waiting chest in slot order starting when no earlier one is
// still counting down; taken chests leave the list and the slots move up.
class HomeLobbyPageView : public Platform::Framework::View {
public:
    // Real seconds between starting a chest's timer and saving it.
    static constexpr float SaveChestsDelay = 0.2f;

    void Inject(Platform::Framework::Injector& in) override {
        in(progressManager);
        in(onChestRewardReceivedSignal);
        in(chestTimerEndedSignal);
    }

    // ---- Editor fields ----
    std::vector<ChestView*> chests;  // the slots in screen order

    // Starts the next chest's timer when none is running and hands each slot its chest.
    void SetUpChests();
    // Removes the chests whose rewards were taken, saves, and fills the slots again.
    void ProcessChestRewardReceived();

protected:
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    void SubscribeToCallbacks(bool subscribe);

    ProgressManager* progressManager = nullptr;
    OnChestRewardReceivedSignal* onChestRewardReceivedSignal = nullptr;
    ChestTimerEndedSignal* chestTimerEndedSignal = nullptr;
    bool subscribed = false;
};

// The home page's mediator holds nothing.
class HomeLobbyPageMediator : public Platform::Framework::MediatorOf<HomeLobbyPageView> {};

}  // namespace Hexhold
