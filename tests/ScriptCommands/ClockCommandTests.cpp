/*
 * Pins the static clock to a fixed instant, plays a two-line script frame by frame and compares
 * the time with the sum of both moves. Malformed lines then go to fresh scripts, and the clock is
 * restored last.
 */
#include <gtest/gtest.h>

#include <string>

#include "Platform/DateTime.h"
#include "Platform/PlayScript/PlayScript.h"
#include "ScriptCommands/GameScriptCommands.h"

using Platform::DateTime;

// "clock +S" moves the clock behind DateTime::Now forward by S seconds; anything else is refused
// when the script is read.
TEST(ClockCommand, MovesTheClockForwardAndRefusesAnythingButPlusSeconds) {
    Hexhold::RegisterGameScriptCommands();
    DateTime start;
    ASSERT_TRUE(DateTime::TryParse("2030-06-01T12:00:00+03:00", start));
    DateTime::SetClockForTesting([start] { return start; });

    Platform::PlayScript script;
    std::string error;
    ASSERT_TRUE(script.LoadText("clock +3600\nclock +0.5\n", "clock.script", error)) << error;
    // Ten frames at most, so a script that never finishes cannot hang the test.
    for (int i = 0; i < 10 && !script.Finished() && !script.Failed(); ++i) script.BeforeFrame(1.0f / 60.0f);
    EXPECT_FALSE(script.Failed());
    // The moves add up and keep their fractions: 3600 + 0.5 = 3600.5 seconds.
    EXPECT_EQ(DateTime::Now(), start.AddSeconds(3600.5));

    for (const char* bad : {"clock 3600\n", "clock +\n", "clock -5\n", "clock +-5\n", "clock +nan\n", "clock\n"}) {
        Platform::PlayScript refused;
        EXPECT_FALSE(refused.LoadText(bad, "clock.script", error)) << bad;
    }
    DateTime::SetClockForTesting([start] { return start; });
    EXPECT_EQ(DateTime::Now(), start) << "setting a clock undoes the move";
    DateTime::SetClockForTesting({});
}
