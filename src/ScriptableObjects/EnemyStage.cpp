/*
 * Converts one stage of a wave to and from JSON; FromJson resets the stage first, so absent
 * members end at their defaults.
 */
#include "ScriptableObjects/EnemyStage.h"

namespace Hexhold {

bool EnemyStage::FromJson(JsonReader& reader, const nlohmann::json& obj) {
    *this = EnemyStage{};
    if (!reader.ExpectObject(obj)) return false;
    reader.WarnUnknownMembers(obj, ToJson());
    // The kind is required because a missing one would otherwise pass as the default Speedling.
    reader.ReadEnum<Hexhold::UnitType>(obj, "unitType", UnitType, &TryParse, true);
    reader.Read(obj, "startDelay", StartDelay);
    reader.Read(obj, "spawnRate", SpawnRate);
    reader.Read(obj, "amountToSpawn", AmountToSpawn);
    return reader.ok();
}

nlohmann::ordered_json EnemyStage::ToJson() const {
    nlohmann::ordered_json obj;
    obj["unitType"] = ToString(UnitType);
    obj["startDelay"] = JsonFloat(StartDelay);
    obj["spawnRate"] = JsonFloat(SpawnRate);
    obj["amountToSpawn"] = AmountToSpawn;
    return obj;
}

}  // namespace Hexhold
