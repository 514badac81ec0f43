#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Math.h"

namespace Platform {

// One command of a play script. Tick runs before each frame until it reports completion; a
// command that completes at once lets the next one start in the same frame.
class ScriptCommand {
public:
    virtual ~ScriptCommand() = default;
    // True when done; set `failure` to stop the script with that message.
    virtual bool Tick(class PlayScript& script, float dt) = 0;
};

// Scripted input and checks for the headless game (tests/scenarios). One command per line, `#`
// starts a comment. Screen coordinates are pixels of the 1080×1920 reference screen, measured from
// the top-left corner as in a screenshot.
class PlayScript {
public:
    using Factory =
        std::function<std::unique_ptr<ScriptCommand>(const std::vector<std::string>& args, std::string& error)>;

    PlayScript();
    ~PlayScript();
    PlayScript(const PlayScript&) = delete;
    PlayScript& operator=(const PlayScript&) = delete;

    // Later parts of the game add commands (tap-cell, build, press…).
    static void RegisterCommand(const std::string& name, Factory factory);

    bool LoadFile(const std::string& path, std::string& error);
    bool LoadText(const std::string& text, const std::string& name, std::string& error);

    void BeforeFrame(float dt);
    bool Finished() const { return current >= commands.size() && !failed; }
    bool Failed() const { return failed; }
    const std::string& Failure() const { return failure; }
    void Fail(const std::string& message);
    // The same without the "line N: " prefix, for a command whose message must read as it stands.
    void FailWithoutLine(const std::string& message);
    // The script line of the command running now (0 past the end).
    int CurrentLineNumber() const;

    // What commands use: the first log line at or after `from` containing `text`, or -1.
    long FindLogLine(const std::string& text, size_t from) const;
    // Where the next `until` starts looking: each one consumes the log up to its match.
    size_t untilCursor = 0;
    static Vector2 ToScreen(float x, float y);  // script pixels → engine screen (origin bottom-left)

private:
    struct Line {
        int number;
        std::string text;
        std::unique_ptr<ScriptCommand> command;
    };
    std::vector<Line> commands;
    size_t current = 0;
    bool failed = false;
    std::string failure;
    struct LogBuffer;
    std::shared_ptr<LogBuffer> logBuffer;
    int listener = 0;
};

// Splits a script line into words; "double quoted" words keep their spaces.
std::vector<std::string> SplitScriptLine(const std::string& line, std::string& error);

}  // namespace Platform
