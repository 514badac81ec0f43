/*
 * Tests the key-value store on real files, with failures brought about through permissions, size
 * limits and obstacles in the directory. Open reads store.json, copies a file it cannot fully use
 * aside, and reports trouble as logged errors and a false result. Save writes a temporary file and
 * renames it into place, so a failed save leaves the earlier one whole. When the old file could
 * neither be read nor copied, saving is held and the game goes on in memory. Each test works in
 * its own directory and collects the errors logged meanwhile.
 */
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "Platform/KeyValueStore.h"
#include "Platform/Log.h"
#include "Platform/World.h"

using namespace Platform;
namespace fs = std::filesystem;

namespace {

// While alive, the process reads files as an ordinary user would: root's override of file
// permissions is dropped from the effective capabilities (and given back afterwards).
class WithoutPermissionOverride {
public:
    WithoutPermissionOverride() {
        // This capability version passes its 64 bits as two 32-bit halves, hence arrays of two.
        // The whole set is saved for the destructor.
        syscall(SYS_capget, &header, saved);
        __user_cap_data_struct lowered[2] = {saved[0], saved[1]};
        // Both capabilities have low numbers and sit in the first half. The effective set alone is
        // cleared: the permitted set still holds them, which is what lets the destructor raise
        // them again.
        lowered[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        syscall(SYS_capset, &header, lowered);
    }
    ~WithoutPermissionOverride() { syscall(SYS_capset, &header, saved); }

private:
    // A pid of 0 means the calling thread.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved[2]{};
};

// While alive, no file of the process grows beyond `bytes`, as on a nearly full disk: a write past
// it fails (with the signal that would end the process ignored).
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved);
        // Must come before the limit is lowered. The default action of SIGXFSZ ends the process;
        // once it is ignored, a write past the limit returns an error the store can handle.
        previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved;
        // Lowers the soft limit and leaves the hard one, so that a process without privileges can
        // raise it again afterwards.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        // Undone in reverse order: the limit goes back while the signal is still ignored.
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previousHandler);
    }

private:
    rlimit saved{};
    void (*previousHandler)(int) = nullptr;
};

// A fresh directory for one test (removed afterwards) and the log written meanwhile.
class StoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id keeps test programs running at the same time apart. The directory is
        // cleared but not created, because creating it is part of what Open is tested for.
        dir = fs::temp_directory_path() /
              ("hexhold_store_" + std::string(info->name()) + "_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        listener = Log::AddListener([this](const std::string& m, const std::string&, LogType t) {
            if (t == LogType::Error) errors.push_back(m);
        });
    }
    void TearDown() override {
        // The listener captures this, so it has to go before the fixture does.
        Log::RemoveListener(listener);
        fs::remove_all(dir);
    }

    std::string File(const std::string& name = "store.json") const { return (dir / name).string(); }
    void Write(const std::string& text, const std::string& name = "store.json") {
        fs::create_directories(dir);
        // The temporary stream closes at the end of the statement, so the text is in the file
        // before a store opens it.
        std::ofstream(File(name), std::ios::binary) << text;
    }
    // A file that is missing or cannot be opened reads as an empty string, not as a failure.
    std::string Read(const std::string& name = "store.json") const {
        std::ifstream in(File(name), std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Looks for a part of any error collected so far, so loops over several cases clear the list
    // in between when they expect errors.
    bool ErrorLogged(const std::string& text) const {
        for (const auto& e : errors)
            if (e.find(text) != std::string::npos) return true;
        return false;
    }

    fs::path dir;
    std::vector<std::string> errors;
    int listener = 0;
};

}  // namespace

TEST_F(StoreTest, MissingFileIsAFreshInstallAndValuesSurviveAReopen) {
    const std::string levels = "{\n  \"level\": 1,\n  \"name\": \"a \\\"quoted\\\" word\"\n}";
    const std::string unicode = "Привет, 世界 ✓";
    {
        // Lives in its own scope, so the checks after it can rely on the file alone.
        KeyValueStore store;
        ASSERT_TRUE(store.Open(dir.string()));
        EXPECT_TRUE(fs::is_directory(dir));
        EXPECT_TRUE(store.Keys().empty());
        store.SetString("LEVELS_INFO", levels);
        store.SetInt("IS_PINNED_WinLevel", 1);
        store.SetString("NAME", unicode);
        // The smallest int, written as a subtraction because 2147483648 does not fit an int
        // literal.
        store.SetInt("NEGATIVE", -2147483647 - 1);
        ASSERT_TRUE(store.Save());
    }
    // The first 20 characters run up to and including the quote that opens the value.
    EXPECT_EQ(Read().substr(0, 20), "{\n  \"LEVELS_INFO\": \"");  // indented by two, first key first
    // The rename has used up the temporary file.
    EXPECT_FALSE(fs::exists(File("store.json.tmp")));

    KeyValueStore store;
    ASSERT_TRUE(store.Open(dir.string()));
    EXPECT_EQ(store.Keys(), (std::vector<std::string>{"LEVELS_INFO", "IS_PINNED_WinLevel", "NAME", "NEGATIVE"}));
    EXPECT_EQ(store.GetString("LEVELS_INFO"), levels);
    EXPECT_EQ(store.GetInt("IS_PINNED_WinLevel"), 1);
    EXPECT_EQ(store.GetString("NAME"), unicode);
    EXPECT_EQ(store.GetInt("NEGATIVE"), -2147483647 - 1);
    EXPECT_TRUE(errors.empty());
}

TEST_F(StoreTest, KeysHaveOneTypeAndTheOtherGetterGivesTheDefault) {
    KeyValueStore store;  // never opened: memory only
    store.SetString("S", "7");
    store.SetInt("I", 7);
    // Types are not converted: the text "7" does not read as the number 7, and the caller's
    // default comes back.
    EXPECT_EQ(store.GetInt("S", -1), -1);
    EXPECT_EQ(store.GetString("I", "none"), "none");
    EXPECT_EQ(store.GetInt("MISSING", 5), 5);
    EXPECT_EQ(store.GetString("MISSING"), "");

    store.SetInt("S", 8);  // rewriting changes the type but keeps the key's place
    EXPECT_EQ(store.GetInt("S"), 8);
    EXPECT_EQ(store.GetString("S", "x"), "x");
    EXPECT_EQ(store.Keys(), (std::vector<std::string>{"S", "I"}));
    EXPECT_TRUE(store.Save());  // nowhere to write, nothing lost
}

TEST_F(StoreTest, DeleteKeyAndDeleteAllReachTheFile) {
    KeyValueStore store;
    ASSERT_TRUE(store.Open(dir.string()));
    store.SetInt("A", 1);
    store.SetInt("B", 2);
    store.SetInt("C", 3);
    store.DeleteKey("B");
    // Deleting a key that is not there does nothing.
    store.DeleteKey("NOT_THERE");
    EXPECT_FALSE(store.HasKey("B"));
    EXPECT_EQ(store.Keys(), (std::vector<std::string>{"A", "C"}));
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(Read(), "{\n  \"A\": 1,\n  \"C\": 3\n}\n");

    // Empties the store in memory. The file follows at the next Save, which the reopened store
    // confirms.
    store.DeleteAll();
    EXPECT_TRUE(store.Keys().empty());
    ASSERT_TRUE(store.Save());
    KeyValueStore reopened;
    ASSERT_TRUE(reopened.Open(dir.string()));
    EXPECT_TRUE(reopened.Keys().empty());
}

TEST_F(StoreTest, AnInterruptedSaveLeavesThePreviousFileWhole) {
    KeyValueStore store;
    ASSERT_TRUE(store.Open(dir.string()));
    store.SetString("LEVELS_INFO", "{\"level\": 1}");
    ASSERT_TRUE(store.Save());
    const std::string before = Read();

    store.SetString("LEVELS_INFO", "{\"level\": 2}");
    store.SetInt("EXTRA", 9);
    // Makes Save stop short of the rename, the step that would replace store.json.
    store.SetFailBeforeRenameForTesting(true);
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(ErrorLogged(File()));
    // The new values went no further than the temporary file, so the old text is unchanged byte
    // for byte.
    EXPECT_EQ(Read(), before);

    KeyValueStore reopened;
    ASSERT_TRUE(reopened.Open(dir.string()));
    EXPECT_EQ(reopened.GetString("LEVELS_INFO"), "{\"level\": 1}");
    EXPECT_FALSE(reopened.HasKey("EXTRA"));

    store.SetFailBeforeRenameForTesting(false);  // the next completed save replaces it
    ASSERT_TRUE(store.Save());
    // Opening a store again replaces what it held with what is in the file.
    ASSERT_TRUE(reopened.Open(dir.string()));
    EXPECT_EQ(reopened.GetInt("EXTRA"), 9);
}

TEST_F(StoreTest, AnUnfinishedSaveLeftByACrashIsRemovedWhenTheStoreOpens) {
    struct Case {
        const char* name;
        const char* store;  // nullptr: no store.json yet (the first save was the one cut short)
        const char* temp;
    };
    const Case cases[] = {
        {"torn temporary file beside the store", "{\"LEVELS_INFO\": \"{\\\"level\\\": 1}\"}",
         "{\"LEVELS_INFO\": \"{\\\"le"},
        {"whole temporary file beside the store", "{\"LEVELS_INFO\": \"{\\\"level\\\": 1}\"}",
         "{\"LEVELS_INFO\": \"{}\"}"},
        {"temporary file of a first save", nullptr, "{\"LEVELS_INFO\": \"{}\"}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share the fixture's directory, so each starts by emptying it.
        fs::remove_all(dir);
        if (c.store != nullptr) Write(c.store);
        Write(c.temp, "store.json.tmp");
        KeyValueStore store;
        EXPECT_TRUE(store.Open(dir.string()));
        EXPECT_FALSE(fs::exists(File("store.json.tmp")));
        // Even a whole temporary file is not adopted. In the second case it holds "{}" for the
        // key, yet the value read is still level 1 from store.json. Without a store.json the key
        // is simply missing.
        EXPECT_EQ(store.GetString("LEVELS_INFO"), c.store != nullptr ? "{\"level\": 1}" : "");
        if (c.store != nullptr) {
            EXPECT_EQ(Read(), c.store);  // the last completed save is left as it was
        }
        EXPECT_TRUE(errors.empty());
    }
}

TEST_F(StoreTest, AFailedWriteIsReportedNotClaimed) {
    KeyValueStore store;
    ASSERT_TRUE(store.Open(dir.string()));
    // A directory under the temporary file's name blocks it for root as well, which taking away
    // permissions would not.
    fs::create_directories(File("store.json.tmp"));  // the temporary file cannot be created
    store.SetInt("A", 1);
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(ErrorLogged("store.json.tmp"));
}

TEST_F(StoreTest, AnUnreadableFileIsKeptAsideAndReported) {
    // Ends after a comma without the closing brace, as a file cut short would.
    const std::string broken = "{\"LEVELS_INFO\": \"{\\\"level\\\": 3}\", ";
    Write(broken);
    // Occupies the first name a copy would take, so the store has to go on to
    // store.corrupt-1.json.
    Write("an earlier kept copy", "store.json.corrupt");

    KeyValueStore store;
    EXPECT_FALSE(store.Open(dir.string()));
    EXPECT_TRUE(ErrorLogged(File()));
    EXPECT_TRUE(ErrorLogged("not valid JSON"));
    EXPECT_TRUE(store.Keys().empty());
    EXPECT_EQ(Read("store.json.corrupt"), "an earlier kept copy");  // never overwritten
    EXPECT_EQ(Read("store.corrupt-1.json"), broken);
    EXPECT_TRUE(ErrorLogged("store.corrupt-1.json"));

    // Opening it again keeps a second copy beside the first.
    EXPECT_FALSE(store.Open(dir.string()));
    // The next free number is taken, and the earlier copy stays as it was.
    EXPECT_EQ(Read("store.corrupt-1.json"), broken);
    EXPECT_EQ(Read("store.corrupt-2.json"), broken);
}

TEST_F(StoreTest, MembersOfTheWrongTypeAreSkippedAndTheRestKept) {
    struct Case {
        const char* text;
        std::vector<std::string> keptKeys;
        std::vector<std::string> logged;
    };
    // Numbers must fit an int: 2147483647 is kept, while 3000000000 is reported and skipped, not
    // wrapped round. Fractions, booleans, nulls, arrays and objects are skipped too, each with an
    // error naming the key.
    const Case cases[] = {
        {R"({"A": 1, "F": 1.5, "S": "x", "L": [1, 2]})", {"A", "S"}, {"\"F\" is a float", "\"L\" is an array"}},
        {R"({"B": true, "N": null, "O": {"x": 1}, "K": -3})",
         {"K"},
         {"\"B\" is a boolean", "\"N\" is null", "\"O\" is an object"}},
        {R"({"BIG": 3000000000, "SMALL": -3000000000, "OK": 2147483647})",
         {"OK"},
         {"\"BIG\" is 3000000000", "\"SMALL\" is -3000000000"}},
        {R"([1, 2])", {}, {"not a JSON object but an array"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        fs::remove_all(dir);
        errors.clear();
        Write(c.text);
        KeyValueStore store;
        // False says that something was lost, not that nothing was loaded: the usable keys are
        // there all the same.
        EXPECT_FALSE(store.Open(dir.string()));
        EXPECT_EQ(store.Keys(), c.keptKeys);
        for (const auto& text : c.logged) EXPECT_TRUE(ErrorLogged(text)) << text;
        EXPECT_TRUE(ErrorLogged(File()));
        // The copy holds the complete text, so the skipped members can still be recovered after a
        // save has replaced store.json.
        EXPECT_EQ(Read("store.json.corrupt"), c.text);
    }
}

TEST_F(StoreTest, EachWorldHasAStoreInMemoryUntilOneIsHandedIn) {
    World world;
    KeyValueStore::Instance().SetInt("DEFAULT_ONLY", 1);
    KeyValueStore mine;
    // The world uses the store through a pointer. It is declared after the world and so destroyed
    // before it, which is why the pointer is taken back further down.
    world.UseStore(&mine);
    EXPECT_EQ(&KeyValueStore::Instance(), &mine);
    // Handing in a store switches to it without copying the values of the one before.
    EXPECT_FALSE(KeyValueStore::Instance().HasKey("DEFAULT_ONLY"));
    {
        World inner;  // a world made meanwhile starts on a store of its own, empty
        EXPECT_FALSE(KeyValueStore::Instance().HasKey("DEFAULT_ONLY"));
        KeyValueStore::Instance().SetInt("INNER_ONLY", 2);
    }
    // The end of the inner world makes the outer one current again, together with the store it was
    // given.
    EXPECT_EQ(&KeyValueStore::Instance(), &mine);
    EXPECT_FALSE(mine.HasKey("INNER_ONLY"));
    world.UseStore(nullptr);
    // The world's own store was set aside, not emptied, so its value is back.
    EXPECT_EQ(KeyValueStore::Instance().GetInt("DEFAULT_ONLY"), 1);
    EXPECT_TRUE(KeyValueStore::Instance().Save());
}

TEST_F(StoreTest, NumbersBeyondADoubleAndDeepNestingAreUnreadableTextNotACrash) {
    // 11,000 levels is far beyond the limit of 64, and deep enough to strain a parser that calls
    // itself for each level.
    const std::string deep = std::string(11000, '[') + std::string(11000, ']');
    struct Case {
        std::string text;
        const char* logged;
    };
    // 1e400 is above the largest double, about 1.8e308. The bare nested array is reported as an
    // array and not as too deep, since the outermost type already rules it out.
    const Case cases[] = {
        {R"({"A": 1, "B": 1e400})", "holds a number out of range"},
        {R"({"A": [-1e400]})", "holds a number out of range"},
        {"{\"A\": " + deep + "}", "nests arrays and objects deeper than 64 levels"},
        {deep, "is not a JSON object but an array"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 40));
        fs::remove_all(dir);
        errors.clear();
        Write(c.text);
        KeyValueStore store;
        EXPECT_FALSE(store.Open(dir.string()));
        // In the first case "A" is fine by itself, yet it is dropped with the rest. That differs
        // from a member of the wrong type, which costs that member alone.
        EXPECT_TRUE(store.Keys().empty()) << "members read before the fault are not trusted";
        EXPECT_TRUE(ErrorLogged(c.logged));
        EXPECT_EQ(Read("store.json.corrupt"), c.text);
        // The nested cases are over 22,000 characters long, so quoting the value in full would
        // break this bound.
        for (const auto& e : errors) EXPECT_LT(e.size(), 400u) << "no message carries the whole value";
        EXPECT_TRUE(store.Save()) << "kept aside, so the next save may replace it";
    }
}

TEST_F(StoreTest, AStoreThatCannotBeReadIsNeverWrittenOver) {
    // No read permission (even for root, whose permission override is dropped meanwhile), or a
    // directory where the file belongs.
    struct Case {
        const char* name;
        const char* logged;
    };
    const Case cases[] = {{"no permission", "cannot be read (Permission denied)"},
                          {"a directory", "is a directory, not a file"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir);
        errors.clear();
        const bool directory = std::string(c.name) == "a directory";
        if (directory) {
            fs::create_directories(File());
        } else {
            // Must be written before the permissions are taken away.
            Write(R"({"LEVELS_INFO": "{\"level\": 9}"})");
            fs::permissions(File(), fs::perms::none);
        }
        {
            // Declared before the store so that it is destroyed after it: the store spends its
            // whole life without the override.
            WithoutPermissionOverride asUser;
            KeyValueStore store;
            EXPECT_FALSE(store.Open(dir.string()));
            // The content could not be read, so it could not be copied either. Saving now would
            // destroy the one existing copy.
            EXPECT_TRUE(store.SavingHeld());
            EXPECT_TRUE(ErrorLogged(c.logged));
            EXPECT_TRUE(ErrorLogged("nothing is saved until it is restarted"));
            // Counted after Open has reported, so the two failing saves below must add no message.
            const size_t told = errors.size();
            store.SetString("LEVELS_INFO", "{\"level\": 0}");  // the game plays on in memory
            EXPECT_EQ(store.GetString("LEVELS_INFO"), "{\"level\": 0}");
            EXPECT_FALSE(store.Save());
            EXPECT_FALSE(store.Save());
            EXPECT_EQ(errors.size(), told) << "the player is told once";
        }
        EXPECT_FALSE(fs::exists(File("store.json.tmp")));
        if (directory) {
            EXPECT_TRUE(fs::is_directory(File()));
        } else {
            // Given back so that Read can open the file, which must still hold level 9 and not the
            // level 0 set in memory.
            fs::permissions(File(), fs::perms::owner_read | fs::perms::owner_write);
            EXPECT_EQ(Read(), R"({"LEVELS_INFO": "{\"level\": 9}"})");
        }
    }
}

TEST_F(StoreTest, ACopyAsideThatDoesNotFitIsNeitherLeftCutNorClaimed) {
    // A damaged store of 40 KB on a disk with room for 8 KB more: the copy cannot be made whole.
    const std::string damaged = "{\"LEVELS_INFO\": \"" + std::string(40000, 'x') + "\", ";
    Write(damaged);
    {
        // Set after the damaged file is written, since the limit applies to every file the process
        // writes.
        FileSizeLimit nearlyFull(8192);
        KeyValueStore store;
        EXPECT_FALSE(store.Open(dir.string()));
        EXPECT_TRUE(ErrorLogged("could not be copied aside"));
        EXPECT_FALSE(ErrorLogged("kept a copy"));
        // As with an unreadable file, saving stays held while the damaged text exists in one place
        // only.
        EXPECT_TRUE(store.SavingHeld());
        store.SetInt("A", 1);
        EXPECT_FALSE(store.Save());
    }
    for (const auto& entry : fs::directory_iterator(dir))
        EXPECT_EQ(entry.path().filename(), "store.json") << "no cut copy or temporary file is left";
    EXPECT_EQ(Read(), damaged) << "the damaged original is kept until a whole copy exists";

    KeyValueStore roomy;  // with room again, the copy is made and the store may be replaced
    // Still false, because the file is as damaged as before. What changes is that a whole copy now
    // exists, which releases saving.
    EXPECT_FALSE(roomy.Open(dir.string()));
    EXPECT_EQ(Read("store.json.corrupt"), damaged);
    EXPECT_TRUE(roomy.Save());
}

TEST_F(StoreTest, AStoreOfManyMembersIsWrittenAsTheJsonLibraryIndentsIt) {
    // The save writes member by member (a bench measures it against building the JSON object first).
    KeyValueStore store;
    ASSERT_TRUE(store.Open(dir.string()));
    // The ordered variant keeps keys as they were inserted, as the store does. The plain json type
    // would sort them and put K10 before K2.
    nlohmann::ordered_json reference = nlohmann::ordered_json::object();
    for (int i = 0; i < 2000; ++i) {
        const std::string key = "K" + std::to_string(i);
        // Every third key holds a number and the others text, so both ways of writing a member are
        // compared, next to each other.
        if (i % 3 == 0) {
            store.SetInt(key, -i);
            reference[key] = -i;
        } else {
            // Quotes, a line break and a backslash need escaping, while the accented letter must
            // come through as the library writes it.
            const std::string value = "\"quoted\"\n\\ é " + std::to_string(i);
            store.SetString(key, value);
            reference[key] = value;
        }
    }
    ASSERT_TRUE(store.Save());
    // The library's text has no line break at the end and the store adds one.
    EXPECT_EQ(Read(), reference.dump(2) + "\n");
    store.DeleteAll();
    ASSERT_TRUE(store.Save());
    // An empty store is written as a bare pair of braces, with no line between them.
    EXPECT_EQ(Read(), "{}\n");
}

// Where the files live in memory (the browser), the hook writes them through to lasting storage:
// it must see every completed file, once it is in place, and nothing of a save that failed.
TEST_F(StoreTest, ThePersistHookFollowsEachCompletedFileAndNoFailedSave) {
    std::vector<std::string> seen;  // what store.json held each time the hook ran
    // The hook is shared by all stores and refers to this test's vector and fixture, so it is
    // taken out again on the last line.
    KeyValueStore::SetPersistHook([&] { seen.push_back(Read()); });
    Write("{\"A\": ");  // unreadable: kept aside when the store opens
    KeyValueStore store;
    EXPECT_FALSE(store.Open(dir.string()));
    ASSERT_EQ(seen.size(), 1u);  // the copy aside
    EXPECT_EQ(Read("store.json.corrupt"), "{\"A\": ");

    store.SetInt("A", 1);
    ASSERT_TRUE(store.Save());
    // One call for the copy aside and one for this save. Writing the temporary file does not count
    // as a completed file.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen.back(), Read());  // called after the rename, with the new file in place

    store.SetInt("A", 2);
    store.SetFailBeforeRenameForTesting(true);
    EXPECT_FALSE(store.Save());
    // The save stopped before the rename, so there was nothing new in place to pass on.
    EXPECT_EQ(seen.size(), 2u);
    KeyValueStore::SetPersistHook(nullptr);
}
