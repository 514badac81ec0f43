/*
 * Runs a text script against the game by feeding scripted input and checking the log. LoadText
 * splits each line into words and lets the factory registered under the first word build a
 * command, so a bad line is reported before anything runs. BeforeFrame then ticks the commands in
 * order, moving on when one reports done and returning when one needs another frame. Commands
 * search log lines that a listener has gathered since construction. The first failure stops the
 * script with the failing command still current. Factories must be registered before a script that
 * uses them is loaded.
 */
#include "Platform/PlayScript/PlayScript.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>

#include "Platform/Application.h"
#include "Platform/Input.h"
#include "Platform/Log.h"
#include "Platform/NumberText.h"
#include "Platform/UI/UiLookup.h"

namespace Platform {

// Held by the script and, weakly, by its log listener. Lines are appended and never removed, so an
// index into them stays valid as a cursor; the mutex lets a message arrive on another thread
// during a search.
struct PlayScript::LogBuffer {
    mutable std::mutex mutex;
    std::vector<std::string> lines;
};

namespace {
std::map<std::string, PlayScript::Factory>& Factories();

// The longest a script may wait in one command: a day of game time is beyond any scenario, and a
// wait that never ends would keep a headless run from exiting.
constexpr float MaxSeconds = 86400.0f;

// Reads `count` numbers starting at args[from]. Word 0 is the command name, so the factories start
// at 1. `out` needs room for `count` values and may be partly written when the result is false.
bool ParseFloats(const std::vector<std::string>& args, size_t from, size_t count, float* out, std::string& error) {
    if (args.size() < from + count) {
        error = "expected " + std::to_string(count) + " numbers";
        return false;
    }
    for (size_t i = 0; i < count; ++i)
        if (!ParseFiniteFloat(args[from + i], out[i])) {
            error = "\"" + args[from + i] + "\" is not a finite number";
            return false;
        }
    return true;
}

// A duration in seconds: a finite number from 0 to MaxSeconds.
bool ParseSeconds(const std::vector<std::string>& args, size_t at, float& out, std::string& error) {
    if (!ParseFloats(args, at, 1, &out, error)) return false;
    // Both ends are allowed: 0 and 86400 pass, -1 and 86401 are refused.
    if (out >= 0.0f && out <= MaxSeconds) return true;
    error = "\"" + args[at] + "\" seconds is out of range (0 to " + std::to_string(static_cast<int>(MaxSeconds)) + ")";
    return false;
}

class WaitCommand : public ScriptCommand {
public:
    explicit WaitCommand(float s) : seconds(s) {}
    bool Tick(PlayScript&, float dt) override {
        // Time is tested before dt is added, so `wait 0` finishes at once, and `wait 0.5` at 0.25
        // s per frame lets two frames pass and finishes on the third tick. The small tolerance
        // keeps a rounded sum just short of `seconds` from costing one more frame.
        if (elapsed >= seconds - 1e-6f) return true;
        elapsed += dt;
        return false;
    }

private:
    float seconds;
    float elapsed = 0.0f;
};

class UntilCommand : public ScriptCommand {
public:
    UntilCommand(std::string t, float s) : text(std::move(t)), seconds(s) {}
    bool Tick(PlayScript& script, float dt) override {
        // The log is searched before the time limit is tested, so a line written in the last frame
        // allowed still counts.
        const long found = script.FindLogLine(text, script.untilCursor);
        if (found >= 0) {
            // A match at index 7 makes the next `until` start at 8, so two with the same text need
            // two separate lines.
            script.untilCursor = static_cast<size_t>(found) + 1;
            return true;
        }
        if (elapsed >= seconds) {
            script.Fail("until \"" + text + "\" timed out after " + std::to_string(seconds) + " s");
            return true;
        }
        elapsed += dt;
        return false;
    }

private:
    std::string text;
    float seconds;
    float elapsed = 0.0f;
};

class ExpectCommand : public ScriptCommand {
public:
    ExpectCommand(std::string t, bool present) : text(std::move(t)), present(present) {}
    bool Tick(PlayScript& script, float) override {
        // Searches from the first gathered line, whatever earlier `until` commands consumed, and
        // leaves their cursor alone. It judges the log as it stands now, without waiting.
        const bool found = script.FindLogLine(text, 0) >= 0;
        if (found != present)
            script.Fail(std::string(present ? "expected" : "did not expect") + " a log line containing \"" + text +
                        "\"");
        return true;
    }

private:
    std::string text;
    bool present;
};

// One finger: down at the start, moved linearly over `seconds`, up at the end (a tap has no move).
class PointerCommand : public ScriptCommand {
public:
    // Points in script pixels: they become screen points when the command runs, in the world that
    // runs it (a script is read before any world exists).
    PointerCommand(Vector2 from, Vector2 to, float seconds) : from(from), to(to), seconds(seconds) {}
    bool Tick(PlayScript&, float dt) override {
        // A tap takes two ticks: down, then up. A drag of 0.5 s at 0.25 s per frame takes four:
        // down, move to the halfway point, move to the end, up.
        if (!down) {
            from = PlayScript::ToScreen(from.x, from.y);
            to = PlayScript::ToScreen(to.x, to.y);
            Input::FeedPointerDown(from);
            down = true;
            return false;
        }
        if (elapsed < seconds) {
            elapsed += dt;
            // Capped at 1 so that a long frame ends the move on `to` instead of beyond it.
            const float t = seconds > 0 ? std::min(1.0f, elapsed / seconds) : 1.0f;
            Input::FeedPointerMove(from + (to - from) * t);
            return false;
        }
        Input::FeedPointerUp(to);
        return true;
    }

private:
    Vector2 from, to;
    float seconds;
    float elapsed = 0.0f;
    bool down = false;
};

// A tap at the centre of the interface object called `name`, once it is there to press: a panel
// still appearing is waited for, up to the time limit.
class PressCommand : public ScriptCommand {
public:
    static constexpr float TimeLimit = 5.0f;

    explicit PressCommand(std::string n) : name(std::move(n)) {}
    bool Tick(PlayScript& script, float dt) override {
        // The release comes one tick after the press and at the stored point, so it does not
        // depend on the object still being there.
        if (down) {
            Input::FeedPointerUp(at);
            return true;
        }
        // Looked up anew on each tick until it is found; ScreenCenter leaves the point in `at`,
        // which the release reuses.
        if (const GameObject* go = UiLookup::FindPressable(name); go != nullptr && UiLookup::ScreenCenter(go, at)) {
            Input::FeedPointerDown(at);
            down = true;
            return false;
        }
        if (elapsed >= TimeLimit - 1e-6f) {
            // This message carries its line number at the end, so the usual "line N: " prefix
            // would name it twice.
            script.FailWithoutLine("no pressable interface object " + name + " (line " +
                                   std::to_string(script.CurrentLineNumber()) + ")");
            return true;
        }
        elapsed += dt;
        return false;
    }

private:
    std::string name;
    Vector2 at{0.0f};
    float elapsed = 0.0f;
    bool down = false;
};

class KeyCommand : public ScriptCommand {
public:
    explicit KeyCommand(KeyCode k) : key(k) {}
    bool Tick(PlayScript&, float) override {
        Input::FeedKeyDown(key);
        return true;
    }

private:
    KeyCode key;
};

// N fingers touch the screen for one frame and lift together.
class FingersCommand : public ScriptCommand {
public:
    explicit FingersCommand(int n) : count(n) {}
    bool Tick(PlayScript&, float) override {
        // The first tick puts the fingers down and the second reports zero, so the touch spans one
        // frame.
        Input::FeedFingers(down ? 0 : count);
        if (down) return true;
        down = true;
        return false;
    }

private:
    int count;
    bool down = false;
};

class QuitCommand : public ScriptCommand {
public:
    explicit QuitCommand(int c) : code(c) {}
    bool Tick(PlayScript&, float) override {
        Application::RequestQuit(code);
        return true;
    }

private:
    int code;
};

// Built on first use, so RegisterCommand works even from a static initializer in another source
// file. The factories here get the whole line's words and refuse them by returning null with `e`
// set.
std::map<std::string, PlayScript::Factory>& Factories() {
    static std::map<std::string, PlayScript::Factory> factories = [] {
        std::map<std::string, PlayScript::Factory> f;
        f["wait"] = [](const std::vector<std::string>& a, std::string& e) -> std::unique_ptr<ScriptCommand> {
            float s = 0;
            if (!ParseSeconds(a, 1, s, e)) return nullptr;
            return std::make_unique<WaitCommand>(s);
        };
        f["until"] = [](const std::vector<std::string>& a, std::string& e) -> std::unique_ptr<ScriptCommand> {
            if (a.size() < 2) {
                e = "expected the text to wait for";
                return nullptr;
            }
            // The limit when no third word is given.
            float s = 60.0f;
            if (a.size() > 2 && !ParseSeconds(a, 2, s, e)) return nullptr;
            return std::make_unique<UntilCommand>(a[1], s);
        };
        for (const char* name : {"expect", "expect-not"}) {
            const bool present = std::string(name) == "expect";
            // `present` is captured by value because the factory outlives this loop.
            f[name] = [present](const std::vector<std::string>& a, std::string& e) -> std::unique_ptr<ScriptCommand> {
                if (a.size() != 2) {
                    e = "expected one quoted text";
                    return nullptr;
                }
                return std::make_unique<ExpectCommand>(a[1], present);
            };
        }
        f["tap"] = [](const std::vector<std::string>& a, std::string& e) -> std::unique_ptr<ScriptCommand> {
            float p[2];
            if (!ParseFloats(a, 1, 2, p, e)) return nullptr;
            return std::make_unique<PointerCommand>(Vector2(p[0], p[1]), Vector2(p[0], p[1]), 0.0f);
        };
        f["drag"] = [](const std::vector<std::string>& a, std::string& e) -> std::unique_ptr<ScriptCommand> {
            // The fifth value is preset so that `drag 1 2 3 4` takes 0.3 s. With the command name
            // that line has five words, so a duration makes a sixth.
            float p[5] = {0, 0, 0, 0, 0.3f};
            if (!ParseFloats(a, 1, 4, p, e) || (a.size() > 5 && !ParseSeconds(a, 5, p[4], e))) return nullptr;
            return std::make_unique<PointerCommand>(Vector2(p[0], p[1]), Vector2(p[2], p[3]), p[4]);
        };
        f["press"] = [](const std::vector<std::string>& a, std::string& e) -> std::unique_ptr<ScriptCommand> {
            if (a.size() != 2 || a[1].empty()) {
                e = "expected the quoted name of an interface object";
                return nullptr;
            }
            return std::make_unique<PressCommand>(a[1]);
        };
        f["key"] = [](const std::vector<std::string>& a, std::string& e) -> std::unique_ptr<ScriptCommand> {
            if (a.size() != 2 || (a[1] != "space" && a[1] != "f12")) {
                e = "the keys are space and f12";
                return nullptr;
            }
            return std::make_unique<KeyCommand>(a[1] == "space" ? KeyCode::Space : KeyCode::F12);
        };
        f["fingers"] = [](const std::vector<std::string>& a, std::string& e) -> std::unique_ptr<ScriptCommand> {
            int count = 0;
            if (a.size() != 2 || !ParseInt(a[1], count) || count < 1 || count > 10) {
                e = "expected how many fingers tap, from 1 to 10";
                return nullptr;
            }
            return std::make_unique<FingersCommand>(count);
        };
        f["quit"] = [](const std::vector<std::string>& a, std::string& e) -> std::unique_ptr<ScriptCommand> {
            // A bare `quit` asks for exit code 0.
            int code = 0;
            if (a.size() > 1 && (!ParseInt(a[1], code) || code < 0 || code > 255)) {
                e = "\"" + a[1] + "\" is not an exit code (a whole number from 0 to 255)";
                return nullptr;
            }
            return std::make_unique<QuitCommand>(code);
        };
        return f;
    }();
    return factories;
}
}  // namespace

// For example, `until "wave 2" 5 # note` gives three words: until, wave 2 and 5. On failure
// `error` is set and the result is empty.
std::vector<std::string> SplitScriptLine(const std::string& line, std::string& error) {
    std::vector<std::string> words;
    size_t i = 0;
    while (i < line.size()) {
        // Carriage returns count as blanks, so scripts with Windows line endings read the same.
        if (line[i] == ' ' || line[i] == '\t' || line[i] == '\r') {
            ++i;
            continue;
        }
        // Tested at the start of a word, so `a#b` stays one word while `a #b` ends after `a`.
        if (line[i] == '#') break;
        std::string word;
        if (line[i] == '"') {
            // There is no escape, so quoted text cannot contain a quote. Empty quotes give an
            // empty word, and text right after the closing quote starts a new word.
            const size_t close = line.find('"', i + 1);
            if (close == std::string::npos) {
                error = "unterminated quoted text";
                return {};
            }
            word = line.substr(i + 1, close - i - 1);
            i = close + 1;
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') word.push_back(line[i++]);
        }
        words.push_back(word);
    }
    return words;
}

PlayScript::PlayScript() : logBuffer(std::make_shared<LogBuffer>()) {
    std::weak_ptr<LogBuffer> weak = logBuffer;
    // The callback holds a weak reference, so a message delivered once the buffer is gone is
    // dropped, and the listener does not keep the buffer alive. Colour tags are stripped so that
    // script texts match the plain wording.
    listener = Log::AddListener([weak](const std::string& message, const std::string&, LogType) {
        if (auto buffer = weak.lock()) {
            std::lock_guard lock(buffer->mutex);
            buffer->lines.push_back(Log::StripColorTags(message));
        }
    });
}

PlayScript::~PlayScript() { Log::RemoveListener(listener); }

// A name already registered is replaced, built-in commands included.
void PlayScript::RegisterCommand(const std::string& name, Factory factory) { Factories()[name] = std::move(factory); }

// On a screen 1920 high, y = 100 from the top becomes 1820 from the bottom. The height is read at
// the time of the call.
Vector2 PlayScript::ToScreen(float x, float y) { return Vector2(x, static_cast<float>(Input::screenHeight()) - y); }

bool PlayScript::LoadFile(const std::string& path, std::string& error) {
    std::error_code ec;
    // Some platforms open a directory as a stream without error, and it would then load as an
    // empty script. The error_code overload does not throw for a bad path, which is left to the
    // open below.
    if (std::filesystem::is_directory(path, ec)) {
        error = path + ": is a directory, not a script";
        return false;
    }
    std::ifstream in(path);
    if (!in) {
        error = path + ": cannot open the script";
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return LoadText(text.str(), path, error);
}

// Replaces the commands of an earlier load and stops at the first bad line. Text without commands
// loads successfully.
bool PlayScript::LoadText(const std::string& text, const std::string& name, std::string& error) {
    commands.clear();
    current = 0;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        // Blank and comment lines are counted too, so the number matches what an editor shows.
        ++number;
        std::string problem;
        std::vector<std::string> words = SplitScriptLine(line, problem);
        // No words means a blank line unless there is a problem as well: an unterminated quote
        // also gives no words and must be reported.
        if (problem.empty() && words.empty()) continue;
        std::unique_ptr<ScriptCommand> command;
        if (problem.empty()) {
            auto it = Factories().find(words[0]);
            if (it == Factories().end())
                problem = "unknown command \"" + words[0] + "\"";
            else
                command = it->second(words, problem);
        }
        // The null command decides, not the message, so a factory that returns null silently still
        // stops the load with "bad command". A full message reads `a.txt:3: unknown command
        // "jump"`.
        if (!command) {
            error = name + ":" + std::to_string(number) + ": " + (problem.empty() ? "bad command" : problem);
            return false;
        }
        commands.push_back({number, line, std::move(command)});
    }
    return true;
}

// The first failure is kept and later ones are ignored, so the message names the original cause.
void PlayScript::Fail(const std::string& message) {
    if (failed) return;
    failed = true;
    failure = current < commands.size() ? "line " + std::to_string(commands[current].number) + ": " + message : message;
}

void PlayScript::FailWithoutLine(const std::string& message) {
    if (failed) return;
    failed = true;
    failure = message;
}

int PlayScript::CurrentLineNumber() const { return current < commands.size() ? commands[current].number : 0; }

// A case-sensitive substring search. A `from` past the last line gives -1, as happens when an
// `until` has just consumed the newest line.
long PlayScript::FindLogLine(const std::string& text, size_t from) const {
    std::lock_guard lock(logBuffer->mutex);
    for (size_t i = from; i < logBuffer->lines.size(); ++i)
        if (logBuffer->lines[i].find(text) != std::string::npos) return static_cast<long>(i);
    return -1;
}

void PlayScript::BeforeFrame(float dt) {
    // Several commands can finish in one call, and each gets the full dt: a `key` after a finished
    // `wait` is fed in the same frame.
    while (current < commands.size() && !failed) {
        if (!commands[current].command->Tick(*this, dt)) return;
        // A failed command stays current, so CurrentLineNumber still gives its line.
        if (!failed) ++current;
    }
}

}  // namespace Platform
