/*
 * Converts a level's map counts to and from JSON, with ToJson also supplying the member names that
 * Read accepts.
 */
#include "ScriptableObjects/LevelMetaInfo.h"

namespace Hexhold {

bool LevelMetaInfo::Read(JsonReader& reader, const nlohmann::json& obj) {
    // A new count has to be added to ToJson as well as below, or its member is rejected here as
    // unknown.
    if (!reader.ExpectObject(obj) || !reader.RejectUnknownMembers(obj, ToJson())) return false;
    reader.Read(obj, "barracks", Barracks, true);
    reader.Read(obj, "gold_mines", GoldMines, true);
    reader.Read(obj, "challenges", Challenges, true);
    reader.Read(obj, "hexes", Hexes, true);
    reader.Read(obj, "treasures", Treasures, true);
    return reader.ok();
}

nlohmann::ordered_json LevelMetaInfo::ToJson() const {
    nlohmann::ordered_json obj;
    obj["barracks"] = Barracks;
    obj["gold_mines"] = GoldMines;
    obj["challenges"] = Challenges;
    obj["hexes"] = Hexes;
    obj["treasures"] = Treasures;
    return obj;
}

}  // namespace Hexhold
