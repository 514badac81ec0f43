#pragma once
#include <nlohmann/json.hpp>
#include <vector>

#include "ScriptableObjects/BaseUpgradeLevelInfo.h"
#include "Utils/JsonReader.h"

namespace Hexhold {

// The player base's level table (assets/Config/BaseUpgradeConfig.json), indexed by the stored
// base level; entry 0 is a new player's. The tutorial level uses the TutorLevel values instead.
class BaseUpgradeConfig {
public:
    int TutorLevelHp = 100;
    int TutorLevelCoinsStart = 100;
    int TutorLevelCoinsIncome = 4;
    float IncomePeriod = 5.0f;  // seconds between passive income ticks
    std::vector<BaseUpgradeLevelInfo> Levels;

    // {"tutor_level_hp", "tutor_level_coins_start", "tutor_level_coins_income", "income_period"
    // (all optional), "levels": [BaseUpgradeLevelInfo, ...] (required, at least one)}.
    bool Read(JsonReader& reader, const nlohmann::json& root);
};

}  // namespace Hexhold
