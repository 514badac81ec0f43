#include "Platform/KeyValueStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>
#include <unordered_map>
#include <utility>

#include "Platform/JsonText.h"
#include "Platform/Log.h"
#include "Platform/World.h"

namespace Platform {

namespace fs = std::filesystem;
using OrderedJson = nlohmann::ordered_json;

namespace {

std::function<void()> persistHook;

std::string SystemError() { return std::strerror(errno); }

void Fail(const std::string& file, const std::string& problem) {
    Log::Error("KeyValueStore: " + file + ": " + problem);
}

// A linear search, as the entries are a plain list in insertion order. Being a template, it yields
// a const or a mutable iterator to match the caller's list.
template <class Entries>
auto FindEntry(Entries& entries, const std::string& key) {
    return std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e.first == key; });
}

// Collects the top-level members of the store file in file order. A member that is not a string
// or an integer is skipped unread (only its kind is reported), so a huge or deeply nested value is
// never built; nesting deeper than any format needs stops the parse.
class StoreReader : public nlohmann::json_sax<OrderedJson> {
public:
    std::vector<std::pair<std::string, KeyValueStore::Value>> entries;
    std::vector<std::string> problems;
    std::string parseProblem;  // set when the text as a whole cannot be read

    bool null() override { return Scalar("null"); }
    bool boolean(bool) override { return Scalar("a boolean"); }
    bool number_integer(number_integer_t value) override {
        if (depth != 1) return depth != 0 || TopLevel("a number");
        if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
            return Problem("is " + std::to_string(value) + ", outside the integer range; skipped");
        Keep(static_cast<int>(value));
        return true;
    }
    bool number_unsigned(number_unsigned_t value) override {
        if (depth != 1) return depth != 0 || TopLevel("a number");
        if (value > static_cast<number_unsigned_t>(std::numeric_limits<int>::max()))
            return Problem("is " + std::to_string(value) + ", outside the integer range; skipped");
        Keep(static_cast<int>(value));
        return true;
    }
    bool number_float(number_float_t, const string_t& text) override {
        return Scalar("a float (" + text.substr(0, 40) + ")");
    }
    bool string(string_t& value) override {
        if (depth == 1) Keep(std::move(value));
        return depth != 0 || TopLevel("a string");
    }
    bool binary(binary_t&) override { return Scalar("binary data"); }
    bool start_object(std::size_t) override { return Open("an object"); }
    bool key(string_t& name) override {
        if (depth == 1) currentKey = name;
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open("an array"); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& e) override {
        parseProblem = dynamic_cast<const nlohmann::json::out_of_range*>(&e) != nullptr
                           ? std::string("holds a number out of range (") + e.what() + ")"
                           : std::string("is not valid JSON (") + e.what() + ")";
        return false;
    }

private:
    bool Scalar(const std::string& kind) {
        if (depth == 0) return TopLevel(kind);
        return depth != 1 || Problem("is " + kind + ", not a string or an integer; skipped");
    }
    bool TopLevel(const std::string& kind) {
        parseProblem = "is not a JSON object but " + kind;
        return false;
    }
    bool Open(const std::string& kind) {
        if (depth == 0 && kind != "an object") return TopLevel(kind);
        if (depth == 1) Problem("is " + kind + ", not a string or an integer; skipped");
        if (++depth > MaxJsonDepth) {
            parseProblem = "nests arrays and objects deeper than " + std::to_string(MaxJsonDepth) + " levels";
            return false;
        }
        return true;
    }
    bool Close() {
        --depth;
        return true;
    }
    bool Problem(const std::string& what) {
        problems.push_back("member \"" + currentKey + "\" " + what);
        return true;
    }
    // A key given twice keeps its first place and its last value, as a JSON object reads.
    void Keep(KeyValueStore::Value value) {
        const auto [at, added] = index.try_emplace(currentKey, entries.size());
        if (added)
            entries.emplace_back(currentKey, std::move(value));
        else
            entries[at->second].second = std::move(value);
    }

    int depth = 0;
    std::string currentKey;
    std::unordered_map<std::string, size_t> index;
};

bool WriteAndSync(const std::string& path, const std::string& text) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        Fail(path, "cannot be created (" + SystemError() + ")");
        return false;
    }
    bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    // fflush hands the C library's buffer to the system and fsync then pushes it to the disk;
    // syncing first would miss the bytes still buffered.
    if (ok && std::fflush(f) != 0) ok = false;
    if (ok && ::fsync(::fileno(f)) != 0) ok = false;
    // Taken before fclose, which may change errno.
    const std::string problem = ok ? "" : SystemError();
    // The file is closed whatever happened before, but a close error is reported only when the
    // write itself succeeded, so one failure logs one message.
    if (std::fclose(f) != 0 && ok) {
        Fail(path, "cannot be closed (" + SystemError() + ")");
        return false;
    }
    if (!ok) Fail(path, "cannot be written (" + problem + ")");
    return ok;
}

// Without this the rename itself may be lost by a power cut, bringing back the older file.
bool SyncDirectory(const std::string& dir, const std::string& file) {
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) {
        Fail(file, "its directory cannot be opened for syncing (" + SystemError() + ")");
        return false;
    }
    const int rc = ::fsync(fd);
    const int err = errno;
    ::close(fd);
    // Some file systems cannot sync a directory at all; the rename is as durable as they allow.
    if (rc != 0 && err != EINVAL && err != ENOTSUP) {
        Fail(file, std::string("its directory cannot be synced (") + std::strerror(err) + ")");
        return false;
    }
    if (persistHook) persistHook();
    return true;
}

// The whole file, byte for byte, or false with the system's reason.
bool ReadWhole(const std::string& path, std::string& bytes, std::string& problem) {
    const int fd = ::open(path.c_str(), O_RDONLY);
    if (fd < 0) {
        problem = SystemError();
        return false;
    }
    char buffer[1 << 16];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            problem = SystemError();
            ::close(fd);
            return false;
        }
        bytes.append(buffer, static_cast<size_t>(got));
    }
    ::close(fd);
    return true;
}

// A damaged store may be the player's only copy of their progress, so it is copied aside under a
// name no earlier copy holds before anything is written over it. The copy is made like a save
// (temporary file, synced, then renamed) so that a full disk or a crash never leaves a cut copy
// under the real copy's name. The copy's name, or empty (with the problem logged) when none was made.
std::string KeepAside(const fs::path& file, const std::string& bytes) {
    const fs::path dir = file.parent_path();
    std::error_code ec;
    fs::path target = dir / (file.filename().string() + ".corrupt");
    for (int n = 1; fs::exists(target, ec) || ec; ++n) {
        if (ec) return "";
        target = dir / ("store.corrupt-" + std::to_string(n) + ".json");
    }
    const std::string temp = target.string() + ".tmp";
    if (!WriteAndSync(temp, bytes)) {
        std::remove(temp.c_str());
        return "";
    }
    // link refuses an existing name, so a copy that appeared meanwhile is never replaced.
    bool placed = ::link(temp.c_str(), target.c_str()) == 0;
    if (!placed && errno != EEXIST) placed = std::rename(temp.c_str(), target.c_str()) == 0;
    const std::string problem = placed ? "" : SystemError();
    std::remove(temp.c_str());
    if (!placed) {
        Fail(target.string(), "cannot be placed (" + problem + ")");
        return "";
    }
    if (!SyncDirectory(dir.string(), target.string())) return "";
    return target.string();
}

// A save stopped before its rename (a crash, a kill) leaves its temporary file; store.json is
// still the last completed save, so the unfinished one is of no use and would only pile up.
void RemoveUnfinishedSave(const std::string& tempPath) {
    std::error_code ec;
    if (!fs::is_regular_file(tempPath, ec)) return;
    if (fs::remove(tempPath, ec))
        Log::Warning("KeyValueStore: removed " + tempPath + ", a save that did not finish");
    else
        Fail(tempPath, "an unfinished save cannot be removed (" + ec.message() + ")");
}

}  // namespace

KeyValueStore& KeyValueStore::Instance() { return World::Current().Store(); }

void KeyValueStore::SetPersistHook(std::function<void()> hook) { persistHook = std::move(hook); }

bool KeyValueStore::Open(const std::string& dir) {
    entries.clear();
    directory = dir;
    filePath = (fs::path(dir) / "store.json").string();

    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) {
        Fail(filePath, "its directory cannot be created (" + ec.message() + ")");
        return false;
    }
    RemoveUnfinishedSave(filePath + ".tmp");
    if (!fs::exists(filePath, ec)) {
        if (!ec) return true;  // a fresh install
        Fail(filePath, "cannot be checked (" + ec.message() + ")");
        return false;
    }

    if (fs::is_directory(filePath, ec)) {
        HoldSaving("is a directory, not a file");
        return false;
    }
    std::string bytes, readProblem;
    if (!ReadWhole(filePath, bytes, readProblem)) {
        HoldSaving("cannot be read (" + readProblem + ")");
        return false;
    }

    StoreReader reader;
    try {
        OrderedJson::sax_parse(bytes, &reader);
    } catch (const nlohmann::json::exception& e) {
        reader.parseProblem = std::string("is not valid JSON (") + e.what() + ")";
    }
    std::vector<std::string> problems = std::move(reader.problems);
    if (reader.parseProblem.empty())
        entries = std::move(reader.entries);
    else
        problems = {reader.parseProblem};  // members read before the fault are not trusted
    if (problems.empty()) return true;

    for (const auto& p : problems) Fail(filePath, p);
    const std::string copy = KeepAside(filePath, bytes);
    if (copy.empty())
        HoldSaving("could not be copied aside");
    else
        Log::Error("KeyValueStore: kept a copy of " + filePath + " as " + copy);
    return false;
}

void KeyValueStore::HoldSaving(const std::string& problem) {
    savingHeld = true;
    Fail(filePath,
         problem +
             "; the game plays on, but nothing is saved until it is restarted, so that the file is not written over");
}

bool KeyValueStore::HasKey(const std::string& key) const { return FindEntry(entries, key) != entries.end(); }

std::string KeyValueStore::GetString(const std::string& key, const std::string& defaultValue) const {
    const auto it = FindEntry(entries, key);
    if (it == entries.end()) return defaultValue;
    const auto* s = std::get_if<std::string>(&it->second);
    // A key holding an int gives the default, with no conversion; GetInt treats strings the same
    // way.
    return s ? *s : defaultValue;
}

int KeyValueStore::GetInt(const std::string& key, int defaultValue) const {
    const auto it = FindEntry(entries, key);
    if (it == entries.end()) return defaultValue;
    const auto* n = std::get_if<int>(&it->second);
    return n ? *n : defaultValue;
}

void KeyValueStore::SetString(const std::string& key, const std::string& value) {
    // An existing key keeps its place in the file and may change type, since the new value
    // replaces the old variant.
    const auto it = FindEntry(entries, key);
    if (it == entries.end())
        entries.emplace_back(key, value);
    else
        it->second = value;
}

void KeyValueStore::SetInt(const std::string& key, int value) {
    const auto it = FindEntry(entries, key);
    if (it == entries.end())
        entries.emplace_back(key, value);
    else
        it->second = value;
}

void KeyValueStore::DeleteKey(const std::string& key) {
    const auto it = FindEntry(entries, key);
    // The order of the others is kept; a key set again after deletion goes to the end.
    if (it != entries.end()) entries.erase(it);
}

void KeyValueStore::DeleteAll() { entries.clear(); }

std::vector<std::string> KeyValueStore::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(entries.size());
    for (const auto& e : entries) keys.push_back(e.first);
    return keys;
}

bool KeyValueStore::Save() {
    if (directory.empty()) return true;  // an in-memory store has nowhere to write

    if (savingHeld) return false;  // the player was told when the store was opened

    // Written member by member: building a JSON object first would look up every key in it.
    bool replaced = false;
    const auto quoted = [&](const std::string& text) {
        try {
            return OrderedJson(text).dump();
        } catch (const nlohmann::json::type_error&) {
            // Losing a whole save over one bad byte would be worse than replacing that byte.
            replaced = true;
            return OrderedJson(text).dump(-1, ' ', false, OrderedJson::error_handler_t::replace);
        }
    };
    std::string text = entries.empty() ? "{}" : "{\n";
    for (size_t i = 0; i < entries.size(); ++i) {
        const auto& [key, value] = entries[i];
        text += "  " + quoted(key) + ": ";
        if (const auto* s = std::get_if<std::string>(&value))
            text += quoted(*s);
        else
            text += std::to_string(std::get<int>(value));
        text += i + 1 < entries.size() ? ",\n" : "\n}";
    }
    if (replaced) Fail(filePath, "a value is not valid UTF-8; its invalid bytes were replaced");
    text += '\n';

    const std::string tempPath = filePath + ".tmp";
    if (!WriteAndSync(tempPath, text)) return false;
    if (failBeforeRename) {
        Fail(filePath, "save stopped before the rename (test hook)");
        return false;
    }
    if (std::rename(tempPath.c_str(), filePath.c_str()) != 0) {
        Fail(filePath, "cannot replace it with " + tempPath + " (" + SystemError() + ")");
        return false;
    }
    return SyncDirectory(directory, filePath);
}

}  // namespace Platform
