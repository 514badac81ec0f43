/*
 * Turns analytics events into JSON lines, gathers them in one string in memory and appends that
 * string to a file in batches. Append adds a line and calls Flush once the interval since the last
 * flush has passed; the destructor flushes what is left. Flush empties the buffer whether or not
 * the write succeeded.
 */
#include "Platform/AnalyticsFile.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "Platform/DateTime.h"
#include "Platform/Log.h"

namespace Platform {

AnalyticsFile::AnalyticsFile(Settings s) : settings(std::move(s)) { lastFlush = Now(); }

AnalyticsFile::~AnalyticsFile() { Flush(); }

double AnalyticsFile::Now() const {
    if (settings.clock) return settings.clock();
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

std::string AnalyticsFile::Line(const std::string& timestamp, const std::string& event,
                                const Publisher::Parameters& arguments) {
    nlohmann::ordered_json line;
    line["timestamp"] = timestamp;
    line["event"] = event;
    nlohmann::ordered_json args = nlohmann::ordered_json::object();
    for (const auto& [name, value] : arguments) {
        if (const auto* number = std::get_if<std::int64_t>(&value))
            args[name] = *number;
        else
            args[name] = std::get<std::string>(value);
    }
    line["arguments"] = std::move(args);
    // Bytes that are not valid UTF-8 are replaced, where the default handler would throw.
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void AnalyticsFile::Append(const std::string& event, const Publisher::Parameters& arguments) {
    pending += Line(DateTime::Now().ToString(), event, arguments);
    pending += '\n';
    if (Now() - lastFlush >= settings.flushInterval) Flush();
}

bool AnalyticsFile::Flush() {
    lastFlush = Now();
    if (pending.empty()) return true;
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path path(settings.path);
    const auto size = fs::file_size(path, ec);
    // With maxBytes 1000, 900 bytes on disk and 150 waiting, 1050 is past the cap and the file is
    // renamed first; 100 waiting would just fit.
    if (!ec && size > 0 && size + pending.size() > settings.maxBytes) {
        fs::path older = path;
        older += ".1";
        fs::rename(path, older, ec);  // replaces an older rotation
    }
    bool written = false;
    if (std::FILE* file = std::fopen(settings.path.c_str(), "ab")) {
        written = std::fwrite(pending.data(), 1, pending.size(), file) == pending.size();
        // Closing comes first in the test, so it happens even after a short write; buffered data
        // can still fail here.
        written = std::fclose(file) == 0 && written;
    }
    pending.clear();
    if (!written && !reportedFailure) {
        reportedFailure = true;
        Log::Error("Analytics: cannot write " + settings.path + "; events are not kept this run");
    }
    return written;
}

}  // namespace Platform
