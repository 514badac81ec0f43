#pragma once
#include <nlohmann/json.hpp>
#include <vector>

#include "ScriptableObjects/RewardConfig.h"
#include "Utils/JsonReader.h"

namespace Hexhold {

// One chest type, from its JSON text under assets/Chests/ (every member optional, numbers 0
// when absent): {"chest_id": 1, "art_id": 0, "open_timer_sec": 3600, "drop_count": 2,
// "rewards": [RewardConfig, ...]}.
struct ChestConfig {
    int ChestID = 0;
    int ArtID = 0;  // art variant; carried, not used by the rules
    int OpenTimerSec = 0;
    int DropCount = 0;  // at most this many different entries per opening
    std::vector<RewardConfig> Rewards;

    // A negative timer or drop count is an error.
    bool FromJson(JsonReader& reader, const nlohmann::json& obj);
    // The five members in the order above.
    nlohmann::ordered_json ToJson() const;
};

}  // namespace Hexhold
