/*
 * Checks level content and maintains the counts that the level table keeps about each map.
 * CheckLevels parses the table, reads each level's map through the Context, and passes it to
 * CheckMap, which collects problems about cells, base, barracks, wave scripts and treasures
 * instead of stopping at the first. The Context supplies the resource reader and the optional sets
 * of known unit kinds and treasure ids; AssetsContext builds one from the shipped configuration.
 * Counts come either from map data or from an instantiated prefab, and WriteMetaInfo puts given
 * counts back into the table text by replacing character spans.
 */
#include "LevelCheck.h"

#include <algorithm>
#include <deque>
#include <map>
#include <nlohmann/json.hpp>
#include <utility>

#include "Managers/HexManager.h"
#include "Platform/GameObject.h"
#include "Platform/JsonText.h"
#include "Platform/Log.h"
#include "Platform/Resources.h"
#include "Platform/World.h"
#include "ScriptableObjects/BalanceConfig.h"
#include "ScriptableObjects/EnemyBarrackConfig.h"
#include "ScriptableObjects/SpawnWave.h"
#include "ScriptableObjects/TreasuresConfig.h"
#include "Utils/JsonReader.h"
#include "Views/EnemyBarracksView.h"
#include "Views/FieldHex.h"
#include "Views/HexMapView.h"

namespace Hexhold {

namespace {

using json = nlohmann::json;
using Point = std::pair<int, int>;

// The tutorial stages that are completed by building a tower (the stage table of the tutorial).
constexpr int TutorialBuildStages[] = {3, 7};

std::string At(int col, int row) { return "(" + std::to_string(col) + ", " + std::to_string(row) + ")"; }

// A reader's message without its leading "<file>: ", for problems that name the file already.
std::string WithoutFile(const std::string& message, const std::string& file) {
    // The prefix counts only at position 0; a message that mentions the file elsewhere, or not at
    // all, comes back whole.
    const std::string prefix = file + ": ";
    return message.rfind(prefix, 0) == 0 ? message.substr(prefix.size()) : message;
}

// `number`: the level's number as the player counts it (the tutorial level is 0).
std::string LevelLabel(size_t number, const std::string& mapName) {
    // The number is also the level's index in CheckLevels' list, so 0 gives "tutorial level (map
    // X)" and 3 gives "level 3 (map X)".
    return (number == 0 ? std::string("tutorial level") : "level " + std::to_string(number)) + " (map " + mapName + ")";
}

// The cells a map's grid holds: the first cell listed at each lattice point.
std::map<Point, size_t> GridOf(const LevelMapData& map) {
    std::map<Point, size_t> grid;
    // try_emplace leaves an existing entry alone, so the lowest index wins. CheckMap relies on
    // this: a cell whose own index differs from the stored one is a duplicate.
    for (size_t i = 0; i < map.Cells.size(); ++i) grid.try_emplace(Point(map.Cells[i].Col, map.Cells[i].Row), i);
    return grid;
}

// Whether enemies leaving `start` can walk to `goal`: a breadth-first walk over the lattice
// neighbours, entering only cells an enemy may enter when the level begins (empty cells, no
// towers yet, and the base's own cell). The start itself need not be walkable.
bool HasPath(const LevelMapData& map, const std::map<Point, size_t>& grid, size_t start, size_t goal) {
    std::vector<bool> seen(map.Cells.size(), false);
    std::deque<size_t> queue{start};
    // Cells are marked when they are queued, not when they are taken out, so a cell reachable from
    // several neighbours enters the queue only once and the walk ends.
    seen[start] = true;
    while (!queue.empty()) {
        const size_t current = queue.front();
        queue.pop_front();
        // A start that is itself the goal counts as reached, before any neighbour is looked at.
        if (current == goal) return true;
        const LevelMapData::Cell& cell = map.Cells[current];
        // The neighbour offsets depend on the parity of the current cell's column, so the table
        // has to be chosen anew for each cell taken from the queue.
        const auto& directions =
            HexMapView::IsOddColumn(cell.Col) ? HexManager::directionsOdd : HexManager::directionsEven;
        for (const Platform::Vector2Int& delta : directions) {
            const auto it = grid.find(Point(cell.Col + delta.x, cell.Row + delta.y));
            // A lattice point without a listed cell is a hole or the map's edge.
            if (it == grid.end() || seen[it->second]) continue;
            const HexType kind = map.Cells[it->second].Kind;
            // The goal is accepted whatever its kind: a base on a wrong kind of cell is reported
            // once by CheckMap and does not also make every barrack look cut off.
            const bool walkable = it->second == goal || kind == HexType::Empty || kind == HexType::PlayerBase;
            if (!walkable) continue;
            seen[it->second] = true;
            queue.push_back(it->second);
        }
    }
    return false;
}

// Checks the wave scripts of one map, each script once however many barracks use it.
class ScriptChecker {
public:
    // Keeps references to all three arguments, so the checker must not outlive them; problems go
    // straight into the caller's list, in the order they are found.
    ScriptChecker(const LevelCheck::Context& context, const std::string& level, std::vector<LevelProblem>& out)
            : context(context), level(level), out(out) {}

    // Runs from the coarsest fault to the finest: script missing, unknown units, unreadable,
    // empty. Because repeats return at once, a message that names `user` names the first barrack
    // that used the script.
    void Check(const std::string& path, bool reactive, const std::string& user, const std::string& mapFile) {
        // A script read as the wrong kind is a problem of its own, so the kind is part of the key.
        if (!checked.insert((reactive ? "reactive:" : "main:") + path).second) return;
        std::string text, file;
        // Calling an empty std::function would throw, so a context without a reader is treated as
        // one that finds nothing. The problem is then filed under the map, since `file` has no
        // name to give.
        if (!context.ReadResource || !context.ReadResource(path, text, file)) {
            const char* what = reactive ? "reactive-wave script" : "wave script";
            out.push_back({mapFile, level, std::string(what) + " \"" + path + "\" of " + user + " is missing"});
            return;
        }
        // Done before the real reading because this pass names every unknown unit with its place
        // in the script. Returning here keeps the same fault from being reported a second time by
        // FromText.
        if (UnknownUnits(text, reactive, file)) return;
        std::string error;
        if (reactive) {
            SpawnWave wave;
            // A reactive script is one SpawnWave, while a main script is an EnemyBarrackConfig
            // holding a list of them, hence the two readers.
            if (!SpawnWave::FromText(file, text, wave, error)) {
                out.push_back({file, level, WithoutFile(error, file)});
            } else if (wave.enemyStages.empty()) {
                out.push_back({file, level, "the reactive wave has no stages"});
            }
            return;
        }
        EnemyBarrackConfig config;
        if (!EnemyBarrackConfig::FromText(file, text, config, error)) {
            out.push_back({file, level, WithoutFile(error, file)});
        } else if (config.SpawnWaves.empty()) {
            out.push_back({file, level, "the script has no waves, so " + user + " would never send a unit"});
        }
    }

private:
    // Unit kinds named in the script that the game does not know, or that the balance table has
    // no statistics for. True when there was one (the script's reading would fail on it anyway).
    bool UnknownUnits(const std::string& text, bool reactive, const std::string& file) {
        // Works on the raw JSON rather than on the typed config, so it can go on past the first
        // bad name and collect them all.
        json root;
        std::string unreadable;  // reported by the script's own reading
        if (!Platform::ParseJsonText(text, root, unreadable) || !root.is_object()) return false;
        bool found = false;
        // Checks one wave object; `where` is the path in front of it, so that the second wave's
        // first stage is reported as "spawnWaves[1].enemyStages[0].unitType".
        auto stages = [&](const json& wave, const std::string& where) {
            // Members of an unexpected shape are passed over without a problem here; this pass is
            // about unit names only, and Check goes on to FromText when it finds none.
            if (!wave.is_object() || !wave.contains("enemyStages") || !wave["enemyStages"].is_array()) return;
            const json& list = wave["enemyStages"];
            for (size_t j = 0; j < list.size(); ++j) {
                if (!list[j].is_object() || !list[j].contains("unitType") || !list[j]["unitType"].is_string()) continue;
                const std::string name = list[j]["unitType"].get<std::string>();
                const std::string member = where + "enemyStages[" + std::to_string(j) + "].unitType";
                UnitType type{};
                if (!TryParse(name, type)) {
                    out.push_back({file, level, "unknown unit type \"" + name + "\" at " + member});
                    // Without a KnownUnits set there is nothing to compare with, and a name that
                    // parses is enough.
                    found = true;
                } else if (context.KnownUnits && !context.KnownUnits->count(type)) {
                    out.push_back({file, level,
                                   "unknown unit type \"" + name + "\" at " + member +
                                       ": the balance table has no statistics for it"});
                    found = true;
                }
            }
        };
        // In a reactive script the root is itself the wave, so its paths have no prefix.
        if (reactive) {
            stages(root, "");
        } else if (root.contains("spawnWaves") && root["spawnWaves"].is_array()) {
            const json& waves = root["spawnWaves"];
            for (size_t i = 0; i < waves.size(); ++i) stages(waves[i], "spawnWaves[" + std::to_string(i) + "].");
        }
        return found;
    }

    const LevelCheck::Context& context;
    const std::string& level;
    std::vector<LevelProblem>& out;
    // Keys are the kind plus the path, such as "main:Waves/A" and "reactive:Waves/A", which are
    // checked separately.
    std::set<std::string> checked;
};

// A minimal scanner over JSON text that finds where values start and end, so that one member
// can be rewritten while every other character of a hand-formatted file stays as it was.
class JsonSpans {
public:
    // Only a reference is kept: the text must outlive the scanner, and the spans are offsets that
    // hold only while the text is unchanged.
    explicit JsonSpans(const std::string& text) : text(text) {}

    // Records the span [begin, end) of every value, by its path ("levels[2].level_meta_info").
    bool Scan() {
        // The root value is recorded under the empty path, and its members' paths start without a
        // dot.
        size_t pos = 0;
        if (!Value(pos, "")) return false;
        SkipSpace(pos);
        // Anything but white space after the root value makes the scan fail.
        return pos == text.size();
    }
    const std::map<std::string, std::pair<size_t, size_t>>& Spans() const { return spans; }

private:
    void SkipSpace(size_t& pos) const {
        while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t' || text[pos] == '\n' || text[pos] == '\r'))
            ++pos;
    }
    // Expects `pos` on the opening quote and leaves it just past the closing one. Returns false
    // when the text ends first.
    bool String(size_t& pos, std::string& out) const {
        if (pos >= text.size() || text[pos] != '"') return false;
        for (++pos; pos < text.size(); ++pos) {
            // The character after a backslash is taken as it stands, so an escaped quote does not
            // end the string. Escapes are not decoded: a key written with \n gets a plain n in its
            // path.
            if (text[pos] == '\\') {
                if (++pos >= text.size()) return false;
                out += text[pos];
            } else if (text[pos] == '"') {
                ++pos;
                return true;
            } else {
                out += text[pos];
            }
        }
        return false;
    }
    // Reads one value at `pos` by recursive descent, leaves `pos` just after it and records its
    // span. Children are recorded before their parent, and a failure at any depth is passed up,
    // leaving the spans found so far in the map.
    bool Value(size_t& pos, const std::string& path) {
        SkipSpace(pos);
        if (pos >= text.size()) return false;
        // Taken after the white space is skipped, so a span covers the value alone and a
        // replacement leaves the spacing around it untouched.
        const size_t begin = pos;
        const char c = text[pos];
        if (c == '{') {
            ++pos;
            SkipSpace(pos);
            // The empty object needs its own branch because the loop below demands a key on each
            // round. For the same reason a comma followed by a closing brace fails.
            if (pos < text.size() && text[pos] == '}') {
                ++pos;
            } else {
                while (true) {
                    SkipSpace(pos);
                    std::string key;
                    if (!String(pos, key)) return false;
                    SkipSpace(pos);
                    if (pos >= text.size() || text[pos] != ':') return false;
                    ++pos;
                    // Paths grow on the way down: "levels[2]" with key "level_meta_info" becomes
                    // "levels[2].level_meta_info".
                    if (!Value(pos, path.empty() ? key : path + "." + key)) return false;
                    SkipSpace(pos);
                    if (pos < text.size() && text[pos] == ',') {
                        ++pos;
                        continue;
                    }
                    if (pos < text.size() && text[pos] == '}') {
                        ++pos;
                        break;
                    }
                    return false;
                }
            }
        } else if (c == '[') {
            ++pos;
            SkipSpace(pos);
            // As with objects, the empty array is handled apart, since the loop begins by
            // requiring a value.
            if (pos < text.size() && text[pos] == ']') {
                ++pos;
            } else {
                for (size_t index = 0;; ++index) {
                    if (!Value(pos, path + "[" + std::to_string(index) + "]")) return false;
                    SkipSpace(pos);
                    if (pos < text.size() && text[pos] == ',') {
                        ++pos;
                        continue;
                    }
                    if (pos < text.size() && text[pos] == ']') {
                        ++pos;
                        break;
                    }
                    return false;
                }
            }
        } else if (c == '"') {
            std::string ignored;
            if (!String(pos, ignored)) return false;
        } else {
            // Numbers, true, false and null are taken as a run of characters up to a delimiter.
            // Their spelling is not checked, because only their extent matters here.
            while (pos < text.size() && text[pos] != ',' && text[pos] != '}' && text[pos] != ']' && text[pos] != ' ' &&
                   text[pos] != '\n' && text[pos] != '\r' && text[pos] != '\t')
                ++pos;
            // No character was consumed, so a value is absent where one is required, as in [1,] or
            // {"a":}.
            if (pos == begin) return false;
        }
        // The end is exclusive: in {"a": 12} the path "a" gets {6, 8} and the root gets {0, 9}. If
        // a key occurs twice in an object, the later span replaces the earlier.
        spans[path] = {begin, pos};
        return true;
    }

    const std::string& text;
    std::map<std::string, std::pair<size_t, size_t>> spans;
};

bool ReadAssetText(const std::string& path, std::string& text, std::string& file) {
    // A path with two dots in a row is refused wherever they stand, even inside a file name.
    if (path.empty() || path.find("..") != std::string::npos) return false;
    // The bare path is tried first and the first hit wins. "Levels/Level1" found with the second
    // ending is reported as "assets/Levels/Level1.json"; `file` is set only on success.
    for (const char* ext : {"", ".json", ".txt"}) {
        if (Platform::Resources::ReadText(path + ext, text)) {
            file = "assets/" + path + ext;
            return true;
        }
    }
    return false;
}

}  // namespace

std::string LevelProblem::ToString() const { return File + ": " + Level + ": " + Message; }

LevelMetaInfo LevelCheck::CollectMetaInfo(const LevelMapData& map) {
    LevelMetaInfo meta;
    meta.Barracks = static_cast<int>(map.Barracks.size());
    // Hexes counts cells of every kind, including those the switch passes over, so the separate
    // kinds need not add up to it.
    meta.Hexes = static_cast<int>(map.Cells.size());
    for (const LevelMapData::Cell& cell : map.Cells) {
        switch (cell.Kind) {
            case HexType::GoldMine: ++meta.GoldMines; break;
            case HexType::Challenge: ++meta.Challenges; break;
            case HexType::Treasure: ++meta.Treasures; break;
            default: break;
        }
    }
    return meta;
}

// Joins the members by hand because dump() of the whole object would put no space after commas and
// colons. The ordered JSON type keeps the members in the order ToJson() added them, giving the
// form {"a": 1, "b": 2}.
std::string LevelCheck::MetaText(const LevelMetaInfo& meta) {
    std::string text = "{";
    const nlohmann::ordered_json members = meta.ToJson();  // items() does not keep a temporary alive
    for (const auto& item : members.items()) {
        // A length above 1 means that a member already follows the opening brace, so a comma is
        // due.
        if (text.size() > 1) text += ", ";
        text += "\"" + item.key() + "\": " + item.value().dump();
    }
    return text + "}";
}

std::vector<LevelProblem> LevelCheck::CheckMap(const LevelMapData& map, const std::string& mapFile,
                                               const std::string& level, bool tutorial, const Context& context) {
    std::vector<LevelProblem> out;
    auto add = [&](const std::string& message) { out.push_back({mapFile, level, message}); };
    // All lookups below go through this grid, so where cells share a point only the first listed
    // one is judged; the others are reported just as duplicates.
    const std::map<Point, size_t> grid = GridOf(map);

    for (size_t i = 0; i < map.Cells.size(); ++i) {
        const LevelMapData::Cell& cell = map.Cells[i];
        // at() cannot throw, as the grid was built from these same cells. If cells 2, 5 and 7
        // share a point, the problems pair 2 with 5 and 2 with 7.
        const size_t first = grid.at(Point(cell.Col, cell.Row));
        if (first != i)
            add("cells[" + std::to_string(first) + "] and cells[" + std::to_string(i) + "] are both on lattice point " +
                At(cell.Col, cell.Row));
    }

    const auto baseIt = grid.find(Point(map.BaseCol, map.BaseRow));
    // Must be tested before baseIt is dereferenced anywhere below.
    const bool hasBase = baseIt != grid.end();
    if (!hasBase) {
        add("the base stands on " + At(map.BaseCol, map.BaseRow) + ", which is not a listed cell");
    } else {
        const HexType kind = map.Cells[baseIt->second].Kind;
        if (kind != HexType::Empty && kind != HexType::PlayerBase)
            add("the base stands on a cell of kind " + std::string(ToString(kind)) + " at " +
                At(map.BaseCol, map.BaseRow) + "; it needs one of kind Empty");
    }

    // One checker serves all barracks of the map, which is what lets it skip scripts it has
    // already seen.
    ScriptChecker scripts(context, level, out);
    std::map<Point, size_t> barrackAt;
    for (size_t k = 0; k < map.Barracks.size(); ++k) {
        const LevelMapData::Barrack& barrack = map.Barracks[k];
        const std::string who = "barracks[" + std::to_string(k) + "] at " + At(barrack.Col, barrack.Row);
        const auto cellIt = grid.find(Point(barrack.Col, barrack.Row));
        if (cellIt == grid.end()) {
            add(who + " stands on no listed cell");
            // Kind, path and scripts are not looked at for a barrack without a cell, since the
            // first two need one.
            continue;
        }
        // The first barrack on a cell stays in the map and later ones are compared with it. A
        // barrack that shares a cell still goes through the remaining checks.
        if (const auto [other, inserted] = barrackAt.try_emplace(cellIt->first, k); !inserted)
            add(who + " shares its cell with barracks[" + std::to_string(other->second) + "]");
        const HexType kind = map.Cells[cellIt->second].Kind;
        const HexType needed = barrack.Type == BarrackType::Challenge ? HexType::Challenge : HexType::EnemyHex;
        if (kind != needed)
            add(who + " is of type " + ToString(barrack.Type) + " but stands on a cell of kind " + ToString(kind) +
                "; it needs one of kind " + ToString(needed));
        // Without a base there is no goal to walk to, and the absent base has already been
        // reported once.
        if (hasBase && !HasPath(map, grid, cellIt->second, baseIt->second))
            add(who + " has no path to the base at " + At(map.BaseCol, map.BaseRow));
        if (barrack.WaveScript.empty())
            add(who + " has no wave script");
        else
            scripts.Check(barrack.WaveScript, false, who, mapFile);
        // Unlike the main script, a reactive script is optional, so an empty path is no problem.
        if (!barrack.ReactiveWaveScript.empty()) {
            if (barrack.Type == BarrackType::Challenge)
                add(who + " is a challenge portal, which takes no damage and so never plays its reactive wave");
            else
                scripts.Check(barrack.ReactiveWaveScript, true, who, mapFile);
        }
    }

    // Runs after the barrack loop because it needs barrackAt complete. Problems come out by
    // column, then row, which is the order of the grid's keys.
    for (const auto& [point, index] : grid) {
        const LevelMapData::Cell& cell = map.Cells[index];
        const std::string where = At(cell.Col, cell.Row);
        if ((cell.Kind == HexType::EnemyHex || cell.Kind == HexType::Challenge) && !barrackAt.count(point))
            add("the cell of kind " + std::string(ToString(cell.Kind)) + " at " + where + " has no barrack on it");
        // When the base has no listed cell, every PlayerBase cell in the grid is reported here.
        if (cell.Kind == HexType::PlayerBase && !(hasBase && baseIt->first == point))
            add("the PlayerBase cell at " + where + " is not where the base stands");
        // Without a TreasureIds set, the ids are not checked.
        if (cell.Kind == HexType::Treasure && context.TreasureIds && !context.TreasureIds->count(cell.TreasureId))
            add("the treasure cell at " + where + " names treasure_id " + std::to_string(cell.TreasureId) +
                ", which no treasure definition carries");
    }

    if (tutorial) {
        for (int stage : TutorialBuildStages) {
            // One cell per stage is enough, but it must be Empty as well as carry the stage
            // number. Each stage is looked for separately, so a map may get one problem for stage
            // 3 and another for stage 7.
            const bool found = std::any_of(map.Cells.begin(), map.Cells.end(), [&](const LevelMapData::Cell& cell) {
                return cell.BuildOnTutorStep == stage && cell.Kind == HexType::Empty;
            });
            if (!found)
                add("no empty cell takes a tower at tutorial stage " + std::to_string(stage) +
                    " (build_on_tutor_step), so the tutorial cannot go past it");
        }
    }
    return out;
}

// TableRead is required as well because a default-constructed report has no problems although
// nothing was read.
bool LevelCheck::Report::Ok() const { return TableRead && AllProblems().empty(); }

std::vector<LevelProblem> LevelCheck::Report::AllProblems() const {
    // Returns a copy, with the table's own problems first and then each level's in level order.
    std::vector<LevelProblem> all = TableProblems;
    for (const LevelResult& level : Levels) all.insert(all.end(), level.Problems.begin(), level.Problems.end());
    return all;
}

// A table that does not parse or read ends the check with TableRead false. After that each level
// is handled on its own: a missing or unreadable map adds a problem to that level and the loop
// moves on.
LevelCheck::Report LevelCheck::CheckLevels(const std::string& tableFile, const std::string& tableText,
                                           const Context& context, bool ignoreStoredMeta) {
    Report report;
    JsonReader reader(tableFile);
    json root;
    if (!reader.Parse(tableText, root)) {
        report.TableProblems.push_back({tableFile, "level table", WithoutFile(reader.Error(), tableFile)});
        return report;
    }
    // Names missing at the end of the list are reported per level below; the list is padded so
    // that the rest of the table can still be read and checked.
    std::vector<std::string> names;
    if (root.is_object() && root.contains("level_names") && root["level_names"].is_array() && root.contains("levels") &&
        root["levels"].is_array()) {
        // An entry that is not a string is kept as an empty name so that later names stay at their
        // index.
        for (const json& name : root["level_names"]) names.push_back(name.is_string() ? name.get<std::string>() : "");
        // The list needs one entry for the tutorial plus one per level: with 3 levels and 2 names,
        // two empty strings are added. `names` was filled before this, so it shows the list as
        // written, and extra names are left in place.
        json padded = root["level_names"];
        while (padded.size() < root["levels"].size() + 1) padded.push_back("");
        root["level_names"] = padded;
    }
    LevelsConfig config;
    if (!config.Read(reader, root)) {
        report.TableProblems.push_back({tableFile, "level table", WithoutFile(reader.Error(), tableFile)});
        return report;
    }
    report.TableRead = true;

    // The pointers refer into `config`, which must stay unmodified while the loop runs. With the
    // tutorial at index 0, the same index serves level_names and LevelLabel.
    std::vector<std::pair<const LevelInfo*, bool>> levels{{&config.TutorLevel, true}};
    for (const LevelInfo& level : config.Levels) levels.emplace_back(&level, false);
    for (size_t i = 0; i < levels.size(); ++i) {
        const LevelInfo& info = *levels[i].first;
        const bool tutorial = levels[i].second;
        LevelResult result;
        result.Level = LevelLabel(i, info.MapName);
        // The bounds test is needed because `names` is not padded and may be shorter than the list
        // of levels.
        result.Name = i < names.size() ? names[i] : "";
        result.Stored = info.LevelMetaInfo;
        if (result.Name.empty())
            result.Problems.push_back(
                {tableFile, result.Level, "has no name in level_names (entry " + std::to_string(i) + ")"});

        const std::string path = "Levels/" + info.MapName;
        std::string text;
        // Set to the bare path first, so the result has a map name even when the reader finds
        // nothing and leaves the argument alone.
        result.MapFile = path;
        if (!context.ReadResource || !context.ReadResource(path, text, result.MapFile)) {
            result.Problems.push_back({tableFile, result.Level, "its map template \"" + path + "\" is missing"});
            report.Levels.push_back(std::move(result));
            // The finished result must be pushed before moving on, or a level without a map would
            // vanish from the report.
            continue;
        }
        // This extra parse serves only to give an absent base its own message; FromText reads the
        // text again from the start.
        json mapRoot;
        std::string unreadable;  // reported by the map's own reading below
        Platform::ParseJsonText(text, mapRoot, unreadable);
        LevelMapData map;
        std::string error;
        if (mapRoot.is_object() && !mapRoot.contains("base")) {
            result.Problems.push_back(
                {result.MapFile, result.Level, "the map has no base (member \"base\" is missing)"});
        } else if (!LevelMapData::FromText(result.MapFile, text, map, error)) {
            result.Problems.push_back({result.MapFile, result.Level, WithoutFile(error, result.MapFile)});
        } else {
            result.MapRead = true;
            result.Computed = CollectMetaInfo(map);
            std::vector<LevelProblem> problems = CheckMap(map, result.MapFile, result.Level, tutorial, context);
            result.Problems.insert(result.Problems.end(), problems.begin(), problems.end());
            // The counts are compared only for a map that was read. `ignoreStoredMeta` suits a
            // caller that is about to rewrite the stored counts anyway.
            if (!ignoreStoredMeta && result.Computed != result.Stored)
                result.Problems.push_back({tableFile, result.Level,
                                           "level_meta_info is " + MetaText(result.Stored) + " but the map gives " +
                                               MetaText(result.Computed)});
        }
        report.Levels.push_back(std::move(result));
    }
    return report;
}

bool LevelCheck::WriteMetaInfo(std::string& tableText, const LevelMetaInfo& tutorial,
                               const std::vector<LevelMetaInfo>& levels, std::string& error) {
    // Works in two phases: all spans are looked up first, then the edits are made on a copy. Any
    // false return therefore comes before the caller's text is touched.
    JsonSpans scanner(tableText);
    if (!scanner.Scan()) {
        error = "the level table is not valid JSON";
        return false;
    }
    std::vector<std::pair<std::pair<size_t, size_t>, std::string>> edits;
    // Looks up one member and queues its replacement; on failure it sets `error` to the missing
    // path. Too many counts are caught here, as the path of the surplus level does not exist.
    auto plan = [&](const std::string& path, const LevelMetaInfo& meta) {
        const auto it = scanner.Spans().find(path);
        if (it == scanner.Spans().end()) {
            error = "the level table has no member \"" + path + "\"";
            return false;
        }
        edits.push_back({it->second, MetaText(meta)});
        return true;
    };
    if (!plan("tutor_level.level_meta_info", tutorial)) return false;
    for (size_t i = 0; i < levels.size(); ++i)
        if (!plan("levels[" + std::to_string(i) + "].level_meta_info", levels[i])) return false;
    // Checks one past the last count: with 3 counts given, an entry "levels[3]" means that a level
    // would keep its old numbers.
    if (scanner.Spans().count("levels[" + std::to_string(levels.size()) + "]")) {
        error = "the level table has more levels than counts were given";
        return false;
    }
    // From the end, so that earlier spans keep their offsets.
    std::sort(edits.begin(), edits.end(), [](const auto& a, const auto& b) { return a.first.first > b.first.first; });
    std::string text = tableText;
    // Spans are begin and end, while replace() wants a length. Rewriting {50, 80} before {10, 30}
    // keeps the latter valid even if the new text is longer or shorter.
    for (const auto& [span, replacement] : edits) text.replace(span.first, span.second - span.first, replacement);
    // The scanner's spans no longer match the text from here on and must not be used again.
    tableText = std::move(text);
    return true;
}

// A configuration that cannot be read leaves its set unset rather than empty. CheckMap then skips
// that check instead of reporting every unit or treasure as unknown.
LevelCheck::Context LevelCheck::AssetsContext(std::vector<LevelProblem>& problems) {
    Context context;
    context.ReadResource = &ReadAssetText;

    // Generic in the asset type, which only needs a Read(reader, root) member. A false return
    // means that a problem has already been added, so callers just skip their part.
    auto readConfig = [&](const std::string& name, auto& asset) {
        const std::string file = "assets/Config/" + name + ".json";
        std::string text;
        if (!Platform::Resources::ReadText("Config/" + name + ".json", text)) {
            problems.push_back({file, "configuration", "is missing"});
            return false;
        }
        JsonReader reader(file);
        json root;
        // Read runs only if Parse succeeded, and both report through the same reader, so Error()
        // covers either failure.
        if (!reader.Parse(text, root) || !asset.Read(reader, root)) {
            problems.push_back({file, "configuration", WithoutFile(reader.Error(), file)});
            return false;
        }
        return true;
    };

    BalanceConfig balance;
    if (readConfig("BalanceConfig", balance)) {
        std::set<UnitType> units;
        for (const UnitInfo& info : balance.UnitInfos) units.insert(info.UnitType);
        context.KnownUnits = units;
    }

    TreasuresConfig treasures;
    if (readConfig("TreasuresConfig", treasures)) {
        // The treasure texts report what is wrong with them through the log; those reports are
        // problems of the content here.
        std::vector<std::string> errors;
        // The listener writes into the local `errors`, so it has to be removed before that vector
        // goes out of scope; it is registered just around Init() to catch nothing else.
        const int listener =
            Platform::Log::AddListener([&](const std::string& message, const std::string&, Platform::LogType type) {
                if (type == Platform::LogType::Error) errors.push_back(message);
            });
        treasures.Init();
        Platform::Log::RemoveListener(listener);
        for (const std::string& message : errors)
            problems.push_back({"assets/Config/TreasuresConfig.json", "configuration", message});
        std::set<int> ids;
        // Collected after Init(), and also when Init() logged errors, so the treasures that are in
        // the list still count as known.
        for (const TreasureConfig& treasure : treasures.Treasures) ids.insert(treasure.TreasureID);
        context.TreasureIds = ids;
    }
    return context;
}

// Goes over config.Levels only; the tutorial level's counts are not changed here.
bool LevelCheck::CollectMetaInfo(LevelsConfig& config, std::string& error) {
    for (LevelInfo& level : config.Levels) {
        const std::string path = "Levels/" + level.MapName;
        const std::shared_ptr<Platform::Prefab> prefab = Platform::Resources::Load<Platform::Prefab>(path);
        // A prefab that does not load and one that yields no object end in the same error.
        Platform::GameObject* map = prefab != nullptr ? prefab->Instantiate() : nullptr;
        if (map == nullptr) {
            error = "LevelsConfig: no map could be built from \"" + path + "\"";
            return false;
        }
        LevelMetaInfo meta;
        meta.Barracks = static_cast<int>(map->GetComponentsInChildren<EnemyBarracksView>(true).size());
        for (const FieldHex* hex : map->GetComponentsInChildren<FieldHex>(true)) {
            ++meta.Hexes;
            switch (hex->SpawnHexType()) {
                case HexType::GoldMine: ++meta.GoldMines; break;
                case HexType::Challenge: ++meta.Challenges; break;
                case HexType::Treasure: ++meta.Treasures; break;
                default: break;
            }
        }
        // The map is removed at once, after the last use of its components, so that maps do not
        // pile up in the world from level to level. `hex` pointers from the loop must not be kept
        // beyond this.
        Platform::World::Current().DestroyImmediate(map);
        // Stored only when the count is complete, so a level holds either its old counts or a full
        // set of new ones.
        level.LevelMetaInfo = meta;
    }
    return true;
}

}  // namespace Hexhold
