#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "ScriptableObjects/LevelInfo.h"
#include "Utils/JsonReader.h"

namespace Hexhold {

// The level list (assets/Config/LevelsConfig.json).
class LevelsConfig {
public:
    LevelInfo TutorLevel;           // played while no level has been passed yet
    std::vector<LevelInfo> Levels;  // in playing order; play loops over them
    // Display names by the level number the player chose (not looped): entry 0 is the tutorial.
    std::vector<std::string> LevelNames;
    // Each pass through the list after the first multiplies the enemies' hit points (units and
    // barracks) by this again, so that a player whose towers keep growing still meets a fight.
    float LoopedHpGrowth = 1;

    // {"tutor_level": LevelInfo, "levels": [LevelInfo, ...], "level_names": ["...", ...]}, all
    // required; "levels" needs at least one entry and "level_names" one per configured level and
    // one for the tutorial; "looped_hp_growth" (above 0) is optional.
    bool Read(JsonReader& reader, const nlohmann::json& root);
};

}  // namespace Hexhold
