#pragma once
#include <nlohmann/json.hpp>

#include "Types/UnitType.h"
#include "Utils/JsonReader.h"

namespace Hexhold {

// Base statistics of one enemy kind, before the level's multipliers.
struct UnitInfo {
    Hexhold::UnitType UnitType = Hexhold::UnitType::Speedling;
    int HP = 20;
    float Speed = 3;        // world units per second
    int AttackDamage = 10;  // dealt to the player's base on arrival

    // {"unit_type": "Brute", "hp": 60, "speed": 2, "attack_damage": 20}; "unit_type" is required.
    bool Read(JsonReader& reader, const nlohmann::json& obj);
    nlohmann::ordered_json ToJson() const;
};

}  // namespace Hexhold
