#pragma once
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace Platform {

// The key/value store of one profile (strings and ints), kept in memory and written to
// `<directory>/store.json` by Save: one JSON object whose members are the keys. A save writes a
// temporary file, syncs it and renames it over the old one, so a crash leaves the last completed
// save whole. A store file that cannot be understood is copied aside (never overwritten) and
// reported; one that cannot be read at all, or copied aside, is never written over: the run plays
// on in memory with saving held back.
class KeyValueStore {
public:
    using Value = std::variant<std::string, int>;

    // The store of the current world (World::UseStore hands one in; until then it is the world's
    // own, kept in memory only).
    static KeyValueStore& Instance();
    // Called after each file the store completed (a save, a copy aside), once it is synced: where
    // the files live in memory (the browser), this writes them through to lasting storage.
    static void SetPersistHook(std::function<void()> hook);

    KeyValueStore() = default;  // in memory only, until Open
    // Reads `<directory>/store.json` when present (creating the directory if missing). False, with an
    // error logged, when the file is not valid JSON or holds members that are not strings or
    // integers: the file is then copied aside and the valid members are kept. When it cannot be
    // read (no permission, a directory) or copied aside, saving is held back for the run.
    bool Open(const std::string& directory);
    // The store on disk must not be written over this run (the player has been told once).
    bool SavingHeld() const { return savingHeld; }
    const std::string& FilePath() const { return filePath; }

    bool HasKey(const std::string& key) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    int GetInt(const std::string& key, int defaultValue = 0) const;
    void SetString(const std::string& key, const std::string& value);
    void SetInt(const std::string& key, int value);
    void DeleteKey(const std::string& key);
    void DeleteAll();
    std::vector<std::string> Keys() const;

    // Writes the file now; false (and an error logged) when it could not be written, and false
    // without a word while saving is held back. A store never opened has no file and always succeeds.
    bool Save();

    // For tests of crash safety: stop a save right before the rename.
    void SetFailBeforeRenameForTesting(bool fail) { failBeforeRename = fail; }

private:
    void HoldSaving(const std::string& problem);

    std::vector<std::pair<std::string, Value>> entries;  // keeps first-write order in the file
    std::string directory;
    std::string filePath;
    bool failBeforeRename = false;
    bool savingHeld = false;
};

}  // namespace Platform
