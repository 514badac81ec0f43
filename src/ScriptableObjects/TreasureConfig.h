#pragma once
#include <nlohmann/json.hpp>
#include <vector>

#include "ScriptableObjects/RewardConfig.h"
#include "Utils/JsonReader.h"

namespace Hexhold {

// One treasure, from its JSON text under assets/Treasures/ (every member optional, numbers 0
// when absent): {"treasure_id": 1, "drop_count": 3, "rewards": [RewardConfig, ...]}.
// TreasureID is what a treasure hex's TreasureId names.
struct TreasureConfig {
    int TreasureID = 0;
    int DropCount = 0;  // at most this many different entries per opening
    std::vector<RewardConfig> Rewards;

    // A negative drop count is an error.
    bool FromJson(JsonReader& reader, const nlohmann::json& obj);
    // The three members in the order above.
    nlohmann::ordered_json ToJson() const;
};

}  // namespace Hexhold
