/*
 * Converts a barrack's wave script to and from JSON. FromJson fills the object in place and can
 * leave it partly read on failure, whereas FromText works on a local config and hands it over only
 * once the reader reports no error.
 */
#include "ScriptableObjects/EnemyBarrackConfig.h"

namespace Hexhold {

bool EnemyBarrackConfig::FromJson(JsonReader& reader, const nlohmann::json& obj) {
    *this = EnemyBarrackConfig{};
    if (!reader.ExpectObject(obj)) return false;
    // The object was just reset, so ToJson yields the default members, whose names serve as the
    // known ones. A member missing from ToJson would be warned about here.
    reader.WarnUnknownMembers(obj, ToJson());
    reader.ReadList(obj, "spawnWaves", [&](const nlohmann::json& item) {
        SpawnWave wave;
        if (wave.FromJson(reader, item)) SpawnWaves.push_back(std::move(wave));
        return reader.ok();
    });
    reader.Read(obj, "waveNumberToStart", waveNumberToStart);
    reader.Read(obj, "destroyReward", destroyReward);
    reader.Read(obj, "lastWaveEnemiesAmountMultiplier", lastWaveEnemiesAmountMultiplier);
    reader.Read(obj, "lastWaveEnemiesHPMultiplier", lastWaveEnemiesHPMultiplier);
    reader.Read(obj, "startHp", startHp);
    return reader.ok();
}

nlohmann::ordered_json EnemyBarrackConfig::ToJson() const {
    nlohmann::ordered_json obj;
    obj["spawnWaves"] = nlohmann::ordered_json::array();
    for (const SpawnWave& wave : SpawnWaves) obj["spawnWaves"].push_back(wave.ToJson());
    obj["waveNumberToStart"] = waveNumberToStart;
    obj["destroyReward"] = destroyReward;
    obj["lastWaveEnemiesAmountMultiplier"] = JsonFloat(lastWaveEnemiesAmountMultiplier);
    obj["lastWaveEnemiesHPMultiplier"] = JsonFloat(lastWaveEnemiesHPMultiplier);
    obj["startHp"] = JsonFloat(startHp);
    return obj;
}

bool EnemyBarrackConfig::FromText(const std::string& fileName, const std::string& text, EnemyBarrackConfig& out,
                                  std::string& error) {
    JsonReader reader(fileName);
    nlohmann::json root;
    EnemyBarrackConfig config;
    // The result of FromJson can be dropped because the ok() test below covers both parsing and
    // reading.
    if (reader.Parse(text, root)) config.FromJson(reader, root);
    if (!reader.ok()) {
        error = reader.Error();
        return false;
    }
    out = std::move(config);
    return true;
}

}  // namespace Hexhold
