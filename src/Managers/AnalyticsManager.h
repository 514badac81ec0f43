#pragma once
#include <string>

#include "Platform/Framework/Context.h"
#include "Platform/Services.h"
#include "Types/CurrencyType.h"
#include "Types/LoseReason.h"
#include "Utils/Signals.h"

namespace Hexhold {

class ProgressManager;
class TutorManager;
class WavesManager;

// Turns the game's own signals into the publisher's analytics events and logs each event it sends
// ("Tracked event <name>, <arg>, ..." in the Analytics category). It keeps no state of its own:
// every argument is read at the moment of the event.
class AnalyticsManager {
public:
    void Inject(Platform::Framework::Injector& in) {
        in(progressManager);
        in(wavesManager);
        in(tutorManager);
        in(levelStartedSignal);
        in(levelPassedSignal);
        in(loseLevelSignal);
        in(startNewWaveSignal);
        in(onWaveEndedSignal);
        in(currencyAddedSignal);
        in(currencyRemovedSignal);
        in(tutorLevelFinishedSignal);
        in(gameInitedSignal);
        in(tutorialStageCompletedSignal);
    }

    // Connects every listener; the start-up command calls it before any other manager's.
    void Init();

    // "Tracked event " + the name + ", " and each argument's decimal text, in order.
    static void WriteTrackedToLog(const std::string& eventName, const Platform::Publisher::Parameters& parameters);

private:
    void Track(const std::string& eventName, const Platform::Publisher::Parameters& parameters = {});
    int Level() const;
    int Wave() const;
    std::int64_t Coins() const;
    std::int64_t Meta() const;

    void OnGameInited();
    void OnLevelStarted();
    void OnLevelPassed();
    void OnLevelLost(LoseReason reason);
    void OnWaveStarted();
    void OnWaveEnded();
    void OnCurrencyAdded(CurrencyType type, int amount);
    void OnCurrencyRemoved(CurrencyType type, int amount);
    void OnTutorLevelFinished();
    void OnTutorialStageCompleted(int stage);

    ProgressManager* progressManager = nullptr;
    WavesManager* wavesManager = nullptr;
    TutorManager* tutorManager = nullptr;
    LevelStartedSignal* levelStartedSignal = nullptr;
    LevelPassedSignal* levelPassedSignal = nullptr;
    LoseLevelSignal* loseLevelSignal = nullptr;
    StartNewWaveSignal* startNewWaveSignal = nullptr;
    OnWaveEndedSignal* onWaveEndedSignal = nullptr;
    CurrencyAddedSignal* currencyAddedSignal = nullptr;
    CurrencyRemovedSignal* currencyRemovedSignal = nullptr;
    TutorLevelFinishedSignal* tutorLevelFinishedSignal = nullptr;
    GameInitedSignal* gameInitedSignal = nullptr;
    TutorialStageCompletedSignal* tutorialStageCompletedSignal = nullptr;
    bool isInited = false;
};

}  // namespace Hexhold
