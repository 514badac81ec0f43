/*
 * Reads and writes the configuration of one tower kind as JSON. IsMergedTower steers the read: it
 * decides which of the later members are required and whether an empty level list is an error.
 * ToJson writes the configuration and also supplies the member names that Read accepts, so the two
 * must list the same members.
 */
#include "ScriptableObjects/TowerConfig.h"

namespace Hexhold {

bool TowerConfig::Read(JsonReader& reader, const nlohmann::json& obj) {
    if (!reader.ExpectObject(obj) || !reader.RejectUnknownMembers(obj, ToJson())) return false;
    reader.ReadEnum<TowerType>(obj, "item_type", ItemType, &TryParse, true);
    reader.Read(obj, "win_level_to_unlock", WinLevelToUnlock);
    reader.Read(obj, "price_increaser_for_each_tower", PriceIncreaserForEachTower);
    // Must be read before "levels_info" and "basic_tower_type": a plain kind requires the first, a
    // merged kind the second.
    reader.Read(obj, "is_merged_tower", IsMergedTower);
    // The callback only appends, so levels from an earlier read have to go first.
    LevelsInfo.clear();
    reader.ReadList(
        obj, "levels_info",
        [&](const nlohmann::json& item) {
            TowerInfo info;
            if (info.Read(reader, item)) LevelsInfo.push_back(info);
            return reader.ok();
        },
        !IsMergedTower);
    // The saved level of a kind indexes this list, and a fresh install starts every kind at 0.
    if (reader.ok() && !IsMergedTower && LevelsInfo.empty())
        return reader.Fail("levels_info", "needs at least one level, found []");
    reader.ReadEnum<TowerType>(obj, "basic_tower_type", BasicTowerType, &TryParse, IsMergedTower);
    reader.Read(obj, "damage_multiplier", DamageMultiplier);
    reader.Read(obj, "fire_rate_multiplier", FireRateMultiplier);
    reader.Read(obj, "radius_multiplier", RadiusMultiplier);
    return reader.ok();
}

nlohmann::ordered_json TowerConfig::ToJson() const {
    nlohmann::ordered_json obj;
    obj["item_type"] = ToString(ItemType);
    obj["win_level_to_unlock"] = WinLevelToUnlock;
    obj["price_increaser_for_each_tower"] = PriceIncreaserForEachTower;
    obj["is_merged_tower"] = IsMergedTower;
    // Created even when there are no levels; otherwise Read on a fresh object would reject
    // "levels_info" as unknown.
    obj["levels_info"] = nlohmann::ordered_json::array();
    for (const TowerInfo& info : LevelsInfo) obj["levels_info"].push_back(info.ToJson());
    obj["basic_tower_type"] = ToString(BasicTowerType);
    obj["damage_multiplier"] = JsonFloat(DamageMultiplier);
    obj["fire_rate_multiplier"] = JsonFloat(FireRateMultiplier);
    obj["radius_multiplier"] = JsonFloat(RadiusMultiplier);
    return obj;
}

}  // namespace Hexhold
