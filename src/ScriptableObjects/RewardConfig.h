#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Types/ItemType.h"
#include "Types/TowerType.h"
#include "Utils/JsonReader.h"

namespace Hexhold {

// One weighted entry of a chest's or a treasure's reward table. JSON (every member optional):
// {"type": "tower_part_tesla", "min": 5, "max": 8, "weight": 2, "chest_id": 0}.
struct RewardConfig {
    std::string Type;  // an ItemType name or number, a "tower_part_…" name, or anything else for coins
    int Min = 0;
    int Max = 0;  // exclusive, unless equal to Min
    int Weight = 0;
    int ChestId = 0;  // for entries that give a chest

    // A "max" below "min" and a negative "weight" are errors here, so a broken table is reported
    // at start-up rather than when a chest opens.
    bool FromJson(JsonReader& reader, const nlohmann::json& obj);
    // The five members in the order above.
    nlohmann::ordered_json ToJson() const;

    ItemType GetItemType() const;
    // The tower of a tower-parts entry: exact "tower_part_…" names only.
    bool TryGetTowerType(TowerType& out) const;
    // As TryGetTowerType; an unknown name logs "Unknown tower type string: <type>" and gives MachineGun.
    TowerType GetTowerType() const;

    // Reads list member `name` of `obj`; an absent member leaves `out` empty. A tower-parts entry
    // whose "type" names no tower is logged (file, entry, value) and left out.
    static bool ReadList(JsonReader& reader, const nlohmann::json& obj, const char* name,
                         std::vector<RewardConfig>& out);
};

}  // namespace Hexhold
