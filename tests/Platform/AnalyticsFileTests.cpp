/*
 * Drives an AnalyticsFile against a private temporary directory and a clock the test moves by
 * hand, then reads the file back as one JSON object per line. Append queues an event and may write
 * the whole queue once the flush interval has passed, Flush writes at once, and destroying the
 * object writes what is left. The tests also follow the size cap, which moves full content to a
 * single ".1" file, and a path that cannot be opened.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Platform/AnalyticsFile.h"
#include "Platform/DateTime.h"

using Platform::AnalyticsFile;
namespace fs = std::filesystem;

namespace {

struct AnalyticsDir {
    fs::path dir = fs::temp_directory_path() / ("hexhold-analytics-" + std::to_string(::getpid()));
    // The clock given to AnalyticsFile reads this field through the captured this pointer, so the
    // AnalyticsDir must outlive the file and stay where it is. Declaring it first in each test
    // ensures that.
    double now = 100.0;
    AnalyticsDir() {
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    ~AnalyticsDir() { fs::remove_all(dir); }
    AnalyticsFile::Settings Settings(std::size_t maxBytes = 1024 * 1024) {
        return {
            .path = (dir / "analytics.jsonl").string(), .maxBytes = maxBytes, .flushInterval = 5.0, .clock = [this] {
                return now;
            }};
    }
    // A missing file gives an empty list, while a line that is not whole JSON makes parse throw
    // and fails the test.
    std::vector<nlohmann::json> Lines(const std::string& name = "analytics.jsonl") const {
        std::vector<nlohmann::json> out;
        std::ifstream in(dir / name);
        for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
        return out;
    }
};

}  // namespace

TEST(AnalyticsFile, EventsWaitInMemoryAndAreWrittenTogetherAtMostEveryFewSecondsAndAtTheEnd) {
    AnalyticsDir d;
    {
        AnalyticsFile file(d.Settings());
        file.Append("trackLevelStarted", {{"level", std::int64_t{4}}});
        // 4.9 seconds is still inside the 5.0 second interval, so the next Append leaves both
        // events in memory.
        d.now += 4.9;
        file.Append("trackTutorialStep", {{"tutorial", std::string("Main")}, {"step", std::string("1")}});
        EXPECT_FALSE(fs::exists(d.dir / "analytics.jsonl"));  // nothing written in the frame that tracked
        // The clock now stands 5 seconds after the start. There is no timer: the Append that
        // follows does the write itself and takes its own event along, hence three lines.
        d.now += 0.1;
        file.Append("trackApplicationLoaded", {});
        ASSERT_EQ(d.Lines().size(), 3u);
        // The write restarted the interval, so this event waits until the closing brace destroys
        // the file.
        file.Append("trackLevelCompleted", {{"level", std::int64_t{4}}, {"score", std::int64_t{12}}});
        EXPECT_EQ(d.Lines().size(), 3u);
    }  // closing writes what waits
    const std::vector<nlohmann::json> lines = d.Lines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0]["event"], "trackLevelStarted");
    EXPECT_EQ(lines[0]["arguments"], nlohmann::json({{"level", 4}}));
    EXPECT_EQ(lines[1]["arguments"], nlohmann::json({{"tutorial", "Main"}, {"step", "1"}}));
    EXPECT_EQ(lines[2]["arguments"], nlohmann::json::object());
    Platform::DateTime when;
    EXPECT_TRUE(Platform::DateTime::TryParse(lines[3]["timestamp"].get<std::string>(), when));
}

TEST(AnalyticsFile, AFileAtItsCapIsRotatedToOneOlderFile) {
    AnalyticsDir d;
    const std::string one =
        AnalyticsFile::Line("2027-01-03T06:24:53+00:00", "trackLevelStarted", {{"level", std::int64_t{1}}}) + "\n";
    // Room for about ten lines, so 35 events pass the cap several times and more than one rotation
    // happens.
    const std::size_t cap = one.size() * 10;
    AnalyticsFile file(d.Settings(cap));
    for (int i = 0; i < 35; ++i) {
        file.Append("trackLevelStarted", {{"level", std::int64_t{i}}});
        file.Flush();
        // One line of slack, since a file may pass the cap by the line being added.
        EXPECT_LE(fs::file_size(d.dir / "analytics.jsonl"), cap + one.size());
    }
    // The two files hold the newest events without a gap; the oldest are gone.
    const auto current = d.Lines(), older = d.Lines("analytics.jsonl.1");
    ASSERT_FALSE(current.empty());
    ASSERT_GE(older.size(), 5u);
    EXPECT_GT(older.front()["arguments"]["level"].get<int>(), 0);
    EXPECT_EQ(older.back()["arguments"]["level"].get<int>() + 1, current.front()["arguments"]["level"].get<int>());
    EXPECT_EQ(current.back()["arguments"]["level"], 34);
    EXPECT_FALSE(fs::exists(d.dir / "analytics.jsonl.2"));
}

TEST(AnalyticsFile, AFileThatCannotBeWrittenDropsTheEventsWithOneError) {
    AnalyticsDir d;
    AnalyticsFile::Settings settings = d.Settings();
    settings.path = (d.dir / "missing" / "analytics.jsonl").string();
    AnalyticsFile file(settings);
    file.Append("trackApplicationLoaded", {});
    EXPECT_FALSE(file.Flush());
    // Events that could not be written are dropped rather than kept for a retry, so the queue
    // cannot grow without end on an unwritable path.
    EXPECT_EQ(file.PendingBytes(), 0u);
}
