#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "ScriptableObjects/LevelMetaInfo.h"
#include "ScriptableObjects/SerializableItemData.h"
#include "Utils/JsonReader.h"

namespace Hexhold {

// One level: its map, the multipliers applied to its enemies and rewards, and its wave countdowns.
struct LevelInfo {
    std::string MapName;      // loaded from "Levels/" + MapName
    float HPMultiplier = 1;   // enemy units and barracks
    float EXPMultiplier = 1;  // experience per killed unit
    float EnemySpeedMultiplier = 1;
    float BaseDamageMultiplier = 1;  // damage a unit deals to the base
    // The hit-point multiplier when the loop first brings the level back (LevelsConfig::Looped);
    // 0: none given.
    float LoopedHPMultiplier = 0;
    std::vector<SerializableItemData> RewardItems;
    float LoseMultiplier = 0.1f;        // share of the rewards given for a lost level
    std::vector<int> DelayToStartWave;  // seconds
    // What the level brings that the player has not met yet; the alert of its first wave shows it.
    std::string Tip;
    Hexhold::LevelMetaInfo LevelMetaInfo;

    // Seconds of countdown before wave `waveIndex`: the last entry serves every later wave.
    int GetDelayToStartWave(int waveIndex) const;

    // "map_name", "delay_to_start_wave" (at least one entry) and "level_meta_info" are required;
    // "hp_multiplier", "exp_multiplier", "enemy_speed_multiplier", "base_damage_multiplier",
    // "looped_hp_multiplier" (above 0), "reward_items", "lose_multiplier" and "tip" keep their
    // defaults when absent.
    bool Read(JsonReader& reader, const nlohmann::json& obj);
};

}  // namespace Hexhold
