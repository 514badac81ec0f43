// The store file of a profile: whatever lies in <save-dir>/store.json when the game starts.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "FuzzTarget.h"
#include "Managers/ProgressManager.h"
#include "Platform/KeyValueStore.h"
#include "Platform/World.h"

namespace fs = std::filesystem;

namespace {

// A save directory of this process, removed when it ends.
struct TempDir {
    fs::path path;
    TempDir() {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/hexhold-fuzz-store-XXXXXX";
        HexholdFuzz::Check(::mkdtemp(pattern.data()) != nullptr, "cannot make a save directory");
        path = pattern;
    }
    ~TempDir() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

const fs::path& SaveDir() {
    static const TempDir dir;
    return dir.path;
}

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::pair<std::string, std::string>> Contents(const Platform::KeyValueStore& store) {
    std::vector<std::pair<std::string, std::string>> all;
    for (const std::string& key : store.Keys()) {
        const std::string text = store.GetString(key, "\x01");
        all.emplace_back(key, text == "\x01" ? "int " + std::to_string(store.GetInt(key)) : "string " + text);
    }
    return all;
}

void RunStore(const std::string& input) {
    using HexholdFuzz::Check;
    const fs::path& dir = SaveDir();
    for (const auto& entry : fs::directory_iterator(dir)) fs::remove_all(entry.path());
    const fs::path file = dir / "store.json";
    {
        std::ofstream out(file, std::ios::binary);
        out.write(input.data(), static_cast<std::streamsize>(input.size()));
    }

    Platform::KeyValueStore store;
    bool opened = false;
    bool copyFailed = false;
    {
        HexholdFuzz::ErrorLog log;
        opened = store.Open(dir.string());
        Check(opened == log.Errors().empty(), "Open's result and the errors it logged disagree");
        for (const std::string& error : log.Errors()) {
            Check(error.find(file.string()) != std::string::npos, "an error of the store names no file: " + error);
            // The store's own message, not a member name of the input that says the same.
            copyFailed =
                copyFailed || error.rfind("KeyValueStore: " + file.string() + ": could not be copied aside", 0) == 0;
        }
    }
    // A damaged store is the player's progress all the same: it must still be on disk, whole.
    Check(ReadFile(file) == input, "opening the store changed store.json");
    // A store that could not be copied aside is never written over: saving is held back.
    if (copyFailed) {
        Check(!store.Save() && ReadFile(file) == input, "a store that could not be copied aside was written over");
        return;
    }
    if (!opened) {
        bool kept = false;
        for (const auto& entry : fs::directory_iterator(dir))
            if (entry.path() != file && ReadFile(entry.path()) == input) kept = true;
        Check(kept, "a store that could not be read was not copied aside");
    }

    // The records in it, as the game loads them at start-up: a record that cannot be read is
    // reported by its key and kept aside in the store.
    {
        Platform::World world;  // the store is the world's
        world.UseStore(&store);
        HexholdFuzz::ErrorLog log;
        Hexhold::ProgressManager progress;
        progress.LoadAll();
        for (const std::string& error : log.Errors()) {
            bool namesRecord = false;
            for (const std::string& key : store.Keys())
                if (error.find(key) != std::string::npos) namesRecord = true;
            Check(namesRecord, "an error of a record names no record: " + error);
        }
    }

    // What was read is written and read back the same.
    const auto before = Contents(store);
    Check(store.Save(), "the store could not be saved");
    Check(!fs::exists(dir / "store.json.tmp"), "a save left store.json.tmp behind");
    Platform::KeyValueStore reread;
    HexholdFuzz::ErrorLog log;
    Check(reread.Open(dir.string()),
          "a saved store does not read back: " + (log.Errors().empty() ? std::string() : log.Errors().front()));
    Check(Contents(reread) == before, "a saved store reads back different");
}

}  // namespace

HEXHOLD_FUZZ_TARGET("store", RunStore);
