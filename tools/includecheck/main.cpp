// Checks the layering of the game's source folders by reading their #include lines:
//   Platform           nothing of the game
//   Types              nothing but Types
//   Utils              Platform, Types
//   ScriptableObjects  Platform, Types, Utils and the skill classes (InGameSkills.h)
//   Options            the same and ScriptableObjects (the configuration root holds the assets)
// A folder may always include itself. Every include that breaks a rule goes to stderr as
// "file: includes X (Folder may include only …)" and the exit code is 1.
//
//   includecheck SRC_DIR [--arrows]
//
// --arrows also lists, for the other folders, the include arrows that run against the folders'
// order from the bottom up (an arrow both ways between two folders is a cycle).
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The folders from the bottom up; "" is the top of src (HexUtils, PathfindingManager, skills…).
// The autoplay player builds on the scenes' names and is itself one of the play-script commands.
const std::vector<std::string> Order = {
    "Platform", "Types",        "Utils",    "ScriptableObjects", "Options", "",         "Managers",      "Components",
    "Views",    "DebugConsole", "Commands", "Startup",           "Prefabs", "Autoplay", "ScriptCommands"};

struct Rule {
    std::string Folder;
    std::set<std::string> May;       // folders it may include besides itself
    std::set<std::string> MayFiles;  // single files of other folders
};

const std::vector<Rule> Rules = {
    {"Platform", {}, {}},
    {"Types", {}, {}},
    {"Utils", {"Platform", "Types"}, {}},
    {"ScriptableObjects", {"Platform", "Types", "Utils"}, {"InGameSkills.h"}},
    {"Options", {"Platform", "Types", "Utils", "ScriptableObjects"}, {"InGameSkills.h"}},
};

std::string FolderOf(const std::string& relative) {
    const size_t slash = relative.find('/');
    return slash == std::string::npos ? "" : relative.substr(0, slash);
}

std::string Join(const std::set<std::string>& names) {
    std::string text;
    for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
    return text.empty() ? "itself" : text;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: includecheck SRC_DIR [--arrows]\n");
        return 2;
    }
    const fs::path src = argv[1];
    const bool arrows = argc > 2 && std::string(argv[2]) == "--arrows";
    if (!fs::is_directory(src)) {
        std::fprintf(stderr, "includecheck: %s is not a directory\n", src.string().c_str());
        return 2;
    }
    const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::vector<std::string> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(src)) {
        const std::string ext = entry.path().extension().string();
        if (entry.is_regular_file() && (ext == ".h" || ext == ".cpp"))
            files.push_back(fs::relative(entry.path(), src).generic_string());
    }
    std::sort(files.begin(), files.end());

    int broken = 0;
    std::map<std::pair<std::string, std::string>, int> against;  // (from, to) → includes
    for (const std::string& file : files) {
        std::ifstream in(src / file);
        const std::string from = FolderOf(file);
        std::string line;
        while (std::getline(in, line)) {
            std::smatch match;
            if (!std::regex_search(line, match, include)) continue;
            std::string target = match[1].str();
            if (!fs::exists(src / target)) {
                // Relative to the including file, as the preprocessor tries first.
                const fs::path local = (src / file).parent_path() / target;
                if (!fs::exists(local)) continue;  // a system or generated header
                target = fs::relative(local, src).lexically_normal().generic_string();
            }
            const std::string to = FolderOf(target);
            if (to == from) continue;
            for (const Rule& rule : Rules) {
                if (rule.Folder != from || rule.May.count(to) != 0 || rule.MayFiles.count(target) != 0) continue;
                std::fprintf(stderr, "%s: includes %s (%s may include only %s)\n", file.c_str(), target.c_str(),
                             from.c_str(), Join(rule.May).c_str());
                ++broken;
            }
            const auto fromAt = std::find(Order.begin(), Order.end(), from);
            const auto toAt = std::find(Order.begin(), Order.end(), to);
            if (toAt > fromAt) ++against[{from, to}];
        }
    }
    if (arrows) {
        int total = 0;
        for (const auto& [pair, count] : against) {
            std::printf("%-18s -> %-18s %d\n", pair.first.empty() ? "(top)" : pair.first.c_str(),
                        pair.second.empty() ? "(top)" : pair.second.c_str(), count);
            total += count;
        }
        std::printf("%zu folder arrows against the order, %d includes\n", against.size(), total);
    }
    if (broken != 0) {
        std::fprintf(stderr, "includecheck: %d includes break the folders' layering\n", broken);
        return 1;
    }
    return 0;
}
