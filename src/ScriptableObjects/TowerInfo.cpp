/*
 * Reads and writes the statistics of one tower level. Read and ToJson name the same members, and
 * Read depends on ToJson for its list of known ones. Values go straight into the object, so a
 * failed read can leave it partly changed.
 */
#include "ScriptableObjects/TowerInfo.h"

namespace Hexhold {

bool TowerInfo::Read(JsonReader& reader, const nlohmann::json& obj) {
    // The object written by ToJson supplies the accepted names, so a member added to the reads
    // below but not to ToJson would be rejected as unknown.
    if (!reader.ExpectObject(obj) || !reader.RejectUnknownMembers(obj, ToJson())) return false;
    // The type is qualified because inside the struct the plain name BulletType means the field.
    reader.ReadEnum<Hexhold::BulletType>(obj, "bullet_type", BulletType, &TryParse);
    reader.Read(obj, "upgrade_tower_parts_price", UpgradeTowerPartsPrice);
    reader.Read(obj, "upgrade_meta_price", UpgradeMetaPrice);
    reader.Read(obj, "tower_price", TowerPrice);
    reader.Read(obj, "fire_rate", FireRate);
    reader.Read(obj, "damage", Damage);
    reader.Read(obj, "range", Range);
    reader.Read(obj, "bullet_speed", BulletSpeed);
    reader.Read(obj, "bullets_to_spawn", BulletsToSpawn);
    reader.Read(obj, "angle_of_cone_offset", AngleOfConeOffset);
    reader.Read(obj, "explode_on_hit", ExplodeOnHit);
    reader.Read(obj, "explosion_radius", ExplosionRadius);
    reader.Read(obj, "max_tesla_attacks", MaxTeslaAttacks);
    reader.Read(obj, "damage_reducing_per_enemy_in_percent", DamageReducingPerEnemyInPercent);
    reader.Read(obj, "jump_radius", JumpRadius);
    // A negative price would pay the player; negative damage would heal the enemy.
    reader.CheckAtLeast("upgrade_tower_parts_price", UpgradeTowerPartsPrice, 0);
    // Zero is the lowest value accepted, so a free upgrade passes and a price of -1 fails.
    reader.CheckAtLeast("upgrade_meta_price", UpgradeMetaPrice, 0);
    reader.CheckAtLeast("tower_price", TowerPrice, 0);
    reader.CheckAtLeast("damage", Damage, 0);
    return reader.ok();
}

// ordered_json keeps the order of insertion, so the order of these lines is the order of the
// members in the written text.
nlohmann::ordered_json TowerInfo::ToJson() const {
    nlohmann::ordered_json obj;
    obj["bullet_type"] = ToString(BulletType);
    obj["upgrade_tower_parts_price"] = UpgradeTowerPartsPrice;
    obj["upgrade_meta_price"] = UpgradeMetaPrice;
    obj["tower_price"] = TowerPrice;
    obj["fire_rate"] = JsonFloat(FireRate);
    obj["damage"] = JsonFloat(Damage);
    obj["range"] = Range;
    obj["bullet_speed"] = JsonFloat(BulletSpeed);
    obj["bullets_to_spawn"] = BulletsToSpawn;
    obj["angle_of_cone_offset"] = JsonFloat(AngleOfConeOffset);
    obj["explode_on_hit"] = ExplodeOnHit;
    obj["explosion_radius"] = JsonFloat(ExplosionRadius);
    obj["max_tesla_attacks"] = MaxTeslaAttacks;
    obj["damage_reducing_per_enemy_in_percent"] = JsonFloat(DamageReducingPerEnemyInPercent);
    obj["jump_radius"] = JsonFloat(JumpRadius);
    return obj;
}

}  // namespace Hexhold
