#pragma once
#include <mutex>
#include <string>
#include <vector>

#include "Platform/Log.h"

namespace Hexhold {

// Keeps a copy of everything the engine logs, from any thread, for testers to copy out.
class LogsManager {
public:
    static LogsManager& Instance();

    // Registers the collector with the engine's threaded log event; once per run.
    static void AnalyticsPreInitialization();
    static void OnLogReceived(const std::string& message, const std::string& stackTrace, Platform::LogType type);

    // Every collected line, each followed by a line break, onto the clipboard.
    static void CopyLogs();
    static void CopyLogsToBuffer(const std::vector<std::string>& logs);
    // A copy of the collected lines, taken under the lock.
    static std::vector<std::string> Snapshot();

    static constexpr size_t MaxStackTraceLength = 1000;

private:
    static std::vector<std::string> logs;
    static std::mutex logsLock;
};

}  // namespace Hexhold
