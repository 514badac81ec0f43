// Checks the level content: every level of assets/Config/LevelsConfig.json, its map template
// under assets/Levels/, the wave scripts of its barracks, and the counts the table keeps about
// each map (the editing-time collection of a level's meta info).
//
//   levelcheck [--assets DIR] [--write]
//
// Problems go to stderr, one line each, naming the file and the level; the exit code is then 1.
// When all is well each level gets a one-line summary on stdout and the exit code is 0.
// --write stores the counts computed from the maps into the level table (only its
// "level_meta_info" members change) instead of reporting stored counts that differ.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "LevelCheck.h"
#include "Platform/Resources.h"

namespace {

using namespace Hexhold;

constexpr const char* TablePath = "Config/LevelsConfig.json";

int Usage() {
    std::fprintf(stderr, "usage: levelcheck [--assets DIR] [--write]\n");
    return 2;
}

std::string Plural(int count, const char* one, const char* many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

std::string Summary(const LevelCheck::LevelResult& level) {
    const LevelMetaInfo& m = level.Computed;
    return level.Level + " \"" + level.Name + "\": " + Plural(m.Hexes, "cell", "cells") + ", " +
           Plural(m.Barracks, "barrack", "barracks") + ", " + Plural(m.GoldMines, "gold mine", "gold mines") + ", " +
           Plural(m.Challenges, "challenge", "challenges") + ", " + Plural(m.Treasures, "treasure", "treasures") +
           (level.Problems.empty() ? ": ok"
                                   : ": " + Plural(static_cast<int>(level.Problems.size()), "problem", "problems"));
}

// Write to a temporary file and rename it over the table, so that a failure leaves the old table.
bool WriteTable(const std::string& text) {
    const std::filesystem::path file = Platform::Resources::FullPath(TablePath);
    const std::filesystem::path temp = file.string() + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out) return false;
    }
    std::error_code ec;
    std::filesystem::rename(temp, file, ec);
    return !ec;
}

}  // namespace

int main(int argc, char** argv) {
    bool write = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--assets" && i + 1 < argc) {
            Platform::Resources::SetRoot(argv[++i]);
        } else if (arg == "--write") {
            write = true;
        } else {
            return Usage();
        }
    }

    std::vector<LevelProblem> problems;
    const LevelCheck::Context context = LevelCheck::AssetsContext(problems);
    std::string table;
    const std::string tableFile = std::string("assets/") + TablePath;
    if (!Platform::Resources::ReadText(TablePath, table)) {
        std::fprintf(stderr, "levelcheck: %s: missing (assets folder %s)\n", tableFile.c_str(),
                     Platform::Resources::Root().c_str());
        return 1;
    }
    const LevelCheck::Report report = LevelCheck::CheckLevels(tableFile, table, context, write);
    const std::vector<LevelProblem> found = report.AllProblems();
    problems.insert(problems.end(), found.begin(), found.end());

    if (write && report.TableRead) {
        // A level whose map could not be read keeps the counts it has.
        LevelMetaInfo tutorial;
        std::vector<LevelMetaInfo> levels;
        for (size_t i = 0; i < report.Levels.size(); ++i) {
            const LevelCheck::LevelResult& level = report.Levels[i];
            const LevelMetaInfo meta = level.MapRead ? level.Computed : level.Stored;
            if (i == 0)
                tutorial = meta;
            else
                levels.push_back(meta);
        }
        std::string text = table, error;
        if (!LevelCheck::WriteMetaInfo(text, tutorial, levels, error)) {
            problems.push_back({tableFile, "level table", error});
        } else if (text != table) {
            if (!WriteTable(text))
                problems.push_back({tableFile, "level table", "could not be written"});
            else
                std::printf("levelcheck: wrote the counts of %zu levels to %s\n", report.Levels.size(),
                            tableFile.c_str());
        }
    }

    for (const LevelProblem& problem : problems) std::fprintf(stderr, "levelcheck: %s\n", problem.ToString().c_str());
    for (const LevelCheck::LevelResult& level : report.Levels)
        if (level.MapRead) std::printf("%s\n", Summary(level).c_str());
    return problems.empty() ? 0 : 1;
}
