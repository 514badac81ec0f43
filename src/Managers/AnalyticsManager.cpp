/*
 * Listens to game signals and answers each with one or two publisher events, whose arguments come
 * from the signal itself or from the progress, wave and tutorial managers. Init makes the
 * connections and needs the injected pointers in place. Afterwards control enters through the
 * On... handlers, which gather their numbers through Level, Wave, Coins and Meta and pass them to
 * Track, where sending and logging meet. Nothing is buffered, so events go out in the order in
 * which the signals arrive.
 */
#include "Managers/AnalyticsManager.h"

#include "Managers/ProgressManager.h"
#include "Managers/TutorManager.h"
#include "Managers/WavesManager.h"
#include "Utils/Debugger/Debugger.h"

namespace Hexhold {

namespace {
// Any type other than Lobby is reported as "Main".
const char* TutorTypeName(TutorStageInfo::Type type) { return type == TutorStageInfo::Type::Lobby ? "Lobby" : "Main"; }
}  // namespace

void AnalyticsManager::Init() {
    // A second call must not connect the listeners again, or one signal would be reported twice.
    if (isInited) return;
    isInited = true;
    gameInitedSignal->AddListener(this, &AnalyticsManager::OnGameInited);
    levelStartedSignal->AddListener(this, &AnalyticsManager::OnLevelStarted);
    levelPassedSignal->AddListener(this, &AnalyticsManager::OnLevelPassed);
    loseLevelSignal->AddListener(this, &AnalyticsManager::OnLevelLost);
    startNewWaveSignal->AddListener(this, &AnalyticsManager::OnWaveStarted);
    onWaveEndedSignal->AddListener(this, &AnalyticsManager::OnWaveEnded);
    currencyAddedSignal->AddListener(this, &AnalyticsManager::OnCurrencyAdded);
    currencyRemovedSignal->AddListener(this, &AnalyticsManager::OnCurrencyRemoved);
    tutorLevelFinishedSignal->AddListener(this, &AnalyticsManager::OnTutorLevelFinished);
    tutorialStageCompletedSignal->AddListener(this, &AnalyticsManager::OnTutorialStageCompleted);
}

void AnalyticsManager::WriteTrackedToLog(const std::string& eventName,
                                         const Platform::Publisher::Parameters& parameters) {
    std::string line = "Tracked event " + eventName;
    // Only the values reach the log line; the parameter names, held in `first`, are left out.
    for (const auto& parameter : parameters) line += ", " + Platform::Publisher::ArgumentText(parameter.second);
    Debugger::Log(line, LogsCategory::Analytics);
}

void AnalyticsManager::Track(const std::string& eventName, const Platform::Publisher::Parameters& parameters) {
    Platform::Publisher::TrackEvent(eventName, parameters);
    WriteTrackedToLog(eventName, parameters);
}

// The tutorial level, number 0, is reported as level 1 like the first real level.
int AnalyticsManager::Level() const { return progressManager->ChosenLevelNumToPlay + 1; }
// Waves are counted from 0 in the game and from 1 in the reports: CurrentWave() 0 is sent as wave
// 1.
int AnalyticsManager::Wave() const { return wavesManager->CurrentWave() + 1; }

std::int64_t AnalyticsManager::Coins() const {
    // A lookup with find, because operator[] would insert an entry into the shared balances just
    // by reading them.
    const auto it = progressManager->Currencies.find(CurrencyType::Coin);
    return it == progressManager->Currencies.end() ? 0 : it->second;
}

std::int64_t AnalyticsManager::Meta() const {
    const auto it = progressManager->Currencies.find(CurrencyType::Meta);
    return it == progressManager->Currencies.end() ? 0 : it->second;
}

void AnalyticsManager::OnGameInited() { Track("trackApplicationLoaded"); }

void AnalyticsManager::OnLevelStarted() { Track("trackLevelStarted", {{"level", Level()}}); }

void AnalyticsManager::OnLevelPassed() { Track("trackLevelCompleted", {{"level", Level()}, {"score", Coins()}}); }

void AnalyticsManager::OnLevelLost(LoseReason) {
    // One defeat gives two events, first the failed wave and then the failed level. The reason for
    // the defeat is not reported.
    Track("trackLevelStageFailed", {{"wave", Wave()}, {"score", Coins()}});
    Track("trackLevelFailed", {{"level", Level()}, {"score", Coins()}});
}

void AnalyticsManager::OnWaveStarted() { Track("trackLevelStageStarted", {{"wave", Wave()}}); }

void AnalyticsManager::OnWaveEnded() { Track("trackLevelStageCompleted", {{"wave", Wave()}, {"score", Coins()}}); }

// Coins are the in-level currency: their changes are not reported.
void AnalyticsManager::OnCurrencyAdded(CurrencyType type, int amount) {
    // CurrencyManager stores the new balance before it raises this signal, so the total already
    // contains the amount: 40 held plus 10 gained sends amount 10, total 50.
    if (type == CurrencyType::Meta) Track("trackSoftIncome", {{"amount", amount}, {"total", Meta()}});
}

void AnalyticsManager::OnCurrencyRemoved(CurrencyType type, int amount) {
    // The amount is sent as it was asked for, without a minus sign: 50 held and 20 spent sends
    // amount 20, total 30.
    if (type == CurrencyType::Meta) Track("trackSoftOutcome", {{"amount", amount}, {"total", Meta()}});
}

void AnalyticsManager::OnTutorLevelFinished() { Track("trackTutorialCompleted"); }

void AnalyticsManager::OnTutorialStageCompleted(int stage) {
    // The signal brings just the stage number, so the kind of tutorial is read from the manager's
    // current stage. Stage 0 is sent as step "1", and as text rather than as a number.
    Track("trackTutorialStep", {{"tutorial", std::string(TutorTypeName(tutorManager->CurrentStageInfo.TutorType))},
                                {"step", std::to_string(stage + 1)}});
}

}  // namespace Hexhold
