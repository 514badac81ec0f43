/*
 * Checks which analytics events the game's signals produce, both as calls to the publisher's SDK
 * and as lines in the log. A fixture puts a level into a known state, a case fires one signal or
 * changes a currency, and the recorded events are compared as a whole list. The first test
 * compares texts; the second looks at the names and types of the arguments, which the texts do not
 * show.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Managers/AnalyticsManager.h"
#include "Managers/CurrencyManager.h"
#include "Managers/TutorManager.h"
#include "Managers/WavesManager.h"
#include "Platform/Services.h"
#include "Waves/LevelWithoutMap.h"

using namespace Hexhold;
using Platform::Publisher;

namespace {

// Level 5 chosen (reported as 6), 40 coins and 120 meta held, the third wave (number 2) running.
struct AnalyticsLevel : WaveTesting::LevelWithoutMap {
    AnalyticsLevel() : LevelWithoutMap({5, 5, 5}) {
        BindProgress();
        StartLevel(false);
        progress->MaxPassedActualLevelNum = 5;
        progress->ChosenLevelNumToPlay = 5;
        progress->Currencies[CurrencyType::Coin] = 40;
        progress->Currencies[CurrencyType::Meta] = 120;
        AddBarrack();
        // Two wave ends move the running wave from number 0 to number 2, which the events report
        // as 3.
        for (int i = 0; i < 2; ++i) context.Get<WavesManager>()->CheckForEndOfWave();
        // Init follows the wave changes and the log is cleared last, so that Tracked returns only
        // what the case itself causes.
        context.Get<AnalyticsManager>()->Init();
        tw.lines.clear();
    }
    template <class S, class... A>
    void Dispatch(A... args) {
        context.Get<S>()->Dispatch(args...);
    }
    // Cuts off whatever stands before the event text and drops lines without one, so other log
    // output does not disturb the comparison.
    std::vector<std::string> Tracked() const {
        std::vector<std::string> out;
        for (const auto& [type, line] : tw.lines)
            if (const size_t at = line.find("Tracked event "); at != std::string::npos) out.push_back(line.substr(at));
        return out;
    }
};

}  // namespace

TEST(Analytics, EachSignalSendsItsEventsAndLogsThemInOrder) {
    struct Case {
        const char* what;
        std::function<void(AnalyticsLevel&)> signal;
        // The complete list expected, in order; an empty one means that nothing may be sent.
        std::vector<std::string> lines;
    };
    // Level and wave numbers are reported one higher than stored, and the score is the 40 coins. A
    // meta event carries the amount and then the new balance: 120 + 50 gives 170, and 120 - 20
    // gives 100, because each case starts from a new fixture.
    const Case cases[] = {
        {"game inited",
         [](AnalyticsLevel& f) { f.Dispatch<GameInitedSignal>(); },
         {"Tracked event trackApplicationLoaded"}},
        {"level started",
         [](AnalyticsLevel& f) { f.Dispatch<LevelStartedSignal>(); },
         {"Tracked event trackLevelStarted, 6"}},
        {"level passed",
         [](AnalyticsLevel& f) { f.Dispatch<LevelPassedSignal>(); },
         {"Tracked event trackLevelCompleted, 6, 40"}},
        {"lost in wave 3 of level 5",
         [](AnalyticsLevel& f) { f.Dispatch<LoseLevelSignal>(LoseReason::PlayerDied); },
         {"Tracked event trackLevelStageFailed, 3, 40", "Tracked event trackLevelFailed, 6, 40"}},
        {"wave started",
         [](AnalyticsLevel& f) { f.Dispatch<StartNewWaveSignal>(); },
         {"Tracked event trackLevelStageStarted, 3"}},
        {"wave ended",
         [](AnalyticsLevel& f) { f.Dispatch<OnWaveEndedSignal>(); },
         {"Tracked event trackLevelStageCompleted, 3, 40"}},
        {"50 meta gained",
         [](AnalyticsLevel& f) { f.context.Get<CurrencyManager>()->AddCurrency(CurrencyType::Meta, 50); },
         {"Tracked event trackSoftIncome, 50, 170"}},
        {"20 meta spent",
         [](AnalyticsLevel& f) { f.context.Get<CurrencyManager>()->RemoveCurrency(CurrencyType::Meta, 20); },
         {"Tracked event trackSoftOutcome, 20, 100"}},
        {"coins gained and spent",
         [](AnalyticsLevel& f) {
             // Coin changes are made both ways here to show that only meta is reported as income
             // or outcome.
             f.context.Get<CurrencyManager>()->AddCurrency(CurrencyType::Coin, 10);
             f.context.Get<CurrencyManager>()->RemoveCurrency(CurrencyType::Coin, 30);
         },
         {}},
        {"tutorial level finished",
         [](AnalyticsLevel& f) { f.Dispatch<TutorLevelFinishedSignal>(); },
         {"Tracked event trackTutorialCompleted"}},
        {"lobby stage 1 completed",
         [](AnalyticsLevel& f) {
             // The event carries the stage type's name, so it is set first; stage 1 is then
             // reported as step 2.
             f.context.Get<TutorManager>()->CurrentStageInfo.TutorType = TutorStageInfo::Type::Lobby;
             f.Dispatch<TutorialStageCompletedSignal>(1);
         },
         {"Tracked event trackTutorialStep, Lobby, 2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> sent;
        // The SDK is set before the fixture is built, so an event sent during set-up would land in
        // sent and fail the comparison.
        Publisher::SetSdk({.trackEvent =
                               [&](const std::string& name, const Publisher::Parameters& arguments) {
                                   std::string line = "Tracked event " + name;
                                   // The call is written out in the form of the log line, so that
                                   // one expected list serves both checks.
                                   for (const auto& a : arguments) line += ", " + Publisher::ArgumentText(a.second);
                                   sent.push_back(line);
                               },
                           .showInterstitial = nullptr,
                           .requestRateApp = nullptr});
        AnalyticsLevel f;
        c.signal(f);
        EXPECT_EQ(f.Tracked(), c.lines);
        EXPECT_EQ(sent, c.lines);  // the SDK is called first, with the same arguments
        // The callback holds a reference to sent, which ends with this pass of the loop, so it is
        // taken away first.
        Publisher::SetSdk({});
    }
}

TEST(Analytics, LevelsAndWavesReachThePublisherAsNumbersAndTutorialNamesAsTexts) {
    // The raw parameters are kept, since a number 6 and a text 6 would look alike once written
    // into a line.
    Publisher::Parameters lose, step;
    Publisher::SetSdk({.trackEvent =
                           [&](const std::string& name, const Publisher::Parameters& arguments) {
                               if (name == "trackLevelFailed") lose = arguments;
                               if (name == "trackTutorialStep") step = arguments;
                           },
                       .showInterstitial = nullptr,
                       .requestRateApp = nullptr});
    AnalyticsLevel f;
    f.Dispatch<LoseLevelSignal>(LoseReason::FailByCheat);
    f.Dispatch<TutorialStageCompletedSignal>(0);
    Publisher::SetSdk({});
    // Stored level 5 arrives as the integer 6, whereas stage 0 arrives as the text 1.
    EXPECT_EQ(lose, (Publisher::Parameters{{"level", std::int64_t{6}}, {"score", std::int64_t{40}}}));
    EXPECT_EQ(step, (Publisher::Parameters{{"tutorial", std::string("Main")}, {"step", std::string("1")}}));
}
