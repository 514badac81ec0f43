/*
 * Converts one enemy kind's statistics from and to JSON, with ToJson also serving Read as the list
 * of allowed members.
 */
#include "ScriptableObjects/UnitInfo.h"

namespace Hexhold {

bool UnitInfo::Read(JsonReader& reader, const nlohmann::json& obj) {
    // A member added to ToJson is accepted here at once, but needs its own read below to be
    // loaded.
    if (!reader.ExpectObject(obj) || !reader.RejectUnknownMembers(obj, ToJson())) return false;
    reader.ReadEnum<Hexhold::UnitType>(obj, "unit_type", UnitType, &TryParse, true);
    reader.Read(obj, "hp", HP);
    reader.Read(obj, "speed", Speed);
    reader.Read(obj, "attack_damage", AttackDamage);
    return reader.ok();
}

nlohmann::ordered_json UnitInfo::ToJson() const {
    nlohmann::ordered_json obj;
    obj["unit_type"] = ToString(UnitType);
    obj["hp"] = HP;
    obj["speed"] = JsonFloat(Speed);
    obj["attack_damage"] = AttackDamage;
    return obj;
}

}  // namespace Hexhold
