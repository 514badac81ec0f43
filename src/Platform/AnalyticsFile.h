#pragma once
#include <cstddef>
#include <functional>
#include <string>

#include "Platform/Services.h"

namespace Platform {

// The publisher's analytics kept on the device, nothing sent anywhere: each event becomes one JSON
// line {"timestamp", "event", "arguments"} appended to a file. Events wait in memory and are
// written together at most every `flushInterval` seconds (and when the file is closed), so a frame
// that tracks an event never waits for the disk. Before a write would take the file past
// `maxBytes` it is renamed to `<path>.1` (replacing an older one) and a new file begun, so the
// two together never hold much more than twice the cap.
class AnalyticsFile {
public:
    struct Settings {
        std::string path;
        std::size_t maxBytes = 1024 * 1024;
        double flushInterval = 5.0;
        // Seconds on a steady clock; the process's own unless a test sets one.
        std::function<double()> clock;
    };

    explicit AnalyticsFile(Settings settings);
    ~AnalyticsFile();
    AnalyticsFile(const AnalyticsFile&) = delete;
    AnalyticsFile& operator=(const AnalyticsFile&) = delete;

    void Append(const std::string& event, const Publisher::Parameters& arguments);
    // Writes what waits now; false (with an error logged once) when the file cannot be written,
    // in which case the events are dropped: analytics never hold the game up.
    bool Flush();

    // The line an event becomes (without the line break).
    static std::string Line(const std::string& timestamp, const std::string& event,
                            const Publisher::Parameters& arguments);
    const std::string& Path() const { return settings.path; }
    std::size_t PendingBytes() const { return pending.size(); }

private:
    double Now() const;

    Settings settings;
    std::string pending;
    double lastFlush = 0.0;
    bool reportedFailure = false;
};

}  // namespace Platform
