#pragma once
#include <nlohmann/json.hpp>

#include "Types/UnitType.h"
#include "Utils/JsonReader.h"

namespace Hexhold {

// One stage of a wave: AmountToSpawn units of one kind, SpawnRate per second, after StartDelay.
struct EnemyStage {
    Hexhold::UnitType UnitType = Hexhold::UnitType::Speedling;
    float StartDelay = 0;   // seconds; waited only when above 0
    float SpawnRate = 0;    // units per second
    int AmountToSpawn = 0;  // before the barrack's amount multiplier

    // Replaces every field from a stage object ("unitType" is required, the rest default to 0).
    bool FromJson(JsonReader& reader, const nlohmann::json& obj);
    // "unitType" (member name), "startDelay", "spawnRate", "amountToSpawn", in that order.
    nlohmann::ordered_json ToJson() const;

    bool operator==(const EnemyStage&) const = default;
};

}  // namespace Hexhold
