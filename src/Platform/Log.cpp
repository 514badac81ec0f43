/*
 * Formats log messages, writes them to an optional file and to stderr, and hands them to
 * registered listeners. One process-wide state behind a mutex holds the sinks and the listener
 * list. Write does its file and stderr output under that lock, takes the current list with it, and
 * calls the listeners only after letting go.
 */
#include "Platform/Log.h"

#include <cstdio>
#include <memory>
#include <mutex>
#include <vector>

namespace Platform {

namespace {
struct Entry {
    int id;
    Log::Listener listener;
};
using ListenerList = std::vector<Entry>;

struct LogState {
    std::mutex mutex;
    // A published list is not modified again: adding or removing builds a copy and swaps the
    // pointer, so a Write still walking the older list is undisturbed.
    std::shared_ptr<const ListenerList> listeners = std::make_shared<ListenerList>();
    int nextId = 1;
    FILE* file = nullptr;
    bool echo = false;
};

LogState& State() {
    // Built on first use, which the language makes thread-safe, so logging also works from another
    // file's static initialisers.
    static LogState state;
    return state;
}
}  // namespace

const char* LogTypeName(LogType type) {
    switch (type) {
        case LogType::Error: return "Error";
        case LogType::Assert: return "Assert";
        case LogType::Warning: return "Warning";
        case LogType::Log: return "Log";
        case LogType::Exception: return "Exception";
    }
    return "Log";
}

void Log::Info(std::string_view message) { Write(LogType::Log, message); }
void Log::Warning(std::string_view message) { Write(LogType::Warning, message); }
void Log::Error(std::string_view message) { Write(LogType::Error, message); }

std::string Log::StripColorTags(std::string_view message) {
    std::string out;
    out.reserve(message.size());
    size_t i = 0;
    while (i < message.size()) {
        if (message.compare(i, 7, "<color=") == 0) {
            // An opening tag with no '>' after it is kept as ordinary text.
            // "<color=red>Hi</color>" gives "Hi".
            const size_t close = message.find('>', i);
            if (close != std::string_view::npos) {
                i = close + 1;
                continue;
            }
        }
        if (message.compare(i, 8, "</color>") == 0) {
            i += 8;
            continue;
        }
        out.push_back(message[i++]);
    }
    return out;
}

std::string Log::PlainLine(LogType type, std::string_view message) {
    std::string text = StripColorTags(message);
    // Tested after stripping, so "<color=red>[Net]</color> up" becomes "[Net] up" with no level
    // added, while a plain "ready" of type Log becomes "[Info] ready".
    if (!text.empty() && text.front() == '[') return text;  // already names its category
    const char* level = type == LogType::Log ? "Info" : LogTypeName(type);
    return std::string("[") + level + "] " + text;
}

void Log::Write(LogType type, std::string_view message, std::string_view stackTrace) {
    LogState& s = State();
    std::shared_ptr<const ListenerList> listeners;
    {
        std::lock_guard lock(s.mutex);
        listeners = s.listeners;
        if (s.file != nullptr || s.echo) {
            const std::string line = PlainLine(type, message);
            if (s.file != nullptr) {
                std::fprintf(s.file, "%s\n", line.c_str());
                // Flushed at every line so that the last messages before a crash are not left in
                // the stream's buffer.
                std::fflush(s.file);
            }
            if (s.echo) std::fprintf(stderr, "%s\n", line.c_str());
        }
    }
    const std::string text(message);
    const std::string stack(stackTrace);
    // The mutex is not recursive, so calling these outside the lock lets a listener log, add or
    // remove listeners without deadlock. A listener removed meanwhile can still receive this
    // message.
    for (const Entry& e : *listeners) e.listener(text, stack, type);
}

int Log::AddListener(Listener listener) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    auto next = std::make_shared<ListenerList>(*s.listeners);
    const int id = s.nextId++;
    next->push_back({id, std::move(listener)});
    s.listeners = std::move(next);
    return id;
}

void Log::RemoveListener(int id) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    auto next = std::make_shared<ListenerList>(*s.listeners);
    std::erase_if(*next, [id](const Entry& e) { return e.id == id; });
    s.listeners = std::move(next);
}

// Mode "w" empties an existing file. The previous file is closed first, so a failed open leaves no
// file sink at all.
bool Log::SetFile(const std::string& path) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    if (s.file != nullptr) std::fclose(s.file);
    s.file = std::fopen(path.c_str(), "w");
    return s.file != nullptr;
}

void Log::CloseFile() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    if (s.file != nullptr) std::fclose(s.file);
    s.file = nullptr;
}

void Log::SetEcho(bool toStderr) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.echo = toStderr;
}

}  // namespace Platform
