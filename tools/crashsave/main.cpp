// Kills the game (SIGKILL) at random moments while it saves often, many times, and after each
// kill checks what is on disk and starts the game from it again:
//   - store.json reads as one JSON object of strings and integers, nothing was kept aside as
//     damaged, and no "_CORRUPT" copy of a record appeared;
//   - every save record equals its state before or after the save that was cut short: at most
//     one record differs from the last save the log reports, and that one is a whole JSON object;
//   - the next start of the game removes a store.json.tmp that the kill left, reports no problem
//     with the store or a record, and reaches the lobby.
// The game plays a script that wins level after level through the win panel and the lobby (each
// win saves every record; the lobby starts chest timers and saves them).
//
//   crashsave GAME [--kills N] [--seed S] [--work DIR]
//
// Prints one line per damaged store or failed start, then a summary; the exit code is 1 when any.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;
using Clock = std::chrono::steady_clock;

// The records and the names the log gives their saves.
const std::pair<const char*, const char*> Records[] = {
    {"FIRST_LAUNCH_INFO", "FirstLaunchInfo"},
    {"LEVELS_INFO", "LevelsInfo"},
    {"TOWERS_INFO", "TowersInfo"},
    {"CURRENCIES_INFO", "CurrenciesInfo"},
    {"CHESTS_INFO", "ChestsInfo"},
    {"TREASURES_INFO", "TreasuresInfo"},
    {"SHOWN_LOBBY_TUTOR_INFO", "ShownLobbyTutorInfo"},
    {"DONT_SHOW_LOBBY_ON_RESTART_INFO", "DontShowLobbyOnRestartInfo"},
    {"BASE_PARTS_INFO", "BasePartsInfo"},
    {"BASE_UPGRADE_LEVEL_INFO", "BaseUpgradeLevelInfo"},
    {"TIPS_INFO", "TipsInfo"},
};

constexpr const char* SavedMark = " has been saved: ";
constexpr const char* LobbyShown = "Lobby shown";
constexpr const char* UnfinishedRemoved = "a save that did not finish";

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Two record texts hold the same record (the store keeps them indented, the log compact).
bool SameRecord(const std::string& a, const std::string& b) {
    if (a == b) return true;
    const json ja = json::parse(a, nullptr, false);
    const json jb = json::parse(b, nullptr, false);
    return !ja.is_discarded() && !jb.is_discarded() && ja == jb;
}

// The store file as key → text; false (with `problem`) when it is not what a save writes.
bool ReadStore(const fs::path& file, std::map<std::string, std::string>& out, std::string& problem) {
    out.clear();
    if (!fs::exists(file)) return true;
    const json root = json::parse(ReadFile(file), nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        problem = "store.json is not a JSON object";
        return false;
    }
    for (const auto& [key, value] : root.items()) {
        if (value.is_string())
            out[key] = value.get<std::string>();
        else if (value.is_number_integer())
            out[key] = "int " + std::to_string(value.get<long long>());
        else {
            problem = "member " + key + " is neither a string nor an integer";
            return false;
        }
    }
    return true;
}

const char* const Cycle =
    "press \"HomeButton\"\n"
    "until \"attempt to load config file\" 20\n"
    "wait 0.3\n"
    "win-level\n"
    "until \"Progress saved\" 10\n"
    "press \"ContinueButton\"\n"
    "until \"Lobby shown\" 30\n";

std::string PlayScript(int cycles) {
    std::string script = "# Wins level after level: each win saves every record.\nuntil \"Lobby shown\" 30\n";
    for (int i = 0; i < cycles; ++i) script += Cycle;
    return script;
}

pid_t Start(const std::string& game, const fs::path& script, const fs::path& saveDir, const fs::path& log,
            unsigned seed) {
    const pid_t pid = ::fork();
    if (pid != 0) return pid;
    const int devNull = ::open("/dev/null", O_WRONLY);
    if (devNull >= 0) {
        ::dup2(devNull, 1);
        ::dup2(devNull, 2);
    }
    const std::string seedText = std::to_string(seed);
    std::vector<std::string> args{game,         "--headless",     "--no-ads", "--script",   script.string(),
                                  "--save-dir", saveDir.string(), "--log",    log.string(), "--seed",
                                  seedText};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    ::execv(game.c_str(), argv.data());
    std::_Exit(127);
}

// Waits for the game; -1 when it was killed by a signal, else its exit code.
int Wait(pid_t pid) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int CountSaves(const std::string& log) {
    int n = 0;
    for (size_t at = log.find(SavedMark); at != std::string::npos; at = log.find(SavedMark, at + 1)) ++n;
    return n;
}

// Problems with the store or a record that a start of the game reported.
std::vector<std::string> StartProblems(const std::string& log) {
    std::vector<std::string> problems;
    for (const std::string& line : Lines(log))
        if (line.rfind("[Error]", 0) == 0 &&
            (line.find("KeyValueStore") != std::string::npos || line.find("ProgressManager") != std::string::npos))
            problems.push_back(line);
    return problems;
}

int Usage() {
    std::fprintf(stderr, "usage: crashsave GAME [--kills N] [--seed S] [--work DIR]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    const std::string game = fs::absolute(argv[1]).string();
    int kills = 20;
    unsigned seed = 1;
    fs::path work = fs::temp_directory_path() / ("hexhold-crashsave-" + std::to_string(::getpid()));
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i + 1 >= argc) return Usage();
        if (arg == "--kills")
            kills = std::atoi(argv[++i]);
        else if (arg == "--seed")
            seed = static_cast<unsigned>(std::strtoul(argv[++i], nullptr, 10));
        else if (arg == "--work")
            work = argv[++i];
        else
            return Usage();
    }
    if (kills < 1) return Usage();

    fs::remove_all(work);
    const fs::path saveDir = work / "save";
    fs::create_directories(saveDir);
    const fs::path store = saveDir / "store.json";
    const fs::path temp = saveDir / "store.json.tmp";
    const fs::path script = work / "wins.script";
    std::ofstream(script) << PlayScript(200);
    // Three levels passed, so every start opens the lobby.
    std::ofstream(store) << json{{"LEVELS_INFO", "{\n  \"level\": 3,\n  \"levels_before_debug\": -1\n}"}}.dump(2);

    std::mt19937 random(seed);
    int damaged = 0, failedStarts = 0, inSave = 0, tempsLeft = 0, recordsAfter = 0, started = 0;
    bool tempLeftBefore = false;
    auto report = [&](int kill, const std::string& what) {
        std::printf("kill %d: %s\n", kill, what.c_str());
        std::fflush(stdout);
    };

    for (int kill = 1; kill <= kills; ++kill) {
        std::map<std::string, std::string> before;
        std::string problem;
        ReadStore(store, before, problem);
        const fs::path log = work / ("run-" + std::to_string(kill) + ".log");
        const pid_t pid = Start(game, script, saveDir, log, seed + static_cast<unsigned>(kill));

        // Half the kills come at any moment of the run, half just after a save the log reports,
        // when the next save of a win follows within a few milliseconds.
        const bool afterSave = random() % 2 == 0;
        const int savesToSee = 1 + static_cast<int>(random() % 30);
        const auto anyMoment = std::chrono::milliseconds(20 + random() % 3000);
        const auto extra = std::chrono::microseconds(random() % 3000);
        const auto start = Clock::now();
        int exited = -2;
        while (true) {
            int status = 0;
            if (::waitpid(pid, &status, WNOHANG) == pid) {
                exited = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
                break;
            }
            if (afterSave ? CountSaves(ReadFile(log)) >= savesToSee : Clock::now() - start >= anyMoment) break;
            if (Clock::now() - start > std::chrono::seconds(120)) break;  // a hung game is killed too
            std::this_thread::sleep_for(std::chrono::microseconds(afterSave ? 200 : 2000));
        }
        if (exited == -2) {
            std::this_thread::sleep_for(extra);
            ::kill(pid, SIGKILL);
            Wait(pid);
        } else {
            report(kill, "the game ended by itself before the kill (exit " + std::to_string(exited) + ")");
            ++failedStarts;
        }

        // The start this run was: it removed what the last kill left, read the store cleanly and
        // reached the lobby (unless it was killed first).
        const std::string text = ReadFile(log);
        for (const std::string& p : StartProblems(text)) {
            report(kill, "the start reported: " + p);
            ++failedStarts;
        }
        if (tempLeftBefore && !text.empty() && text.find(UnfinishedRemoved) == std::string::npos) {
            report(kill, "the start did not remove the store.json.tmp the last kill left");
            ++failedStarts;
        }
        if (text.find(LobbyShown) != std::string::npos) ++started;

        // What is on disk now.
        std::map<std::string, std::string> after;
        bool sound = ReadStore(store, after, problem);
        for (const auto& entry : fs::directory_iterator(saveDir)) {
            const std::string name = entry.path().filename().string();
            if (name != "store.json" && name != "store.json.tmp") {
                problem = "the store was kept aside as " + name;
                sound = false;
            }
        }
        for (const auto& [key, value] : after)
            if (key.find("_CORRUPT") != std::string::npos) {
                problem = "a record was kept aside as " + key;
                sound = false;
            }
        std::map<std::string, std::string> lastSaved;
        for (const auto& [key, logName] : Records) {
            if (before.count(key) != 0) lastSaved[key] = before[key];
        }
        for (const std::string& line : Lines(text)) {
            const size_t mark = line.find(SavedMark);
            if (mark == std::string::npos) continue;
            for (const auto& [key, logName] : Records) {
                const std::string name = logName;
                if (mark >= name.size() && line.compare(mark - name.size(), name.size(), name) == 0)
                    lastSaved[key] = line.substr(mark + std::string(SavedMark).size());
            }
        }
        int differing = 0;
        for (const auto& [key, logName] : Records) {
            const std::string onDisk = after.count(key) != 0 ? after[key] : "";
            const std::string saved = lastSaved.count(key) != 0 ? lastSaved[key] : "";
            if (SameRecord(onDisk, saved)) continue;
            ++differing;
            const json record = json::parse(onDisk, nullptr, false);
            if (record.is_discarded() || !record.is_object()) {
                problem = std::string(key) + " is not a whole record: " + onDisk;
                sound = false;
            }
        }
        if (differing > 1) {
            problem = std::to_string(differing) + " records differ from their last save";
            sound = false;
        }
        if (differing == 1) ++recordsAfter;
        if (!sound) {
            report(kill, "damaged store: " + problem);
            ++damaged;
        }
        tempLeftBefore = fs::exists(temp);
        if (tempLeftBefore) ++tempsLeft;
        if (afterSave) ++inSave;
        if (sound && StartProblems(text).empty()) fs::remove(log);  // the others are kept to look at
    }

    // A last start from what the kills left, not killed: it must reach the lobby and end well.
    const fs::path finalScript = work / "start.script";
    std::ofstream(finalScript) << "until \"Lobby shown\" 30\nquit\n";
    const fs::path finalLog = work / "final.log";
    const int finalExit = Wait(Start(game, finalScript, saveDir, finalLog, seed));
    const std::string finalText = ReadFile(finalLog);
    if (finalExit != 0 || !StartProblems(finalText).empty() ||
        (tempLeftBefore && finalText.find(UnfinishedRemoved) == std::string::npos)) {
        report(kills + 1, "the last start from the disk failed (exit " + std::to_string(finalExit) + ")");
        ++failedStarts;
    }

    std::printf(
        "crashsave: %d kills (%d just after a save), %d left store.json.tmp, %d left a record newer than "
        "its logged save, %d starts reached the lobby; %d damaged stores, %d failed starts\n",
        kills, inSave, tempsLeft, recordsAfter, started, damaged, failedStarts);
    if (damaged == 0 && failedStarts == 0) fs::remove_all(work);
    return damaged == 0 && failedStarts == 0 ? 0 : 1;
}
