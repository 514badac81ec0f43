/*
 * Checks the thin services between the game and its platform: haptics, the publisher SDK and the
 * clipboard. A request is written to the log and then handed to a replaceable function, if one is
 * set. The tests install functions that record what reaches them and compare that with the
 * captured log. These hooks belong to the process, not to a test, so the tests take them out again
 * at the end.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Platform/Log.h"
#include "Platform/Services.h"

using namespace Platform;

namespace {

// The log lines written while it lives.
struct LogCapture {
    LogCapture() {
        // Captures this, so the object must stay in place while it listens. The second string of a
        // log call is ignored.
        id = Log::AddListener([this](const std::string& m, const std::string&, LogType t) { lines.push_back({t, m}); });
    }
    ~LogCapture() { Log::RemoveListener(id); }
    std::vector<std::pair<LogType, std::string>> lines;
    int id = 0;
};

}  // namespace

TEST(Services, EachRequestIsLoggedAndForwarded) {
    std::vector<std::string> forwarded;
    // The hooks refer to the local vector, so they have to be cleared before this test returns.
    Haptics::SetDevice([&](const std::string& p) { forwarded.push_back("device " + p); });
    Publisher::SetSdk({
        .trackEvent =
            [&](const std::string& n, const Publisher::Parameters& ps) {
                forwarded.push_back("event " + n + " " + std::to_string(ps.size()));
            },
        .showInterstitial = [&](const std::string& p) { forwarded.push_back("interstitial " + p); },
        .requestRateApp = [&] { forwarded.push_back("rate"); },
    });

    struct Case {
        std::function<void()> request;
        LogType level;
        std::string line;
        std::string forward;  // empty: nothing reaches the device or SDK
    };
    // "Wobble" is the one refused request: it is logged as a warning with the name in quotes and
    // does not reach the device. Parameters appear in the line as {level=3, mode=normal}, and as
    // {} when there are none.
    const Case cases[] = {
        {[] { Haptics::Play("LightImpact"); }, LogType::Log, "Haptics: LightImpact", "device LightImpact"},
        {[] { Haptics::Play("TowerPlacement"); }, LogType::Log, "Haptics: TowerPlacement", "device TowerPlacement"},
        {[] { Haptics::Play("Wobble"); }, LogType::Warning, "Haptics: unknown preset \"Wobble\"", ""},
        {[] {
             Publisher::TrackEvent("level_start", {{"level", "3"}, {"mode", "normal"}});
         },
         LogType::Log, "Publisher: event level_start {level=3, mode=normal}", "event level_start 2"},
        {[] { Publisher::TrackEvent("app_open"); }, LogType::Log, "Publisher: event app_open {}", "event app_open 0"},
        {[] { Publisher::ShowInterstitial("level_end"); }, LogType::Log, "Publisher: interstitial level_end",
         "interstitial level_end"},
        {[] { Publisher::RequestRateApp(); }, LogType::Log, "Publisher: rate prompt", "rate"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // A new capture for each case, so the count of one line below holds for this request
        // alone.
        LogCapture log;
        forwarded.clear();
        c.request();
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_EQ(log.lines[0].first, c.level);
        EXPECT_EQ(log.lines[0].second, c.line);
        EXPECT_EQ(forwarded, c.forward.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.forward});
    }

    // Without seams the requests are still logged.
    Haptics::SetDevice(nullptr);
    // An Sdk with no functions set is allowed, and requests then end at the log. This also drops
    // the references to the local vector.
    Publisher::SetSdk({});
    LogCapture log;
    forwarded.clear();
    Haptics::Play("Success");
    Publisher::RequestRateApp();
    EXPECT_EQ(log.lines.size(), 2u);
    EXPECT_TRUE(forwarded.empty());
}

TEST(Services, PresetNamesAreTheKnownSeven) {
    for (const char* p :
         {"LightImpact", "MediumImpact", "HeavyImpact", "Success", "Failure", "LevelUp", "TowerPlacement"})
        EXPECT_TRUE(Haptics::IsKnownPreset(p)) << p;
    // Names must match exactly, including case and spaces: "lightimpact" and "Light Impact" are
    // unknown.
    for (const char* p : {"", "lightimpact", "Light Impact", "Selection"}) EXPECT_FALSE(Haptics::IsKnownPreset(p)) << p;
}

TEST(Services, ClipboardKeepsTextUnlessABackendIsSet) {
    Clipboard::SetText("SaveData {\"a\": 1}");
    EXPECT_EQ(Clipboard::GetText(), "SaveData {\"a\": 1}");

    std::string system = "from the system";
    // Setter first, then getter. Both work on the local string, which stands for the system
    // clipboard.
    Clipboard::SetBackend([&](const std::string& t) { system = t; }, [&] { return system; });
    // With a backend set, reading asks the backend and not the text stored earlier.
    EXPECT_EQ(Clipboard::GetText(), "from the system");
    Clipboard::SetText("copied");
    EXPECT_EQ(system, "copied");

    Clipboard::SetBackend(nullptr, nullptr);
    // "copied" was set while the backend was in place, so SetText must also have kept its own
    // copy.
    EXPECT_EQ(Clipboard::GetText(), "copied");
    // Leaves the shared clipboard empty for tests that run later.
    Clipboard::SetText("");
}
