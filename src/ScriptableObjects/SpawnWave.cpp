/*
 * Converts a wave between JSON and its list of stages. FromText parses a whole script into a local
 * wave through FromJson and moves it out only if the reader met no error.
 */
#include "ScriptableObjects/SpawnWave.h"

namespace Hexhold {

bool SpawnWave::FromJson(JsonReader& reader, const nlohmann::json& obj) {
    *this = SpawnWave{};
    if (!reader.ExpectObject(obj)) return false;
    // The wave was just reset, so ToJson gives an object with an empty "enemyStages", which serves
    // as the list of known members.
    reader.WarnUnknownMembers(obj, ToJson());
    reader.ReadList(
        obj, "enemyStages",
        [&](const nlohmann::json& item) {
            EnemyStage stage;
            if (stage.FromJson(reader, item)) enemyStages.push_back(stage);
            return reader.ok();
        },
        true);
    return reader.ok();
}

nlohmann::ordered_json SpawnWave::ToJson() const {
    nlohmann::ordered_json obj;
    obj["enemyStages"] = nlohmann::ordered_json::array();
    for (const EnemyStage& stage : enemyStages) obj["enemyStages"].push_back(stage.ToJson());
    return obj;
}

bool SpawnWave::FromText(const std::string& fileName, const std::string& text, SpawnWave& out, std::string& error) {
    JsonReader reader(fileName);
    nlohmann::json root;
    SpawnWave wave;
    // The result of FromJson can be ignored, because ok() below covers both steps.
    if (reader.Parse(text, root)) wave.FromJson(reader, root);
    if (!reader.ok()) {
        error = reader.Error();
        return false;
    }
    out = std::move(wave);
    return true;
}

}  // namespace Hexhold
