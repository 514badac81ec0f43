/*
 * Collects engine log messages as timestamped lines in one static list and copies them to the
 * clipboard on request. The list is reached under logsLock, both when a line is added and when
 * Snapshot copies it.
 */
#include "Managers/LogsManager.h"

#include <ctime>
#include <fmt/format.h>

#include "Platform/Services.h"

namespace Hexhold {

std::vector<std::string> LogsManager::logs;
std::mutex LogsManager::logsLock;

LogsManager& LogsManager::Instance() {
    static LogsManager instance;
    return instance;
}

void LogsManager::AnalyticsPreInitialization() {
    // The flag makes a repeated call return before it registers the listener again.
    static bool registered = false;
    if (registered) return;
    registered = true;
    Platform::Log::AddListener(&LogsManager::OnLogReceived);
}

void LogsManager::OnLogReceived(const std::string& message, const std::string& stackTrace, Platform::LogType type) {
    const std::string cut = stackTrace.substr(0, std::min(stackTrace.size(), MaxStackTraceLength));
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::string line = fmt::format("[{:02}:{:02}:{:02}][{}]: {} \n {}", local.tm_hour, local.tm_min, local.tm_sec,
                                   Platform::LogTypeName(type), message, cut);
    // The line is formatted before the lock is taken, so other logging threads wait only for the
    // append.
    std::lock_guard lock(logsLock);
    logs.push_back(std::move(line));
}

std::vector<std::string> LogsManager::Snapshot() {
    std::lock_guard lock(logsLock);
    return logs;
}

// Works on a snapshot, so logging can go on while the text is built.
void LogsManager::CopyLogs() { CopyLogsToBuffer(Snapshot()); }

void LogsManager::CopyLogsToBuffer(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += line + "\n";
    Platform::Clipboard::SetText(text);
}

}  // namespace Hexhold
