#pragma once
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "ScriptableObjects/LevelInfo.h"
#include "ScriptableObjects/LevelMapData.h"
#include "ScriptableObjects/LevelMetaInfo.h"
#include "ScriptableObjects/LevelsConfig.h"
#include "Types/UnitType.h"

namespace Hexhold {

// One thing wrong with a level's content.
struct LevelProblem {
    std::string File;     // the file the problem is in, as the resource reader named it
    std::string Level;    // which level: "tutorial level (map Tutorial)", "level 3 (map Level3)"
    std::string Message;  // what is wrong

    // "<File>: <Level>: <Message>".
    std::string ToString() const;
};

// The editing-time check of the level content: every level of the level table, its map template,
// the wave scripts of its barracks, and the counts the table keeps about each map. It reads the
// content the way the game does, so a level that passes here can be built and played: it has a
// base, every barrack has a script that reads and a way to the base, no two cells share a
// lattice point, every level has a name and its stored counts are the map's.
class LevelCheck {
public:
    // Where the content comes from and what it may name.
    struct Context {
        // Reads the resource at `path` ("Levels/Level1", "Waves/Level1_Barrack"), trying the path
        // itself and then ".json" and ".txt" as the game's resource loader does; `file` receives
        // the name to report. False when there is no such resource.
        std::function<bool(const std::string& path, std::string& text, std::string& file)> ReadResource;
        // Enemy kinds with statistics in the balance table; none: every kind is known.
        std::optional<std::set<UnitType>> KnownUnits;
        // Treasure ids that some treasure definition carries; none: every id is known.
        std::optional<std::set<int>> TreasureIds;
    };

    // The level's counts: barracks, and cells of each counted kind (every listed cell once, a
    // second cell on a lattice point included, as the map object holds both).
    static LevelMetaInfo CollectMetaInfo(const LevelMapData& map);
    // Editing-time action: builds each level's map from "Levels/" + MapName in the current world,
    // counts its barracks and its cells by kind, and stores the counts on the level. False, naming
    // the map, when one cannot be loaded; the levels before it keep their new counts.
    static bool CollectMetaInfo(LevelsConfig& config, std::string& error);

    // The problems of one map template read from `mapFile`. `tutorial`: the map of the tutorial
    // level, which must also let a tower be built at the stages that ask for one.
    static std::vector<LevelProblem> CheckMap(const LevelMapData& map, const std::string& mapFile,
                                              const std::string& level, bool tutorial, const Context& context);

    // One level of the table: its map loaded through the context and checked.
    struct LevelResult {
        std::string Level;     // as in LevelProblem::Level
        std::string Name;      // from level_names; empty when missing
        std::string MapFile;   // as the resource reader named it
        bool MapRead = false;  // the map template was found and read
        LevelMetaInfo Computed;
        LevelMetaInfo Stored;  // as the level table has it
        std::vector<LevelProblem> Problems;
    };
    // The whole level table, from the text of its file. Problems of the table itself (it does
    // not read, a level has no name, stored counts that differ from the map's unless
    // `ignoreStoredMeta`) go with the level they are about, or into `tableProblems`.
    struct Report {
        std::vector<LevelResult> Levels;  // the tutorial level first, then the levels in order
        std::vector<LevelProblem> TableProblems;
        bool TableRead = false;

        bool Ok() const;
        std::vector<LevelProblem> AllProblems() const;
    };
    static Report CheckLevels(const std::string& tableFile, const std::string& tableText, const Context& context,
                              bool ignoreStoredMeta = false);

    // Replaces the "level_meta_info" objects of "tutor_level" and of every entry of "levels" in
    // the level table's text by the given counts, leaving every other character as it was.
    // False (text unchanged) when the text does not hold those members.
    static bool WriteMetaInfo(std::string& tableText, const LevelMetaInfo& tutorial,
                              const std::vector<LevelMetaInfo>& levels, std::string& error);

    // The context of the shipped content under the resource root: files read with the resource
    // loader, enemy kinds from Config/BalanceConfig.json, treasure ids from the treasure texts
    // that Config/TreasuresConfig.json lists. Problems reading those go to `problems`.
    static Context AssetsContext(std::vector<LevelProblem>& problems);

    // The one-line form of a level's counts, as the level table writes it.
    static std::string MetaText(const LevelMetaInfo& meta);
};

}  // namespace Hexhold
