#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "LevelCheck.h"
#include "Managers/HexManager.h"
#include "Platform/Resources.h"
#include "ScriptableObjects/BalanceConfig.h"
#include "ScriptableObjects/EnemyBarrackConfig.h"
#include "ScriptableObjects/LevelsConfig.h"
#include "Utils/JsonReader.h"
#include "Views/HexMapView.h"

using namespace Hexhold;

namespace {

const char* TableFile = "assets/Config/LevelsConfig.json";

struct ShippedLevel {
    LevelInfo Info;
    LevelMapData Map;
};

// The tutorial level first, then the levels in playing order, with their maps.
std::vector<ShippedLevel> LoadLevels() {
    std::string text;
    EXPECT_TRUE(Platform::Resources::ReadText("Config/LevelsConfig.json", text));
    JsonReader reader(TableFile);
    nlohmann::json root;
    LevelsConfig config;
    EXPECT_TRUE(reader.Parse(text, root) && config.Read(reader, root)) << reader.Error();
    std::vector<ShippedLevel> levels;
    std::vector<LevelInfo> infos{config.TutorLevel};
    infos.insert(infos.end(), config.Levels.begin(), config.Levels.end());
    for (const LevelInfo& info : infos) {
        ShippedLevel level{info, {}};
        std::string mapText, error;
        EXPECT_TRUE(Platform::Resources::ReadText("Levels/" + info.MapName + ".json", mapText)) << info.MapName;
        EXPECT_TRUE(LevelMapData::FromText(info.MapName, mapText, level.Map, error)) << error;
        levels.push_back(std::move(level));
    }
    return levels;
}

BalanceConfig LoadBalance() {
    std::string text;
    EXPECT_TRUE(Platform::Resources::ReadText("Config/BalanceConfig.json", text));
    JsonReader reader("assets/Config/BalanceConfig.json");
    nlohmann::json root;
    BalanceConfig balance;
    EXPECT_TRUE(reader.Parse(text, root) && balance.Read(reader, root)) << reader.Error();
    return balance;
}

EnemyBarrackConfig LoadScript(const std::string& path) {
    std::string text, error;
    EXPECT_TRUE(Platform::Resources::ReadText(path + ".json", text)) << path;
    EnemyBarrackConfig config;
    EXPECT_TRUE(EnemyBarrackConfig::FromText(path, text, config, error)) << error;
    return config;
}

// Neighbour steps from `from` to every cell, over all cells whatever their kind (a tower's reach
// and the map's rings are counted this way).
std::map<std::pair<int, int>, int> StepsFrom(const LevelMapData& map, int col, int row) {
    std::set<std::pair<int, int>> cells;
    for (const auto& cell : map.Cells) cells.insert({cell.Col, cell.Row});
    std::map<std::pair<int, int>, int> steps{{{col, row}, 0}};
    std::deque<std::pair<int, int>> queue{{col, row}};
    while (!queue.empty()) {
        const auto current = queue.front();
        queue.pop_front();
        const auto& directions =
            HexMapView::IsOddColumn(current.first) ? HexManager::directionsOdd : HexManager::directionsEven;
        for (const auto& d : directions) {
            const std::pair<int, int> next{current.first + d.x, current.second + d.y};
            if (!cells.count(next) || steps.count(next)) continue;
            steps[next] = steps[current] + 1;
            queue.push_back(next);
        }
    }
    return steps;
}

}  // namespace

TEST(ShippedLevels, PassTheLevelCheck) {
    std::vector<LevelProblem> problems;
    const LevelCheck::Context context = LevelCheck::AssetsContext(problems);
    for (const LevelProblem& problem : problems) ADD_FAILURE() << problem.ToString();
    std::string text;
    ASSERT_TRUE(Platform::Resources::ReadText("Config/LevelsConfig.json", text));

    const LevelCheck::Report report = LevelCheck::CheckLevels(TableFile, text, context);
    for (const LevelProblem& problem : report.AllProblems()) ADD_FAILURE() << problem.ToString();
    EXPECT_TRUE(report.Ok());
    ASSERT_EQ(report.Levels.size(), 21u);  // the tutorial and the campaign's twenty
    for (const LevelCheck::LevelResult& level : report.Levels) {
        EXPECT_TRUE(level.MapRead) << level.Level;
        EXPECT_FALSE(level.Name.empty()) << level.Level;
        // The stored counts are the maps' (the treasure table of each level is sized from them).
        EXPECT_EQ(level.Stored, level.Computed) << level.Level;
    }
}

TEST(ShippedLevels, AreHandMadeFieldsUnderFogAroundABaseAtTheBottom) {
    const std::vector<ShippedLevel> levels = LoadLevels();
    ASSERT_EQ(levels.size(), 21u);
    int previousCells = 0;
    for (size_t i = 0; i < levels.size(); ++i) {
        const LevelMapData& map = levels[i].Map;
        SCOPED_TRACE(levels[i].Info.MapName);
        const int cells = static_cast<int>(map.Cells.size());
        int regular = 0, closed = 0, holes = 0;
        for (const auto& barrack : map.Barracks) regular += barrack.Type == BarrackType::EnemyBarack ? 1 : 0;
        for (const auto& cell : map.Cells) {
            closed += cell.State == HexVisibilityState::Closed ? 1 : 0;
            holes += cell.Kind == HexType::Hole ? 1 : 0;
        }
        if (i == 0) {
            EXPECT_GE(cells, 30);
            EXPECT_LE(cells, 45);
            EXPECT_EQ(map.Barracks.size(), 1u);
        } else {
            // The first six grow to a field of about 150 cells with up to four barracks; the later
            // ones, which bring several barracks at once, up to 250 cells and six.
            const bool early = i <= 6;
            EXPECT_GE(cells, 40);
            EXPECT_LE(cells, early ? 150 : 250);
            EXPECT_GE(map.Barracks.size(), 1u);
            EXPECT_LE(map.Barracks.size(), early ? 4u : 6u);
            // Later levels are no smaller than earlier ones.
            EXPECT_GE(cells, previousCells);
            previousCells = cells;
        }
        EXPECT_GE(regular, 1);
        EXPECT_GE(holes, 1);
        EXPECT_GE(closed * 10, cells * 9);  // mostly fog

        // The base sits low on the map and near the middle of its width, so the map opens around it.
        int minCol = map.Cells[0].Col, maxCol = minCol, minRow = map.Cells[0].Row;
        for (const auto& cell : map.Cells) {
            minCol = std::min(minCol, cell.Col);
            maxCol = std::max(maxCol, cell.Col);
            minRow = std::min(minRow, cell.Row);
        }
        EXPECT_LE(map.BaseRow - minRow, 2);
        EXPECT_LE(std::abs(2 * map.BaseCol - (minCol + maxCol)), 2);
        // The whole ring of the base exists, so the opening frees six cells.
        const auto steps = StepsFrom(map, map.BaseCol, map.BaseRow);
        EXPECT_EQ(std::count_if(steps.begin(), steps.end(), [](const auto& s) { return s.second == 1; }), 6);
    }
}

TEST(ShippedLevels, TheTutorialLeadsThroughItsStages) {
    const std::vector<ShippedLevel> levels = LoadLevels();
    ASSERT_FALSE(levels.empty());
    const LevelMapData& map = levels[0].Map;
    ASSERT_EQ(map.Barracks.size(), 1u);
    const LevelMapData::Barrack& barrack = map.Barracks[0];
    EXPECT_EQ(barrack.Type, BarrackType::EnemyBarack);

    // One cell for each stage that buys or builds, and no other cell can be bought or built on.
    std::map<int, std::vector<const LevelMapData::Cell*>> buys, builds;
    for (const auto& cell : map.Cells) {
        if (cell.BuyOnTutorStep >= 0) buys[cell.BuyOnTutorStep].push_back(&cell);
        if (cell.BuildOnTutorStep >= 0) builds[cell.BuildOnTutorStep].push_back(&cell);
    }
    ASSERT_EQ(buys.size(), 3u);
    ASSERT_EQ(builds.size(), 2u);
    for (int stage : {0, 1, 5}) ASSERT_EQ(buys[stage].size(), 1u) << stage;
    for (int stage : {3, 7}) ASSERT_EQ(builds[stage].size(), 1u) << stage;

    // The owned cells as the stages pass: the base and its ring at the start, then each purchase.
    // A cell can be bought when it touches an owned one; a tower needs an owned empty cell.
    std::set<std::pair<int, int>> owned;
    for (const auto& [cell, step] : StepsFrom(map, map.BaseCol, map.BaseRow))
        if (step <= 1) owned.insert(cell);
    auto offered = [&](const LevelMapData::Cell* cell) {
        const auto steps = StepsFrom(map, cell->Col, cell->Row);
        return std::any_of(owned.begin(), owned.end(), [&](const auto& o) { return steps.at(o) == 1; });
    };
    auto buildable = [&](const LevelMapData::Cell* cell) {
        return cell->Kind == HexType::Empty && owned.count({cell->Col, cell->Row}) == 1;
    };
    for (int stage = 0; stage <= 7; ++stage) {
        SCOPED_TRACE(stage);
        if (buys.count(stage)) {
            const LevelMapData::Cell* cell = buys[stage][0];
            EXPECT_EQ(cell->Kind, HexType::Empty);
            EXPECT_FALSE(owned.count({cell->Col, cell->Row}));
            EXPECT_TRUE(offered(cell));
            owned.insert({cell->Col, cell->Row});
        }
        if (builds.count(stage)) {
            EXPECT_TRUE(buildable(builds[stage][0]));
        }
    }

    // The first tower guards the road but cannot reach the barrack; the second can, so the level
    // can be won with the two towers the tutorial builds.
    const int range = LoadBalance().GetTowerInfoByLevel(TowerType::MachineGun, 0).Range;
    const auto fromBarrack = StepsFrom(map, barrack.Col, barrack.Row);
    EXPECT_GT(fromBarrack.at({builds[3][0]->Col, builds[3][0]->Row}), range);
    EXPECT_LE(fromBarrack.at({builds[7][0]->Col, builds[7][0]->Row}), range);

    // With both towers standing the barrack still has its road to the base.
    LevelMapData withTowers = map;
    for (auto& cell : withTowers.Cells)
        if (cell.BuildOnTutorStep >= 0) cell.Kind = HexType::Hole;
    LevelCheck::Context context;
    context.ReadResource = [](const std::string&, std::string& text, std::string&) {
        text = R"({"spawnWaves": [{"enemyStages": []}]})";
        return true;
    };
    for (const LevelProblem& problem : LevelCheck::CheckMap(withTowers, "Tutorial", "tutorial", false, context))
        EXPECT_THAT(problem.Message, ::testing::Not(::testing::HasSubstr("no path")));

    // A gentle first wave: a few plain units, none of them elite.
    const EnemyBarrackConfig script = LoadScript(barrack.WaveScript);
    ASSERT_FALSE(script.SpawnWaves.empty());
    EXPECT_EQ(script.waveNumberToStart, 0);
    int units = 0;
    for (const EnemyStage& stage : script.SpawnWaves[0].enemyStages) {
        units += stage.AmountToSpawn;
        EXPECT_EQ(stage.UnitType, UnitType::Normal);
    }
    EXPECT_GE(units, 1);
    EXPECT_LE(units, 4);
}

TEST(ShippedLevels, WavesGrowHarderLevelByLevel) {
    // The hit points the regular barracks of a level send in its first six waves, with the level's
    // multiplier: up to the sixth level each asks more of the player than the one before. The later
    // levels each bring something else (speed, sappers, portals, a fortress), so hit points alone
    // do not order them, but each asks more than the sixth and the last asks the most.
    const BalanceConfig balance = LoadBalance();
    const std::vector<ShippedLevel> levels = LoadLevels();
    double previous = 0, sixth = 0, most = 0;
    for (size_t i = 0; i < levels.size(); ++i) {
        const ShippedLevel& level = levels[i];
        SCOPED_TRACE(level.Info.MapName);
        double hitPoints = 0;
        for (const auto& barrack : level.Map.Barracks) {
            if (barrack.Type != BarrackType::EnemyBarack) continue;
            const EnemyBarrackConfig script = LoadScript(barrack.WaveScript);
            ASSERT_FALSE(script.SpawnWaves.empty());
            EXPECT_GT(script.startHp, 0.0f);
            EXPECT_GE(script.lastWaveEnemiesAmountMultiplier, 1.0f);
            EXPECT_GE(script.lastWaveEnemiesHPMultiplier, 1.0f);
            for (int wave = script.waveNumberToStart; wave < 6; ++wave) {
                const size_t index = std::min<size_t>(wave - script.waveNumberToStart, script.SpawnWaves.size() - 1);
                for (const EnemyStage& stage : script.SpawnWaves[index].enemyStages)
                    hitPoints += stage.AmountToSpawn * balance.GetUnitInfo(stage.UnitType)->HP;
            }
        }
        hitPoints *= level.Info.HPMultiplier;
        if (i <= 6)
            EXPECT_GT(hitPoints, previous);
        else
            EXPECT_GT(hitPoints, sixth);
        if (i == 6) sixth = hitPoints;
        if (i + 1 < levels.size())
            most = std::max(most, hitPoints);
        else
            EXPECT_GT(hitPoints, most);
        previous = hitPoints;
    }
}
