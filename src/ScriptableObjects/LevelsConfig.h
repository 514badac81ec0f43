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
    // A level the loop brings back is played by someone who has won the whole list, so it is at
    // least as tough as the end of it: its speed and damage to the base are raised to the last
    // level's where lower, and its enemies' hit points (units and barracks) are multiplied by its
    // "looped_hp_multiplier" (a small map needs far more than a large one to hold against every
    // upgrade) or, without one, by the higher of its own multiplier and the last level's. Each
    // further pass multiplies the hit points by LoopedHpGrowth again, as the upgrades keep growing.
    float LoopedHpGrowth = 1;

    // The level at `index` in the list as played on `pass` through it (0: the first, as designed).
    LevelInfo Looped(int index, int pass) const;

    // {"tutor_level": LevelInfo, "levels": [LevelInfo, ...], "level_names": ["...", ...]}, all
    // required; "levels" needs at least one entry and "level_names" one per configured level and
    // one for the tutorial; "looped_hp_growth" (above 0) is optional.
    bool Read(JsonReader& reader, const nlohmann::json& root);
};

}  // namespace Hexhold
