#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace Platform {

// The engine's message types, named as the engine names them.
enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };
const char* LogTypeName(LogType type);

// The engine log. Any thread may write; listeners of the threaded event run on the writer's thread.
class Log {
public:
    using Listener = std::function<void(const std::string& message, const std::string& stackTrace, LogType type)>;

    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogType type, std::string_view message, std::string_view stackTrace = {});

    // The threaded log-message event. Returns an id for removal.
    static int AddListener(Listener listener);
    static void RemoveListener(int id);

    // Plain-text sinks: one line per entry, "[<category or level>] <message>", colour tags removed.
    static bool SetFile(const std::string& path);
    static void CloseFile();
    static void SetEcho(bool toStderr);

    // The plain line a sink writes for an entry.
    static std::string PlainLine(LogType type, std::string_view message);
    // The message without its colour tags.
    static std::string StripColorTags(std::string_view message);
};

}  // namespace Platform
