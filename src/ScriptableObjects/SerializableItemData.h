#pragma once
#include <nlohmann/json.hpp>
#include <string>

#include "Types/ItemData.h"
#include "Types/ItemType.h"
#include "Types/TowerType.h"
#include "Utils/JsonReader.h"

namespace Hexhold {

// One reward of a level's reward list, as the designer writes it:
// {"item_type": "TowerParts", "amount": 5, "info": "Tesla"} or {"item_type": "Chest", "chest_id": 2}.
struct SerializableItemData {
    ItemType itemType = ItemType::Chest;
    int Amount = 0;
    std::string Info = "0";  // for tower parts: the TowerType, by member name or number
    int ChestId = 0;

    bool IsTowerPart() const { return itemType == ItemType::TowerParts; }
    bool IsChest() const { return itemType == ItemType::Chest; }
    // Valid for tower parts once read: reading rejects an "info" that names no tower.
    TowerType GetTowerType() const;
    // What the granted item carries: the chest id for a chest, the tower type for tower parts,
    // else the unused text.
    ItemDataValue GetItemData() const;

    // "item_type" is required; the rest keep their defaults when absent.
    bool Read(JsonReader& reader, const nlohmann::json& obj);
};

}  // namespace Hexhold
