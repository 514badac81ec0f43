/*
 * Checks how log lines are coloured, filtered by category, collected for copying and written for
 * time measurements. The category tests go from plain text without a Debugger object to its
 * settings once one exists in the scene. The collector is fed directly through its callback and
 * read back through its snapshot and the clipboard.
 */
#include <gtest/gtest.h>

#include "Managers/LogsManager.h"
#include "Platform/Services.h"
#include "TestWorld.h"
#include "Utils/Debugger/Debugger.h"
#include "Utils/Debugger/EnumExtentions.h"
#include "Utils/TimeMeasurement.h"

using namespace Hexhold;

// Channels are scaled by 255 and written as two hex digits: 0.2 gives 51, or 33 in hex, 0.4 gives
// 102, or 66, and 0.6 gives 153, or 99.
TEST(Logging, ColoursAreWrittenAsHexWithHalvesToEven) {
    const struct {
        Platform::Color color;
        const char* hex;
    } cases[] = {
        {{1.0f, 0.5f, 0.0f, 1.0f}, "#FF8000"},  // 127.5 rounds to the even 128
        {{0.0f, 1.0f, 0.0f, 0.2f}, "#00FF00"},  // alpha is not written
        {{0.2f, 0.4f, 0.6f, 1.0f}, "#336699"},
    };
    for (const auto& c : cases) EXPECT_EQ(EnumExtentions::ToHex(c.color), c.hex);
}

TEST(Logging, CategoriesFormatOrStaySilent) {
    TestWorld tw;
    EXPECT_EQ(Debugger::Format("saved", LogsCategory::ProgressManager), "[ProgressManager] saved")
        << "without a debugger: plain text";
    auto* debugger = Platform::GameObject::Create("Debugger")->AddComponent<Debugger>();
    debugger->logsCategorySettings.categories = {
        {LogsCategory::ProgressManager, {0, 1, 0, 1}, true},
        {LogsCategory::Analytics, {1, 1, 1, 1}, false},
        {LogsCategory::ProgressManager, {1, 0, 0, 1}, true},  // only the first setting counts
    };
    EXPECT_EQ(Debugger::Format("saved", LogsCategory::ProgressManager),
              "<color=#00FF00>[ProgressManager] saved</color>");
    EXPECT_EQ(Debugger::Format("event", LogsCategory::Analytics), "") << "switched off";
    // A category missing from the settings is silent, just like one switched off, so a new
    // category needs an entry before its lines appear.
    EXPECT_EQ(Debugger::Format("x", LogsCategory::Measurements), "") << "no setting";
    Debugger::Log("saved", LogsCategory::ProgressManager);
    Debugger::Log("event", LogsCategory::Analytics);
    EXPECT_TRUE(tw.Logged("[ProgressManager] saved"));
    EXPECT_FALSE(tw.Logged("event"));
    // The plain form drops the colour markup and leaves an ordinary line unprefixed, while a
    // warning gets its type in front.
    EXPECT_EQ(Platform::Log::PlainLine(Platform::LogType::Log, tw.lines.back().second), "[ProgressManager] saved");
    EXPECT_EQ(Platform::Log::PlainLine(Platform::LogType::Warning, "Not Enough Currency"),
              "[Warning] Not Enough Currency");
}

TEST(Logging, CollectedLinesCutTheStackAndCopyOut) {
    LogsManager::OnLogReceived("hello", std::string(5000, 's'), Platform::LogType::Warning);
    const std::string line = LogsManager::Snapshot().back();
    // "[hh:mm:ss][Warning]: hello \n " followed by the stack, cut to 1000 characters.
    ASSERT_GE(line.size(), 11u);
    EXPECT_EQ(line[0], '[');
    EXPECT_EQ(line[3], ':');
    // The opening bracket and the eight characters of the time fill positions 0 to 8, so the
    // comparison starts at the closing bracket and does not depend on the clock.
    EXPECT_EQ(line.substr(9), "][Warning]: hello \n " + std::string(1000, 's'));
    LogsManager::CopyLogs();
    const std::string copied = Platform::Clipboard::GetText();
    EXPECT_NE(copied.find(line + "\n"), std::string::npos);
}

TEST(Logging, AMeasurementFinishesOnceThenWarns) {
    TestWorld tw;
    TimeMeasurement::StartMeasure(MeasurementType::Startup);
    tw.Seconds(0.5);
    TimeMeasurement::FinishMeasure(MeasurementType::Startup);
    TimeMeasurement::FinishMeasure(MeasurementType::Startup);
    // The second finish must add no measurement line: finishing ends the measurement, so the
    // repeat finds none running and warns.
    EXPECT_EQ(tw.CountLogged("Measured Startup time: 0.5"), 1);
    EXPECT_TRUE(tw.Logged("Attempt to finish measurement of not started Startup measurement"));
}
