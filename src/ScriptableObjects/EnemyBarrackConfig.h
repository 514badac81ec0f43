#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "ScriptableObjects/SpawnWave.h"
#include "Utils/JsonReader.h"

namespace Hexhold {

// The wave script of one barrack. Every member is optional: "{}" is a barrack with no waves.
struct EnemyBarrackConfig {
    std::vector<SpawnWave> SpawnWaves;
    int waveNumberToStart = 0;  // lowered at run time when a dormant barrack is attacked
    int destroyReward = 0;      // coins
    float lastWaveEnemiesAmountMultiplier = 0;
    float lastWaveEnemiesHPMultiplier = 0;
    float startHp = 0;  // replaced at run time by the level-multiplied value

    bool FromJson(JsonReader& reader, const nlohmann::json& obj);
    // "spawnWaves", "waveNumberToStart", "destroyReward", "lastWaveEnemiesAmountMultiplier",
    // "lastWaveEnemiesHPMultiplier", "startHp", in that order.
    nlohmann::ordered_json ToJson() const;

    // Reads a whole main script. On failure `out` is unchanged and `error` names the file, the
    // member and the value.
    static bool FromText(const std::string& fileName, const std::string& text, EnemyBarrackConfig& out,
                         std::string& error);

    bool operator==(const EnemyBarrackConfig&) const = default;
};

}  // namespace Hexhold
