/*
 * Tests the key-value store against real files in a temporary directory: what it writes, what it
 * reads back, and what it does with text it cannot use. A test drives the store, then looks at the
 * disk with Read and at the collected errors with ErrorLogged, or opens a second store on the same
 * directory to see just what was saved. Changes stay in memory until Save, which writes
 * store.json.tmp and renames it. The last test covers the process-wide instance and has to leave
 * it on its default store.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "Platform/KeyValueStore.h"
#include "Platform/Log.h"

using namespace Platform;
namespace fs = std::filesystem;

namespace {

// A fresh directory for one test (removed afterwards) and the log written meanwhile.
class StoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The test name and process id keep tests that run at the same time out of each other's
        // directory.
        dir = fs::temp_directory_path() /
              ("hexhold_store_" + std::string(info->name()) + "_" + std::to_string(::getpid()));
        // Clears what an aborted run may have left. The directory is not created here, so Open
        // also meets the case where it does not exist.
        fs::remove_all(dir);
        listener = Log::AddListener([this](const std::string& m, const std::string&, LogType t) {
            if (t == LogType::Error) errors.push_back(m);
        });
    }
    void TearDown() override {
        Log::RemoveListener(listener);
        fs::remove_all(dir);
    }

    std::string File(const std::string& name = "store.json") const { return (dir / name).string(); }
    // Creates the directory first because tests call this before Open. The temporary stream closes
    // at the end of its statement, so the text is on disk when Write returns.
    void Write(const std::string& text, const std::string& name = "store.json") {
        fs::create_directories(dir);
        std::ofstream(File(name), std::ios::binary) << text;
    }
    // A missing file reads as an empty string, so comparing with expected text fails rather than
    // throws.
    std::string Read(const std::string& name = "store.json") const {
        std::ifstream in(File(name), std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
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
    // Line breaks and escaped quotes make this a check of the escaping: the value is JSON stored
    // as a string inside JSON.
    const std::string levels = "{\n  \"level\": 1,\n  \"name\": \"a \\\"quoted\\\" word\"\n}";
    const std::string unicode = "Привет, 世界 ✓";
    {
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
    EXPECT_EQ(Read().substr(0, 20), "{\n  \"LEVELS_INFO\": \"");  // indented by two, first key first
    EXPECT_FALSE(fs::exists(File("store.json.tmp")));

    KeyValueStore store;
    ASSERT_TRUE(store.Open(dir.string()));
    // Keys come back in the order they were first set. Sorted, IS_PINNED_WinLevel would stand
    // before LEVELS_INFO.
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
    // The text "7" is not converted to a number; a key of the other type counts as missing for
    // this getter.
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
    store.DeleteKey("NOT_THERE");
    EXPECT_FALSE(store.HasKey("B"));
    EXPECT_EQ(store.Keys(), (std::vector<std::string>{"A", "C"}));
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(Read(), "{\n  \"A\": 1,\n  \"C\": 3\n}\n");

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
    // Makes Save stop after the temporary file and before the rename, as if the process had died
    // there.
    store.SetFailBeforeRenameForTesting(true);
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(ErrorLogged(File()));
    EXPECT_EQ(Read(), before);

    // A second store shows what is on disk, since the first still holds level 2 and EXTRA in
    // memory.
    KeyValueStore reopened;
    ASSERT_TRUE(reopened.Open(dir.string()));
    EXPECT_EQ(reopened.GetString("LEVELS_INFO"), "{\"level\": 1}");
    EXPECT_FALSE(reopened.HasKey("EXTRA"));

    store.SetFailBeforeRenameForTesting(false);  // the next completed save replaces it
    // Nothing is set again before this save: the failed one left the values in memory, so EXTRA
    // still reaches the file.
    ASSERT_TRUE(store.Save());
    ASSERT_TRUE(reopened.Open(dir.string()));
    EXPECT_EQ(reopened.GetInt("EXTRA"), 9);
}

TEST_F(StoreTest, AFailedWriteIsReportedNotClaimed) {
    KeyValueStore store;
    ASSERT_TRUE(store.Open(dir.string()));
    // A directory under the temporary file's name makes opening that file for writing fail.
    fs::create_directories(File("store.json.tmp"));  // the temporary file cannot be created
    store.SetInt("A", 1);
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(ErrorLogged("store.json.tmp"));
}

TEST_F(StoreTest, AnUnreadableFileIsKeptAsideAndReported) {
    const std::string broken = "{\"LEVELS_INFO\": \"{\\\"level\\\": 3}\", ";
    Write(broken);
    // Takes the first name for a kept copy, so the store has to move on to store.corrupt-1.json.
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
    EXPECT_EQ(Read("store.corrupt-1.json"), broken);
    // A second copy is possible because the broken store.json is still in place after the first
    // Open.
    EXPECT_EQ(Read("store.corrupt-2.json"), broken);
}

TEST_F(StoreTest, MembersOfTheWrongTypeAreSkippedAndTheRestKept) {
    struct Case {
        const char* text;
        std::vector<std::string> keptKeys;
        std::vector<std::string> logged;
    };
    const Case cases[] = {
        {R"({"A": 1, "F": 1.5, "S": "x", "L": [1, 2]})", {"A", "S"}, {"\"F\" is a float", "\"L\" is an array"}},
        {R"({"B": true, "N": null, "O": {"x": 1}, "K": -3})", {"K"}, {"\"B\" is a boolean", "\"N\" is null", "\"O\" is an object"}},
        {R"({"BIG": 3000000000, "SMALL": -3000000000, "OK": 2147483647})", {"OK"}, {"\"BIG\" is 3000000000", "\"SMALL\" is -3000000000"}},
        {R"([1, 2])", {}, {"not a JSON object but an array"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Without this the copy from the previous row would hold the name store.json.corrupt, and
        // the check at the end of the loop would read the wrong text.
        fs::remove_all(dir);
        errors.clear();
        Write(c.text);
        KeyValueStore store;
        // Open reports failure even when some members were kept. In the first row A and S load,
        // yet the result is false because F and L were skipped.
        EXPECT_FALSE(store.Open(dir.string()));
        EXPECT_EQ(store.Keys(), c.keptKeys);
        for (const auto& text : c.logged) EXPECT_TRUE(ErrorLogged(text)) << text;
        EXPECT_TRUE(ErrorLogged(File()));
        // The whole text is kept aside, so the skipped members can still be found there after a
        // later save of the store.
        EXPECT_EQ(Read("store.json.corrupt"), c.text);
    }
}

TEST_F(StoreTest, InstanceIsInMemoryUntilOneIsSet) {
    KeyValueStore::Instance().SetInt("DEFAULT_ONLY", 1);
    KeyValueStore mine;
    KeyValueStore::SetInstance(&mine);
    EXPECT_EQ(&KeyValueStore::Instance(), &mine);
    EXPECT_FALSE(KeyValueStore::Instance().HasKey("DEFAULT_ONLY"));
    // Has to come before `mine` goes out of scope. The default store then returns with the value
    // it was given earlier.
    KeyValueStore::SetInstance(nullptr);
    EXPECT_EQ(KeyValueStore::Instance().GetInt("DEFAULT_ONLY"), 1);
    EXPECT_TRUE(KeyValueStore::Instance().Save());
    // The default store lives as long as the process, so its key is removed for the tests that
    // follow.
    KeyValueStore::Instance().DeleteAll();
}
