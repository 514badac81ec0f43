#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "ScriptableObjects/EnemyStage.h"
#include "Utils/JsonReader.h"

namespace Hexhold {

// One wave of a barrack: its stages, played one after another.
struct SpawnWave {
    std::vector<EnemyStage> enemyStages;

    // Replaces the stages from a wave object; "enemyStages" is required.
    bool FromJson(JsonReader& reader, const nlohmann::json& obj);
    // The single key "enemyStages".
    nlohmann::ordered_json ToJson() const;

    // Reads a whole reactive-wave script (one wave object). On failure `out` is unchanged and
    // `error` names the file, the member and the value.
    static bool FromText(const std::string& fileName, const std::string& text, SpawnWave& out, std::string& error);

    bool operator==(const SpawnWave&) const = default;
};

}  // namespace Hexhold
