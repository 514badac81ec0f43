// The balance table: plays every shipped level with the autoplay player over a number of seeds,
// at the tower and base levels a player has by then, and writes a Markdown table of how the
// levels go (docs/balance.md). Beside the plain player it runs the careless one (the same towers
// placed badly) and the rush (which only buys towards the barracks and shoots them) over the same
// seeds, the do-nothing player once per level, and the plain player with one kind of tower alone.
//
//   balance [--hexhold FILE] [--seeds N] [--jobs N] [--levels FIRST-LAST,N,...] [--players LIST]
//           [--assets DIR] [--out FILE] [--work DIR] [--check]
//
// Every game runs as its own headless process (`hexhold --headless --script …`) from a prepared
// save, several at once. With --check the tool fails when some level is won by doing nothing or
// by the rush (the tutorial, whose only moves are its hints, has no rush). The short form CI runs
// is `--players rush,idle --levels 0-20 --seeds 1 --check` (the designed levels).
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "ScriptableObjects/RewardConfig.h"
#include "Types/ItemType.h"
#include "Types/TowerType.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Hexhold::TowerType;

// What a player has when starting a level who has won the tutorial and each level before it once:
// the kinds those wins open, and after each win the upgrades the lobby's autoplay shopper buys (the
// opened kind with the lowest level whose next level it can pay for, in the build panel's order, then
// the base) with everything the win brought in: the level's rewards, the mean contents of the chests
// they hold (opened with the kinds the player has by then), and the mean contents of every treasure on
// the level's map, with the chests those give.
struct Profile {
    int level = 0;                         // 0: the tutorial, on a fresh save
    std::vector<TowerType> opened;         // the kinds unlocked by the levels won before
    std::map<TowerType, int> towerLevels;  // 0-based upgrade levels
    int baseLevel = 0;
};

// The assets the games play and the starting saves are read from (--assets; the built-in folder unless told).
fs::path& AssetsDir() {
    static fs::path dir = HEXHOLD_ASSETS_DIR;
    return dir;
}

nlohmann::json ReadAsset(const std::string& path) {
    std::ifstream in(AssetsDir() / path);
    nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    return j.is_discarded() ? nlohmann::json::object() : j;
}

// Meta, base parts and tower parts in hand; means, so fractions.
struct Wallet {
    double meta = 0, baseParts = 0;
    std::map<TowerType, double> parts;
};

// The chance that each entry of a weighted table is among `count` distinct picks, drawn as a chest
// or a treasure draws them (each pick by weight from the entries not yet picked).
std::vector<double> PickChances(const std::vector<double>& weights, int count) {
    std::vector<double> chances(weights.size(), 0.0);
    std::vector<bool> taken(weights.size(), false);
    auto pick = [&](auto& self, int left, double chance) -> void {
        if (left == 0 || chance <= 0) return;
        double total = 0;
        size_t first = weights.size();
        for (size_t i = 0; i < weights.size(); ++i)
            if (!taken[i]) {
                total += weights[i];
                first = std::min(first, i);
            }
        if (first == weights.size()) return;
        for (size_t i = 0; i < weights.size(); ++i) {
            if (taken[i]) continue;
            // An all-zero pool gives its first entry.
            const double p = total > 0 ? weights[i] / total : (i == first ? 1.0 : 0.0);
            if (p <= 0) continue;
            chances[i] += chance * p;
            taken[i] = true;
            self(self, left - 1, chance * p);
            taken[i] = false;
        }
    };
    pick(pick, count, 1.0);
    return chances;
}

// Adds the mean contents of a chest or treasure definition to `wallet`. `allowed` says which kinds'
// parts may drop; `chest` is called with the id of each chest it gives and the chance it does.
template <class Chest>
void TakeMeans(const nlohmann::json& definition, const std::vector<TowerType>& allowed, Wallet& wallet,
               const Chest& chest) {
    std::vector<nlohmann::json> pool;
    std::vector<double> weights;
    for (const auto& entry : definition.value("rewards", nlohmann::json::array())) {
        Hexhold::RewardConfig reward;
        reward.Type = entry.value("type", "");
        TowerType kind{};
        if (reward.GetItemType() == Hexhold::ItemType::TowerParts &&
            (!reward.TryGetTowerType(kind) || std::find(allowed.begin(), allowed.end(), kind) == allowed.end()))
            continue;
        pool.push_back(entry);
        weights.push_back(entry.value("weight", 0));
    }
    const std::vector<double> chances = PickChances(weights, definition.value("drop_count", 0));
    for (size_t i = 0; i < pool.size(); ++i) {
        Hexhold::RewardConfig reward;
        reward.Type = pool[i].value("type", "");
        const int min = pool[i].value("min", 0), max = pool[i].value("max", 0);
        const double amount = chances[i] * (max > min ? (min + max - 1) / 2.0 : min);
        TowerType kind{};
        switch (reward.GetItemType()) {
            case Hexhold::ItemType::Meta: wallet.meta += amount; break;
            case Hexhold::ItemType::BaseParts: wallet.baseParts += amount; break;
            case Hexhold::ItemType::TowerParts:
                if (reward.TryGetTowerType(kind)) wallet.parts[kind] += amount;
                break;
            case Hexhold::ItemType::Chest: chest(pool[i].value("chest_id", 0), chances[i]); break;
            default: break;  // coins are spent on the level itself
        }
    }
}

// Definitions by id, from the list of files a configuration names under `listKey`.
std::map<int, nlohmann::json> Definitions(const char* config, const char* listKey, const char* idKey) {
    std::map<int, nlohmann::json> byId;
    for (const auto& path : ReadAsset(config).value(listKey, nlohmann::json::array())) {
        const nlohmann::json definition = ReadAsset(path.get<std::string>());
        byId[definition.value(idKey, 0)] = definition;
    }
    return byId;
}

// The treasure ids on a level's map.
std::vector<int> TreasuresOn(const std::string& mapName) {
    std::vector<int> ids;
    for (const auto& cell : ReadAsset("Levels/" + mapName + ".json").value("cells", nlohmann::json::array()))
        if (cell.value("kind", "") == "Treasure") ids.push_back(cell.value("treasure_id", 0));
    return ids;
}

Profile ProfileFor(int level) {
    static const nlohmann::json levels = ReadAsset("Config/LevelsConfig.json");
    static const nlohmann::json balance = ReadAsset("Config/BalanceConfig.json");
    static const nlohmann::json base = ReadAsset("Config/BaseUpgradeConfig.json");
    static const std::map<int, nlohmann::json> chests =
        Definitions("Config/ChestsConfig.json", "chests_jsons", "chest_id");
    static const std::map<int, nlohmann::json> treasures =
        Definitions("Config/TreasuresConfig.json", "treasures_jsons", "treasure_id");
    Profile p;
    p.level = level;
    Wallet wallet;
    auto openChest = [&](int id, double chance) {
        const auto found = chests.find(id);
        if (found == chests.end()) return;
        Wallet one;
        TakeMeans(found->second, p.opened, one, [](int, double) {});
        wallet.meta += chance * one.meta;
        wallet.baseParts += chance * one.baseParts;
        for (const auto& [kind, amount] : one.parts) wallet.parts[kind] += chance * amount;
    };
    // A level's rewards, with the chests among them opened.
    auto take = [&](const nlohmann::json& rewards) {
        for (const auto& item : rewards) {
            const std::string type = item.value("item_type", "");
            const int amount = item.value("amount", 0);
            TowerType kind{};
            if (type == "Meta")
                wallet.meta += amount;
            else if (type == "BaseParts")
                wallet.baseParts += amount;
            else if (type == "TowerParts" && Hexhold::TryParse(item.value("info", ""), kind))
                wallet.parts[kind] += amount;
            else if (type == "Chest")
                for (int i = 0; i < amount; ++i) openChest(item.value("chest_id", 0), 1.0);
        }
    };
    auto takeTreasures = [&](const std::string& mapName) {
        for (int id : TreasuresOn(mapName)) {
            const auto found = treasures.find(id);
            if (found != treasures.end()) TakeMeans(found->second, p.opened, wallet, openChest);
        }
    };
    auto towerTable = [&](TowerType kind) -> const nlohmann::json* {
        if (!balance.contains("tower_levels")) return nullptr;
        for (const auto& t : balance["tower_levels"])
            if (t.value("item_type", "") == Hexhold::ToString(kind)) return &t;
        return nullptr;
    };
    std::vector<TowerType> inUse;
    for (const auto& name :
         balance.contains("towers_in_using") ? balance["towers_in_using"] : nlohmann::json::array()) {
        TowerType kind{};
        if (Hexhold::TryParse(name.get<std::string>(), kind)) inUse.push_back(kind);
    }
    auto open = [&](int wins) {
        p.opened.clear();
        for (TowerType kind : inUse) {
            const nlohmann::json* t = towerTable(kind);
            const int unlock = t ? t->value("win_level_to_unlock", 0) : 0;
            if (unlock <= 0 ? kind == TowerType::MachineGun : unlock <= wins) p.opened.push_back(kind);
        }
    };
    open(0);
    if (level == 0) return p;
    const nlohmann::json list = levels.value("levels", nlohmann::json::array());
    for (int won = 0; won < level; ++won) {
        // Won `won` levels after the tutorial: its kinds are open (a treasure on the level may give
        // parts of the kind its win opens, and its chests are opened after the win).
        open(won);
        if (won == 0)
            take(levels["tutor_level"].value("reward_items", nlohmann::json::array()));
        else if (!list.empty()) {
            // Past the last level the loop plays the levels again; their treasures were taken on the
            // first pass.
            const nlohmann::json& info = list[static_cast<size_t>(won - 1) % list.size()];
            take(info.value("reward_items", nlohmann::json::array()));
            if (won <= static_cast<int>(list.size())) takeTreasures(info.value("map_name", ""));
        }
        for (bool bought = true; bought;) {
            bought = false;
            bool found = false;
            TowerType best{};
            int bestLevel = 0;
            for (TowerType kind : p.opened) {
                const nlohmann::json* t = towerTable(kind);
                const int at = p.towerLevels[kind];
                if (t == nullptr || at + 1 >= static_cast<int>((*t)["levels_info"].size()) ||
                    (found && at >= bestLevel))
                    continue;
                const nlohmann::json& next = (*t)["levels_info"][static_cast<size_t>(at) + 1];
                if (wallet.parts[kind] < next.value("upgrade_tower_parts_price", 0) ||
                    wallet.meta < next.value("upgrade_meta_price", 0))
                    continue;
                best = kind;
                bestLevel = at;
                found = true;
            }
            if (found) {
                bought = true;
                const nlohmann::json& next = (*towerTable(best))["levels_info"][static_cast<size_t>(bestLevel) + 1];
                wallet.parts[best] -= next.value("upgrade_tower_parts_price", 0);
                wallet.meta -= next.value("upgrade_meta_price", 0);
                ++p.towerLevels[best];
                continue;
            }
            const nlohmann::json baseLevels = base.value("levels", nlohmann::json::array());
            if (p.baseLevel + 1 < static_cast<int>(baseLevels.size())) {
                const nlohmann::json& next = baseLevels[static_cast<size_t>(p.baseLevel) + 1];
                if (wallet.baseParts >= next.value("price_parts", 0) && wallet.meta >= next.value("price_meta", 0)) {
                    wallet.baseParts -= next.value("price_parts", 0);
                    wallet.meta -= next.value("price_meta", 0);
                    ++p.baseLevel;
                    bought = true;
                }
            }
        }
    }
    for (auto it = p.towerLevels.begin(); it != p.towerLevels.end();)
        it = it->second == 0 ? p.towerLevels.erase(it) : std::next(it);
    return p;
}

int LevelCount() {
    return static_cast<int>(ReadAsset("Config/LevelsConfig.json").value("levels", nlohmann::json::array()).size());
}

nlohmann::json StoreFor(const Profile& p) {
    nlohmann::json store = nlohmann::json::object();
    if (p.level == 0) return store;  // a fresh install plays the tutorial
    store["LEVELS_INFO"] = nlohmann::json{{"level", p.level}, {"levels_before_debug", -1}}.dump();
    store["DONT_SHOW_LOBBY_ON_RESTART_INFO"] = nlohmann::json{{"dontShowLobby", true}}.dump();
    nlohmann::json levels = nlohmann::json::object();
    for (const auto& [kind, level] : p.towerLevels) levels[Hexhold::ToString(kind)] = level;
    nlohmann::json opened = nlohmann::json::array();
    for (TowerType kind : p.opened) opened.push_back(static_cast<int>(kind));
    store["TOWERS_INFO"] = nlohmann::json{
        {"towerLevels", levels},
        {"towerParts", nlohmann::json::object()},
        {"towersShownToken", opened},
        {"towersOpenedToken",
         opened}}.dump();
    store["BASE_UPGRADE_LEVEL_INFO"] = nlohmann::json{{"baseUpgradeLevel", p.baseLevel}}.dump();
    // The treasures of every level won were taken then (the profile counts their contents), so a
    // level the loop brings back has none left to sell.
    nlohmann::json treasures = nlohmann::json::array();
    int number = 0;
    for (const auto& info : ReadAsset("Config/LevelsConfig.json").value("levels", nlohmann::json::array())) {
        ++number;
        nlohmann::json ids = nlohmann::json::object();
        const int count = info.value("level_meta_info", nlohmann::json::object()).value("treasures", 0);
        for (int id = 0; id < count; ++id) ids[std::to_string(id)] = number >= p.level;
        treasures.push_back(ids);
    }
    store["TREASURES_INFO"] = nlohmann::json{{"treasures", treasures}}.dump();
    return store;
}

struct Run {
    int level = 0;
    std::string player;  // plain, rush, idle, careless
    // The plain player with only this kind opened (the other kinds locked), when set.
    std::optional<TowerType> onlyKind;
    unsigned seed = 1;
    fs::path dir;
    pid_t pid = -1;
    // Read from the log.
    bool finished = false;
    bool won = false;
    double seconds = 0;
    int baseHp = 0, baseMaxHp = 0, towers = 0, coins = 0, waves = 0, kills = 0, leaks = 0;
    std::map<std::string, int> built;  // towers the player built, by kind
};

bool Start(Run& run, const std::string& hexhold) {
    std::error_code ec;
    fs::remove_all(run.dir, ec);
    fs::create_directories(run.dir, ec);
    if (ec) {
        std::fprintf(stderr, "balance: cannot make the folder %s: %s\n", run.dir.c_str(), ec.message().c_str());
        return false;
    }
    Profile profile = ProfileFor(run.level);
    if (run.onlyKind) profile.opened = {*run.onlyKind};
    std::ofstream(run.dir / "store.json") << StoreFor(profile).dump(2) << "\n";
    std::ofstream(run.dir / "play.script") << "autoplay " << run.player << " 1\n";
    const std::string script = (run.dir / "play.script").string(), save = run.dir.string(),
                      log = (run.dir / "game.log").string(), seed = std::to_string(run.seed);
    const std::string assets = AssetsDir().string();
    std::vector<std::string> args{hexhold, "--headless", "--no-ads", "--script", script,     "--save-dir", save,
                                  "--log", log,          "--seed",   seed,       "--assets", assets};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", 0x1 /* O_WRONLY */, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", 0x1, 0);
    const int failed = posix_spawn(&run.pid, hexhold.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0) {
        std::fprintf(stderr, "balance: cannot start %s\n", hexhold.c_str());
        return false;
    }
    return true;
}

void Read(Run& run) {
    std::ifstream in(run.dir / "game.log");
    const std::regex outcome(
        R"(Autoplay: level \d+ (won|lost|unfinished) in ([0-9.]+) s, base (\d+)/(\d+) hit points, (\d+) towers, (-?\d+) coins left)");
    const std::regex waves(R"(Autoplay: level \d+ saw (\d+) waves, (\d+) kills, (\d+) leaks)");
    const std::regex built(R"(Tower slot \d+ built (\w+) on)");
    std::string line;
    std::smatch m;
    while (std::getline(in, line)) {
        if (std::regex_search(line, m, outcome)) {
            run.finished = m[1] != "unfinished";
            run.won = m[1] == "won";
            run.seconds = std::stod(m[2]);
            run.baseHp = std::stoi(m[3]);
            run.baseMaxHp = std::stoi(m[4]);
            run.towers = std::stoi(m[5]);
            run.coins = std::stoi(m[6]);
        } else if (std::regex_search(line, m, built)) {
            ++run.built[m[1]];
        } else if (std::regex_search(line, m, waves)) {
            run.waves = std::stoi(m[1]);
            run.kills = std::stoi(m[2]);
            run.leaks = std::stoi(m[3]);
        }
    }
}

// Runs every game, at most `jobs` at a time.
bool RunAll(std::vector<Run>& runs, const std::string& hexhold, int jobs) {
    size_t next = 0, running = 0;
    std::map<pid_t, Run*> byPid;
    bool ok = true;
    while (next < runs.size() || running > 0) {
        while (next < runs.size() && running < static_cast<size_t>(jobs)) {
            if (!Start(runs[next], hexhold)) return false;
            byPid[runs[next].pid] = &runs[next];
            ++next;
            ++running;
        }
        int status = 0;
        const pid_t pid = wait(&status);
        if (pid < 0) break;
        auto it = byPid.find(pid);
        if (it == byPid.end()) continue;
        --running;
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            std::fprintf(stderr, "balance: level %d, %s, seed %u: the game failed (see %s)\n", it->second->level,
                         it->second->player.c_str(), it->second->seed, (it->second->dir / "game.log").c_str());
            ok = false;
        }
        Read(*it->second);
    }
    return ok;
}

// The number of waves the level's scripts hold: the last one a barrack plays before it repeats.
int ScriptedWaves(const fs::path& assets, int level) {
    const int count = std::max(1, LevelCount());
    const std::string map = level == 0 ? "Tutorial" : "Level" + std::to_string((level - 1) % count + 1);
    std::ifstream in(assets / "Levels" / (map + ".json"));
    if (!in) return 0;
    const nlohmann::json layout = nlohmann::json::parse(in, nullptr, false);
    int waves = 0;
    if (!layout.is_object() || !layout.contains("barracks")) return 0;
    for (const auto& barrack : layout["barracks"]) {
        if (barrack.value("barrack_type", "") != "EnemyBarack") continue;
        std::ifstream script(assets / (barrack.value("wave_script", "") + ".json"));
        const nlohmann::json config = nlohmann::json::parse(script, nullptr, false);
        if (!config.is_object()) continue;
        const int count = config.contains("spawnWaves") ? static_cast<int>(config["spawnWaves"].size()) : 0;
        waves = std::max(waves, config.value("waveNumberToStart", 0) + count);
    }
    return waves;
}

std::string Fixed(double v, int digits = 1) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.*f", digits, v);
    return buffer;
}

// Longest a level may take to win at normal speed, in game seconds.
constexpr double LongestWin = 480;
// Seeds the one-kind player plays each kind on: with two, the best kind of a level was often a coin toss.
constexpr int KindAloneSeeds = 5;

double WinRate(const std::vector<const Run*>& these) {
    if (these.empty()) return 0;
    double won = 0;
    for (const Run* r : these) won += r->won ? 1 : 0;
    return 100.0 * won / static_cast<double>(these.size());
}

// The cells of a table row from "Runs" to "Leaks": the count, the wins, the times of the wins and
// the means over every run.
std::string Means(const std::vector<const Run*>& these) {
    const double n = static_cast<double>(these.size());
    double won = 0, winTime = 0, longest = 0, hp = 0, maxHp = 0, waves = 0, kills = 0, leaks = 0;
    for (const Run* r : these) {
        if (r->won) {
            won += 1;
            winTime += r->seconds;
            longest = std::max(longest, r->seconds);
        }
        hp += r->baseHp;
        maxHp = std::max(maxHp, static_cast<double>(r->baseMaxHp));
        waves += r->waves;
        kills += r->kills;
        leaks += r->leaks;
    }
    const std::string times = won > 0 ? Fixed(winTime / won) + " | " + Fixed(longest) : "– | –";
    return std::to_string(these.size()) + " | " + std::to_string(static_cast<int>(won)) + " (" +
           Fixed(100.0 * won / n, 0) + " %) | " + times + " | " + Fixed(hp / n) + " / " + Fixed(maxHp, 0) + " | " +
           Fixed(waves / n) + " | " + Fixed(kills / n) + " | " + Fixed(leaks / n);
}

std::string ProfileText(const Profile& p) {
    std::string text;
    for (TowerType kind : p.opened) {
        if (!text.empty()) text += ", ";
        const auto level = p.towerLevels.find(kind);
        text += std::string(Hexhold::ToString(kind)) + " " +
                std::to_string((level != p.towerLevels.end() ? level->second : 0) + 1);
    }
    return text + "; base " + std::to_string(p.baseLevel + 1);
}

// "21 (1 looped)" for a level the loop brings back.
std::string LevelLabel(int level) {
    const int count = LevelCount();
    if (level == 0) return "Tutorial";
    if (count > 0 && level > count)
        return std::to_string(level) + " (" + std::to_string((level - 1) % count + 1) + " looped)";
    return std::to_string(level);
}

std::string Table(const std::vector<Run>& runs, const std::vector<int>& levels, int seeds, const fs::path& assets) {
    std::ostringstream md;
    md << "# Balance table\n\n"
       << "Generated by `tools/balance` (`build/release/balance --out docs/balance.md`): every shipped level played\n"
       << "headless over seeds 1 to " << seeds << " by the autoplay player (`plain`), by the same player placing\n"
       << "its towers on the owned cells with the least road in reach and never going for a barrack (`careless`),\n"
       << "and by the rush (`rush`: it only buys towards the nearest barrack and builds where a tower reaches it),\n"
       << "and once by the do-nothing player (`idle`).\n\n"
       << "Each level starts from the save of a player who has won the tutorial and every level before it once:\n"
       << "the kinds those wins open, and after each win the upgrades the lobby's shopper (`AutoplayShopper`) buys\n"
       << "with all that came in by then: the level rewards, the chests among them opened (with the mean of their\n"
       << "contents, parts only of the kinds opened), and every treasure on the won level's map taken (the mean of\n"
       << "its contents, and the chests it gives opened; a level the loop brings back has none left). Levels are\n"
       << "written as the slot's \"lvl\".\n\n"
       << "Times are game seconds (normal speed) of the won runs, their mean and the longest; base, waves, kills\n"
       << "and leaks are means over all the runs (a lost level leaves the base at 0).\n"
       << "A level is won when every barrack has fallen; its scripts hold the waves in the last column, after\n"
       << "which the last wave repeats, stronger each time.\n\n";
    md << "| Level | Player | Runs | Won | Time to win (s) | Longest win (s) | Base hit points left | Waves seen | "
          "Kills | "
          "Leaks | Scripted waves |\n"
       << "|---|---|---|---|---|---|---|---|---|---|---|\n";
    for (int level : levels)
        for (const char* player : {"plain", "careless", "rush", "idle"}) {
            std::vector<const Run*> these;
            for (const Run& r : runs)
                if (r.level == level && r.player == player && !r.onlyKind) these.push_back(&r);
            if (these.empty()) continue;
            md << "| " << LevelLabel(level) << " | " << player << " | " << Means(these) << " | "
               << ScriptedWaves(assets, level) << " |\n";
        }
    md << "\nThe plain player's choice: the kind it builds most on each level, over all its runs (with the share\n"
       << "of its towers).\n\n| Level | Most built | Share | Next |\n|---|---|---|---|\n";
    for (int level : levels) {
        if (level == 0) continue;
        std::map<std::string, int> built;
        int total = 0;
        for (const Run& r : runs)
            if (r.level == level && r.player == "plain" && !r.onlyKind)
                for (const auto& [kind, count] : r.built) {
                    built[kind] += count;
                    total += count;
                }
        if (total == 0) continue;
        std::vector<std::pair<int, std::string>> order;
        for (const auto& [kind, count] : built) order.emplace_back(-count, kind);
        std::sort(order.begin(), order.end());
        md << "| " << LevelLabel(level) << " | " << order[0].second << " | "
           << Fixed(-100.0 * order[0].first / total, 0) << " % | "
           << (order.size() > 1 ? order[1].second + " (" + Fixed(-100.0 * order[1].first / total, 0) + " %)" : "–")
           << " |\n";
    }
    // The goals the plain player's column and the other players are held to.
    std::vector<std::string> misses;
    bool anyOnly = false;
    for (const Run& r : runs) anyOnly = anyOnly || r.onlyKind.has_value();
    if (anyOnly) {
        md << "\nOne kind only: the plain player with a single kind of tower opened, the others locked (at the\n"
           << "level the player has it). The best kind of each level is the one with the most wins, then the\n"
           << "fewest leaks.\n\n"
           << "| Level | Kind | Runs | Won | Time to win (s) | Longest win (s) | Base hit points left | Waves seen | "
              "Kills | "
              "Leaks |\n"
           << "|---|---|---|---|---|---|---|---|---|---|\n";
        for (int level : levels)
            for (TowerType kind : ProfileFor(level).opened) {
                std::vector<const Run*> these;
                for (const Run& r : runs)
                    if (r.level == level && r.onlyKind == kind) these.push_back(&r);
                if (these.empty()) continue;
                md << "| " << level << " | " << Hexhold::ToString(kind) << " | " << Means(these) << " |\n";
            }
        md << "\nThe best kind of each level:";
        std::map<TowerType, std::vector<int>> bestOn;
        for (int level : levels) {
            std::optional<TowerType> best;
            double bestWins = -1, bestLeaks = 0;
            for (TowerType kind : ProfileFor(level).opened) {
                double wins = 0, leaks = 0, n = 0;
                for (const Run& r : runs)
                    if (r.level == level && r.onlyKind == kind) {
                        wins += r.won ? 1 : 0;
                        leaks += r.leaks;
                        n += 1;
                    }
                if (n == 0) continue;
                if (wins > bestWins || (wins == bestWins && leaks / n < bestLeaks)) {
                    best = kind;
                    bestWins = wins;
                    bestLeaks = leaks / n;
                }
            }
            if (best) {
                md << (bestOn.empty() ? " " : ", ") << level << " " << Hexhold::ToString(*best);
                bestOn[*best].push_back(level);
            }
        }
        md << ".\n";
        std::set<TowerType> inUse;
        for (int level : levels)
            if (level <= LevelCount())
                for (TowerType kind : ProfileFor(level).opened) inUse.insert(kind);
        for (TowerType kind : inUse)
            if (bestOn.find(kind) == bestOn.end())
                misses.push_back(std::string(Hexhold::ToString(kind)) + " is the best kind on no level");
    }
    double previous = -1;
    for (int level : levels) {
        if (level == 0) continue;
        std::vector<const Run*> plain, idle, rush;
        for (const Run& r : runs) {
            if (r.level != level || r.onlyKind) continue;
            if (r.player == "plain") plain.push_back(&r);
            if (r.player == "idle") idle.push_back(&r);
            if (r.player == "rush") rush.push_back(&r);
            if (r.player == "plain" && r.won && r.seconds > LongestWin)
                misses.push_back("level " + LevelLabel(level) + " took " + Fixed(r.seconds, 0) + " s to win (seed " +
                                 std::to_string(r.seed) + ")");
        }
        if (WinRate(idle) > 0) misses.push_back("level " + LevelLabel(level) + " is won by doing nothing");
        if (WinRate(rush) > 0)
            misses.push_back("level " + LevelLabel(level) + " is won by the rush (" + Fixed(WinRate(rush), 0) + " %)");
        if (plain.empty()) continue;
        const double rate = WinRate(plain);
        if (level > LevelCount()) continue;  // the loop's levels are reported, not held to the slope
        if (previous >= 0 && std::abs(rate - previous) > 20)
            misses.push_back("the plain win rate steps from " + Fixed(previous, 0) + " % to " + Fixed(rate, 0) +
                             " % at level " + std::to_string(level));
        previous = rate;
    }
    md << "\nGoals: no level won by doing nothing or by the rush; the plain player's win rate falling gently from\n"
       << "about 100 % on level 1 to 50-80 % on the last designed level, no step between neighbours above 20 points\n"
       << "(the looped levels are shown, not held to the slope); no win longer than " << Fixed(LongestWin / 60, 0)
       << " minutes; every kind in use the best kind\nof some level. ";
    if (misses.empty())
        md << "All met.\n";
    else {
        md << "Missed:\n\n";
        for (const std::string& miss : misses) md << "- " << miss << "\n";
    }
    md << "\nWhat each level starts with:\n\n";
    for (int level : levels)
        md << "- " << (level == 0 ? std::string("Tutorial") : "Level " + LevelLabel(level)) << ": "
           << ProfileText(ProfileFor(level)) << "\n";
    return md.str();
}

}  // namespace

int main(int argc, char** argv) {
    std::string hexhold = (fs::path(argv[0]).parent_path() / "hexhold").string();
    std::string out, work = (fs::temp_directory_path() / "hexhold-balance").string();
    int seeds = 20;
    int jobs = std::max(1u, std::thread::hardware_concurrency() / 2);
    // Every designed level, then two the loop brings back: the first and the last, one pass on.
    const int count = LevelCount();
    std::vector<int> levels;
    for (int level = 0; level <= count; ++level) levels.push_back(level);
    if (count > 0) levels.insert(levels.end(), {count + 1, 2 * count});
    bool check = false;
    std::string players = "plain,careless,rush,idle,only";
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= argc) return std::nullopt;
            return std::string(argv[++i]);
        };
        std::optional<std::string> v;
        try {
            if (arg == "--hexhold" && (v = value()))
                hexhold = *v;
            else if (arg == "--seeds" && (v = value()))
                seeds = std::stoi(*v);
            else if (arg == "--jobs" && (v = value()))
                jobs = std::stoi(*v);
            else if (arg == "--out" && (v = value()))
                out = *v;
            else if (arg == "--assets" && (v = value()))
                AssetsDir() = *v;
            else if (arg == "--work" && (v = value()))
                work = *v;
            else if (arg == "--players" && (v = value()))
                players = *v;
            else if (arg == "--levels" && (v = value())) {
                levels.clear();
                std::istringstream list(*v);
                for (std::string item; std::getline(list, item, ',');) {
                    const size_t dash = item.find('-');
                    const int first = std::stoi(item.substr(0, dash));
                    const int last = dash == std::string::npos ? first : std::stoi(item.substr(dash + 1));
                    if (first < 0 || last < first) throw std::invalid_argument(item);
                    for (int level = first; level <= last; ++level) levels.push_back(level);
                }
            } else if (arg == "--check")
                check = true;
            else {
                std::fprintf(
                    stderr,
                    "usage: balance [--hexhold FILE] [--seeds N] [--jobs N] [--levels FIRST-LAST,N,...] "
                    "[--players plain,careless,rush,idle,only] [--assets DIR] [--out FILE] [--work DIR] [--check]\n");
                return 2;
            }
        } catch (const std::exception&) {
            std::fprintf(stderr, "balance: bad value for %s\n", arg.c_str());
            return 2;
        }
    }
    if (seeds < 1 || jobs < 1 || levels.empty()) {
        std::fprintf(stderr, "balance: seeds and jobs must be 1 or more, levels a list such as 0-6,21\n");
        return 2;
    }

    std::vector<Run> runs;
    players = "," + players + ",";
    auto add = [&](int level, const char* player, unsigned seed) {
        if (players.find(std::string(",") + player + ",") == std::string::npos) return;
        Run r;
        r.level = level;
        r.player = player;
        r.seed = seed;
        r.dir = fs::path(work) / ("level" + std::to_string(level) + "-" + player + "-" + std::to_string(seed));
        runs.push_back(r);
    };
    for (int level : levels) {
        for (unsigned seed = 1; seed <= static_cast<unsigned>(seeds); ++seed) {
            add(level, "plain", seed);
            if (level > 0) add(level, "careless", seed);
            if (level > 0) add(level, "rush", seed);
        }
        add(level, "idle", 1);
        // A kind alone, on the designed levels that open more than one, over the first seeds.
        if (players.find(",only,") != std::string::npos && level <= count && ProfileFor(level).opened.size() > 1)
            for (TowerType kind : ProfileFor(level).opened)
                for (unsigned seed = 1; seed <= static_cast<unsigned>(std::min(seeds, KindAloneSeeds)); ++seed) {
                    Run r;
                    r.level = level;
                    r.player = "plain";
                    r.onlyKind = kind;
                    r.seed = seed;
                    r.dir = fs::path(work) / ("level" + std::to_string(level) + "-only" + Hexhold::ToString(kind) +
                                              "-" + std::to_string(seed));
                    runs.push_back(r);
                }
    }
    bool ok = RunAll(runs, hexhold, jobs);

    const std::string table = Table(runs, levels, seeds, AssetsDir());
    if (!out.empty()) {
        std::ofstream file(out);
        file << table;
        if (!file) {
            std::fprintf(stderr, "balance: cannot write %s\n", out.c_str());
            return 1;
        }
    } else {
        std::fputs(table.c_str(), stdout);
    }
    if (check)
        for (const Run& r : runs)
            if (r.won && r.player != "plain") {
                std::fprintf(stderr, "balance: level %d is won by the %s player (seed %u)\n", r.level, r.player.c_str(),
                             r.seed);
                ok = false;
            }
    return ok ? 0 : 1;
}
