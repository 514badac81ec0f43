#pragma once
#include <nlohmann/json.hpp>
#include <vector>

#include "ScriptableObjects/TowerInfo.h"
#include "Types/TowerType.h"
#include "Utils/JsonReader.h"

namespace Hexhold {

// Configuration of one tower kind: how it unlocks, its price growth and its statistics by
// upgrade level. A merged kind borrows the statistics of BasicTowerType, scaled by the multipliers.
struct TowerConfig {
    TowerType ItemType = TowerType::MachineGun;  // the lookup key
    int WinLevelToUnlock = 0;                    // 0 or less: never unlocked by a win
    int PriceIncreaserForEachTower = 0;          // coins per tower of this kind already built in the level
    bool IsMergedTower = false;
    std::vector<TowerInfo> LevelsInfo;                 // index 0 first; the highest level is size - 1
    TowerType BasicTowerType = TowerType::MachineGun;  // only for a merged kind
    float DamageMultiplier = 2;                        // only for a merged kind
    float FireRateMultiplier = 2;                      // only for a merged kind
    float RadiusMultiplier = 2;                        // only for a merged kind

    int MaxLevel() const { return static_cast<int>(LevelsInfo.size()) - 1; }

    // "item_type" is required, and "levels_info" unless the kind is merged (a merged kind reads the
    // levels of its "basic_tower_type"); "win_level_to_unlock", "price_increaser_for_each_tower",
    // "is_merged_tower", "damage_multiplier", "fire_rate_multiplier" and "radius_multiplier" keep
    // their defaults when absent.
    bool Read(JsonReader& reader, const nlohmann::json& obj);
    nlohmann::ordered_json ToJson() const;
};

}  // namespace Hexhold
