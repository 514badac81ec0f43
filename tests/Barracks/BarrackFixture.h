#pragma once
// The game's context on a fresh world with a small level map written inline whose barracks play
// wave scripts written inline, and, when a test wants units, the enemy spawner with the game's unit
// templates. Time runs in steps of 1/64 s, so that waits of halves and quarters of a second end on
// exact frames.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AttackingUnitView.h"
#include "InlineMap.h"
#include "Managers/EnemiesManager.h"
#include "Managers/HexManager.h"
#include "Managers/ProgressManager.h"
#include "Managers/WavesManager.h"
#include "Options/CommonOptions.h"
#include "Options/Config.h"
#include "Options/OptionsRoot.h"
#include "PathfindingManager.h"
#include "Platform/GameObject.h"
#include "Platform/Input.h"
#include "Platform/KeyValueStore.h"
#include "Platform/Resources.h"
#include "Platform/Time.h"
#include "Platform/Transform.h"
#include "Prefabs/LevelMapLoader.h"
#include "Prefabs/UnitTemplates.h"
#include "Startup/MainContext.h"
#include "TestWorld.h"
#include "Utils/CoroutineExecutor.h"
#include "Utils/Signals.h"
#include "Views/EnemyBarracksView.h"
#include "Views/EnemySpawnerView.h"
#include "Views/FieldHex.h"

namespace BarrackTesting {

using namespace Hexhold;

inline constexpr float Step = 1.0f / 64.0f;

// One spawn request as a barrack (or a cell) raised it.
struct SpawnRecord {
    float time = 0;
    UnitType type = UnitType::Speedling;
    float hpMultiplier = 0;
    EnemyBarracksView* origin = nullptr;
    size_t pathLength = 0;
};

// A map cell of the inline level: an Empty cell unless told otherwise; a barrack on it when
// `barrack` names its kind.
struct CellSpec {
    int col = 0;
    int row = 0;
    std::string kind = "Empty";
    std::string barrack;
};

// A rectangle of cells, columns 0..cols-1 and rows 0..rows-1, the base at (baseCol, 0); `special`
// replaces the cells it names.
inline std::string RectangleMap(int cols, int rows, int baseCol, const std::vector<CellSpec>& special) {
    HexholdTesting::InlineMap map = HexholdTesting::InlineMap::Rectangle(cols, rows);
    map.Base(baseCol, 0);
    for (int c = 0; c < cols; ++c)
        for (int r = 0; r < rows; ++r)
            for (const CellSpec& s : special)
                if (s.col == c && s.row == r) {
                    map.Cell(c, r, s.kind);
                    if (!s.barrack.empty()) map.Barrack(c, r, s.barrack);
                }
    return map.Text();
}

// A wave script of waves of single stages: each entry {unit type, start delay, rate, amount}.
struct StageSpec {
    std::string unitType = "Normal";
    float startDelay = 0;
    float spawnRate = 1;
    int amount = 1;
};
inline std::string StageJson(const StageSpec& s) {
    return "{\"unitType\": \"" + s.unitType + "\", \"startDelay\": " + std::to_string(s.startDelay) +
           ", \"spawnRate\": " + std::to_string(s.spawnRate) + ", \"amountToSpawn\": " + std::to_string(s.amount) + "}";
}
inline std::string WaveJson(const std::vector<StageSpec>& stages) {
    std::string text;
    for (const StageSpec& s : stages) text += (text.empty() ? "" : ", ") + StageJson(s);
    return "{\"enemyStages\": [" + text + "]}";
}
inline std::string ScriptJson(const std::vector<std::vector<StageSpec>>& waves, int waveNumberToStart = 0,
                              int destroyReward = 0, float startHp = 100, float amountFactor = 1, float hpFactor = 1) {
    std::string text;
    for (const auto& w : waves) text += (text.empty() ? "" : ", ") + WaveJson(w);
    return "{\"spawnWaves\": [" + text + "], \"waveNumberToStart\": " + std::to_string(waveNumberToStart) +
           ", \"destroyReward\": " + std::to_string(destroyReward) +
           ", \"lastWaveEnemiesAmountMultiplier\": " + std::to_string(amountFactor) +
           ", \"lastWaveEnemiesHPMultiplier\": " + std::to_string(hpFactor) +
           ", \"startHp\": " + std::to_string(startHp) + "}";
}

inline std::shared_ptr<Platform::TextAsset> Text(const std::string& name, const std::string& text) {
    auto asset = std::make_shared<Platform::TextAsset>();
    asset->name = name;
    asset->text = text;
    return asset;
}

class BarrackFixture : public ::testing::Test {
protected:
    void SetUp() override {
        LevelMapLoader::Register();
        tw = std::make_unique<TestWorld>();
        tw->world.UseStore(&store);
        Platform::GameObject::Create("CoroutineExecutor")->AddComponent<CoroutineExecutor>();
        Platform::GameObject* rootObject = Platform::GameObject::Create("MainContextRoot");
        Platform::GameObject* optionsObject = Platform::GameObject::Create("OptionsRoot", rootObject->transform());
        auto* optionsRoot = optionsObject->AddComponent<OptionsRoot>();
        config = Platform::GameObject::Create("Config", optionsObject->transform())->AddComponent<Config>();
        Platform::GameObject::Create("CommonOptions", optionsObject->transform())->AddComponent<CommonOptions>();
        std::string error;
        ASSERT_TRUE(config->LoadAssets(error)) << error;
        BalanceConfig& balance = config->balanceConfig;
        balance.UniqueHexChance = 0;  // no cell skills
        balance.CurrencyFromEnemyDead = 3;
        balance.ExpFromEnemyDead = 2;
        balance.ChallengeCooldown = 0.5f;
        balance.ChallengeXpIncome = 1.5f;
        // Slow units, so that they are still walking when a test wants them alive, and harmless,
        // so that the base never falls.
        for (UnitInfo& info : balance.UnitInfos) {
            info.Speed = 0.5f;
            info.AttackDamage = 0;
        }
        optionsRoot->CollectOptions();
        context = std::make_unique<MainContext>(rootObject, true, optionsRoot);
        ASSERT_TRUE(context->Start());
        progress = Get<ProgressManager>();
        waves = Get<WavesManager>();
        enemies = Get<EnemiesManager>();
        hexManager = Get<HexManager>();
        progress->MaxPassedActualLevelNum = 1;  // past the tutorial: experience is collected
        progress->ChosenLevelNumToPlay = 1;
        Get<SpawnEnemySignal>()->AddListener(
            this, [this](UnitType type, const std::vector<FieldHex*>& path, float hp, EnemyBarracksView* origin) {
                spawns.push_back({Platform::Time::time(), type, hp, origin, path.size()});
            });
        Get<OnWaveEndedSignal>()->AddListener(this, [this] { ++wavesEnded; });
        Get<WinLevelSignal>()->AddListener(this, [this] {
            ++wins;
            winTimes.push_back(Platform::Time::time());
        });
        Get<OnChallengeWaveCompletedSignal>()->AddListener(this, [this](EnemyBarracksView*) { ++challengesCompleted; });
        Get<OnAllFreeUnitsKilledSignal>()->AddListener(this, [this] {
            ++allFreeUnitsKilled;
            allFreeUnitsKilledTime = Platform::Time::time();
        });
        tw->world.Step(Step);
    }
    void TearDown() override {
        if (context != nullptr) {
            Get<SpawnEnemySignal>()->RemoveAllListeners(this);
            Get<OnWaveEndedSignal>()->RemoveAllListeners(this);
            Get<WinLevelSignal>()->RemoveAllListeners(this);
            Get<OnChallengeWaveCompletedSignal>()->RemoveAllListeners(this);
            Get<OnAllFreeUnitsKilledSignal>()->RemoveAllListeners(this);
        }
        Platform::Time::SetTimeScale(1.0f);
        // Scene objects go first: their removal still reaches the managers.
        tw.reset();
        context.reset();
    }

    template <class T>
    T* Get() const {
        return context->Get<T>();
    }

    // The spawner of the game scene, with the game's unit templates; it starts on the next frame.
    EnemySpawnerView* AddSpawner() {
        spawner = Platform::GameObject::Create("EnemySpawner")->AddComponent<EnemySpawnerView>();
        for (UnitType type : AllUnitTypes) spawner->unitPrefabs.push_back({type, UnitTemplates::Get(type)});
        tw->world.Step(Step);
        return spawner;
    }

    // Builds the map, gives its barracks (in map order) the scripts (and the reactive waves that
    // are not empty), and lets the map start, which sets the barracks up.
    void LoadLevel(const std::string& mapJson, const std::vector<std::string>& scripts,
                   const std::vector<std::string>& reactive = {}) {
        auto prefab = LevelMapLoader::FromText("assets/Levels/Test.json", "Test", mapJson);
        ASSERT_NE(prefab, nullptr);
        map = prefab->Instantiate();
        barracks = map->GetComponentsInChildren<EnemyBarracksView>(true);
        ASSERT_EQ(barracks.size(), scripts.size());
        for (size_t i = 0; i < scripts.size(); ++i)
            barracks[i]->configFile = Text("Barrack" + std::to_string(i) + ".json", scripts[i]);
        for (size_t i = 0; i < reactive.size() && i < barracks.size(); ++i)
            if (!reactive[i].empty())
                barracks[i]->reactiveWaveConfigFile = Text("Reactive" + std::to_string(i) + ".json", reactive[i]);
        tw->world.Step(Step);
        for (EnemyBarracksView* b : barracks) ASSERT_TRUE(b->IsSetUp());
    }

    void Run(float seconds) {
        const int steps = static_cast<int>(seconds / Step + 0.5f);
        for (int i = 0; i < steps; ++i) tw->world.Step(Step);
    }
    // Runs until `done` holds, at most `limit` seconds; false when it never did.
    template <class Done>
    bool RunUntil(Done done, float limit = 120.0f) {
        for (float t = 0; t < limit; t += Step) {
            if (done()) return true;
            tw->world.Step(Step);
        }
        return done();
    }
    void StartWave() { Get<StartNewWaveSignal>()->Dispatch(); }
    float Now() const { return Platform::Time::time(); }

    // Kills the unit as a projectile would (a hit routed by its object's id) and lets its death
    // clip reach the event that reports the death.
    void Kill(AttackingUnitView* unit) {
        Get<DamageUnitSignal>()->Dispatch(unit->gameObject()->GetInstanceID(), 1e6f);
        Run(UnitTemplates::DeathReportTime + 2 * Step);
    }
    void KillAll() {
        const std::vector<AttackingUnitView*> alive = enemies->AttackingUnits;
        for (AttackingUnitView* unit : alive)
            Get<DamageUnitSignal>()->Dispatch(unit->gameObject()->GetInstanceID(), 1e6f);
        Run(UnitTemplates::DeathReportTime + 2 * Step);
    }
    int Coins() const { return progress->Currencies[CurrencyType::Coin]; }
    FieldHex* Cell(int col, int row) const { return hexManager->Grid()->Get(col, row); }
    int SpawnsFrom(const EnemyBarracksView* barrack) const {
        int n = 0;
        for (const SpawnRecord& s : spawns) n += s.origin == barrack ? 1 : 0;
        return n;
    }

    Platform::KeyValueStore store;
    std::unique_ptr<TestWorld> tw;
    std::unique_ptr<MainContext> context;
    Config* config = nullptr;
    ProgressManager* progress = nullptr;
    WavesManager* waves = nullptr;
    EnemiesManager* enemies = nullptr;
    HexManager* hexManager = nullptr;
    EnemySpawnerView* spawner = nullptr;
    Platform::GameObject* map = nullptr;
    std::vector<EnemyBarracksView*> barracks;

    std::vector<SpawnRecord> spawns;
    int wavesEnded = 0;
    int wins = 0;
    std::vector<float> winTimes;
    int challengesCompleted = 0;
    int allFreeUnitsKilled = 0;
    float allFreeUnitsKilledTime = 0;
};

// A corridor one cell wide, ten long, the base at its foot and a barrack of `kind` at its head.
inline std::string CorridorWithBarrack(const std::string& barrackType = "EnemyBarack") {
    const std::string kind = barrackType == "Challenge" ? "Challenge" : "EnemyHex";
    return RectangleMap(1, 10, 0, {{0, 9, kind, barrackType}});
}

}  // namespace BarrackTesting
