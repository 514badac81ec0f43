#pragma once
#include <nlohmann/json.hpp>
#include <vector>

#include "InGameSkills.h"
#include "ScriptableObjects/TowerConfig.h"
#include "ScriptableObjects/TowerInfo.h"
#include "ScriptableObjects/UnitInfo.h"
#include "Types/TowerType.h"
#include "Types/UnitType.h"
#include "Utils/JsonReader.h"

namespace Hexhold {

// The balance asset (assets/Config/BalanceConfig.json): unit and tower tables, experience
// thresholds, skill lists, prices, chances and timings.
class BalanceConfig {
public:
    std::vector<UnitInfo> UnitInfos;
    std::vector<TowerConfig> TowerLevels;  // at most one per kind
    std::vector<int> NeededXpToUpLevel;    // cumulative: entry k takes PlayerLevel k to k + 1
    std::vector<TowerType> TowersInUsing;  // build panel slots and upgrade cards, in order
    SkillList AllSkills;                   // offered at level-ups
    SkillList HexSkills;                   // carried by bought hexes
    int CurrencyFromEnemyDead = 0;
    int ExpFromEnemyDead = 0;  // before multipliers
    int StartPriceForHex = 0;
    int IncreasingPriceOfHex = 0;  // per hex bought
    int NegativeHexCooldown = 0;   // hex skills that must be positive after a negative one
    int UniqueHexChance = 0;       // percent chance that a bought hex receives a skill
    float TimeToDestroyTower = 0;  // seconds a tower-destroying enemy needs
    float WaveTime = 0.4f;         // seconds between successive hex reveals
    bool MergeAllowed = false;
    float ChallengeCooldown = 0;  // period of a challenge barrack's effects
    float ChallengeXpIncome = 0;  // experience paid per period

    // LevelsInfo[level] of the first TowerConfig of `towerType`. A kind without a config, or a
    // level outside its table, is a configuration error: it is logged and a default record returned.
    const TowerInfo& GetTowerInfoByLevel(TowerType towerType, int level) const;
    // The first TowerConfig of `towerType`; none when the kind is not configured.
    const TowerConfig* GetTowerConfig(TowerType towerType) const;
    // The kind whose levels supply a tower's statistics: the base kind of a merged kind, else itself.
    TowerType GetStatisticsTowerType(TowerType towerType) const;
    // The first UnitInfo of `unitType`; none when the kind is not configured.
    const UnitInfo* GetUnitInfo(UnitType unitType) const;

    // Required: "unit_infos" (every unit type), "tower_levels" (every kind of "towers_in_using"
    // and every merge product of those), "needed_xp_to_up_level", "towers_in_using". Optional,
    // defaults kept: "all_skills", "hex_skills" (lists of {"type": "<skill class>", ...}),
    // "currency_from_enemy_dead", "exp_from_enemy_dead", "start_price_for_hex",
    // "increasing_price_of_hex", "negative_hex_cooldown", "unique_hex_chance",
    // "time_to_destroy_tower", "wave_time", "merge_allowed", "challenge_cooldown",
    // "challenge_xp_income".
    bool Read(JsonReader& reader, const nlohmann::json& root);

private:
    bool Validate(JsonReader& reader) const;
};

}  // namespace Hexhold
