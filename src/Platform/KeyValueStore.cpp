/*
 * Keeps string and int entries in memory and exchanges them with a JSON file. Open replaces the
 * entries with what the file holds, skipping members it cannot use; the getters and setters then
 * touch memory only, and changes reach the disk when Save is called. Save writes a temporary file,
 * syncs it, renames it over the old one and syncs the directory, in that order. Failures are
 * logged and returned as false, not thrown.
 */
#include "Platform/KeyValueStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

#include "Platform/Log.h"

namespace Platform {

namespace fs = std::filesystem;
using OrderedJson = nlohmann::ordered_json;

namespace {

// Not owned: whoever sets a store must keep it alive until another, or null, is set.
KeyValueStore* currentStore = nullptr;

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

const char* JsonTypeName(const OrderedJson& value) {
    // Floats are named here because type_name() says just "number" for them, which would not
    // explain why an integer was refused.
    if (value.is_number_float()) return "a float";
    if (value.is_boolean()) return "a boolean";
    if (value.is_null()) return "null";
    if (value.is_array()) return "an array";
    if (value.is_object()) return "an object";
    return value.type_name();
}

// A damaged store may be the player's only copy of their progress, so it is copied aside under a
// name no earlier copy holds before anything else is written over it.
std::string KeepAside(const fs::path& file) {
    const fs::path dir = file.parent_path();
    std::error_code ec;
    fs::path target = dir / (file.filename().string() + ".corrupt");
    // A failed existence check also enters the body, where it ends the search with an empty name.
    // Otherwise the names tried are store.json.corrupt, then store.corrupt-1.json,
    // store.corrupt-2.json and so on until one is free.
    for (int n = 1; fs::exists(target, ec) || ec; ++n) {
        if (ec) return "";
        target = dir / ("store.corrupt-" + std::to_string(n) + ".json");
    }
    // copy_file without overwrite refuses an existing target, so a copy that appeared meanwhile is safe.
    if (!fs::copy_file(file, target, fs::copy_options::none, ec)) return "";
    return target.string();
}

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
    // Saved before close can overwrite it.
    const int err = errno;
    ::close(fd);
    // Some file systems cannot sync a directory at all; the rename is as durable as they allow.
    if (rc != 0 && err != EINVAL && err != ENOTSUP) {
        Fail(file, std::string("its directory cannot be synced (") + std::strerror(err) + ")");
        return false;
    }
    return true;
}

}  // namespace

KeyValueStore& KeyValueStore::Instance() {
    static KeyValueStore inMemory;
    return currentStore ? *currentStore : inMemory;
}

void KeyValueStore::SetInstance(KeyValueStore* store) { currentStore = store; }

bool KeyValueStore::Open(const std::string& dir) {
    // Cleared and pointed at the new path first, so an early failure leaves an empty store that
    // still saves to this directory.
    entries.clear();
    directory = dir;
    filePath = (fs::path(dir) / "store.json").string();

    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) {
        Fail(filePath, "its directory cannot be created (" + ec.message() + ")");
        return false;
    }
    if (!fs::exists(filePath, ec)) {
        if (!ec) return true;  // a fresh install
        Fail(filePath, "cannot be checked (" + ec.message() + ")");
        return false;
    }

    std::ifstream in(filePath, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in || in.bad()) {
        Fail(filePath, "cannot be read");
        return false;
    }

    std::vector<std::string> problems;
    OrderedJson root;
    try {
        // When parsing throws, root stays null: the type check below is skipped, no members are
        // read, and the parse error is the one problem reported.
        root = OrderedJson::parse(text.str());
    } catch (const OrderedJson::parse_error& e) {
        problems.push_back(std::string("is not valid JSON (") + e.what() + ")");
    }
    if (problems.empty() && !root.is_object())
        problems.push_back(std::string("is not a JSON object but ") + JsonTypeName(root));

    if (root.is_object()) {
        for (const auto& [key, value] : root.items()) {
            if (value.is_string()) {
                entries.emplace_back(key, value.get<std::string>());
            } else if (value.is_number_integer()) {
                constexpr long long lowest = std::numeric_limits<int>::min();
                constexpr unsigned long long highest = std::numeric_limits<int>::max();
                // The parser stores non-negative integers as unsigned and negative ones as signed,
                // so each is compared in its own type. 2147483648 is one above the highest int and
                // is skipped; -5 takes the signed branch and is kept. An integer too large for 64
                // bits is parsed as a float and lands in the branch below.
                const bool inRange = value.is_number_unsigned() ? value.get<unsigned long long>() <= highest
                                                                : value.get<long long>() >= lowest &&
                                                                      value.get<long long>() <= static_cast<long long>(highest);
                if (inRange)
                    entries.emplace_back(key, value.get<int>());
                else
                    problems.push_back("member \"" + key + "\" is " + value.dump() +
                                       ", outside the integer range; skipped");
            } else {
                problems.push_back("member \"" + key + "\" is " + JsonTypeName(value) + " (" + value.dump() +
                                   "), not a string or an integer; skipped");
            }
        }
    }
    if (problems.empty()) return true;

    for (const auto& p : problems) Fail(filePath, p);
    // Copied now, while the file still has the skipped members; the next Save writes only the
    // entries that were kept.
    const std::string copy = KeepAside(filePath);
    if (copy.empty())
        Fail(filePath, "could not be copied aside; it will be replaced by the next save");
    else
        Log::Error("KeyValueStore: kept a copy of " + filePath + " as " + copy);
    return false;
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

    OrderedJson root = OrderedJson::object();
    for (const auto& [key, value] : entries) {
        if (const auto* s = std::get_if<std::string>(&value))
            root[key] = *s;
        else
            root[key] = std::get<int>(value);
    }
    std::string text;
    try {
        // dump throws on a string that is not valid UTF-8. The second attempt keeps the same
        // two-space layout and puts a replacement character where the bad bytes were; the entry in
        // memory is unchanged.
        text = root.dump(2);
    } catch (const OrderedJson::type_error& e) {
        // Losing a whole save over one bad byte would be worse than replacing that byte.
        Fail(filePath, std::string("a value is not valid UTF-8, invalid bytes replaced (") + e.what() + ")");
        text = root.dump(2, ' ', false, OrderedJson::error_handler_t::replace);
    }
    text += '\n';

    // Placed beside the real file so that both are on one file system, which rename needs to
    // replace the old file in a single step.
    const std::string tempPath = filePath + ".tmp";
    // Up to the rename, a failure leaves the previous store.json untouched.
    if (!WriteAndSync(tempPath, text)) return false;
    if (failBeforeRename) {
        Fail(filePath, "save stopped before the rename (test hook)");
        return false;
    }
    if (std::rename(tempPath.c_str(), filePath.c_str()) != 0) {
        Fail(filePath, "cannot replace it with " + tempPath + " (" + SystemError() + ")");
        return false;
    }
    // False here comes after the rename: the new file is already in place, but may not survive a
    // power cut.
    return SyncDirectory(directory, filePath);
}

}  // namespace Platform
