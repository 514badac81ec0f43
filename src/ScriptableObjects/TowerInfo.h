#pragma once
#include <nlohmann/json.hpp>

#include "Types/BulletType.h"
#include "Utils/JsonReader.h"

namespace Hexhold {

// Statistics of one tower kind at one upgrade level. The prices of entry k are the cost of
// raising the kind from level k - 1 to k (those of entry 0 are never charged).
struct TowerInfo {
    Hexhold::BulletType BulletType = Hexhold::BulletType::MachineGun;  // selects the projectile pool
    int UpgradeTowerPartsPrice = 5;
    int UpgradeMetaPrice = 5;
    int TowerPrice = 5;           // coins, before the per-tower surcharge and discounts
    float FireRate = 0.5f;        // shots per second
    float Damage = 0.5f;          // one shot, before multipliers
    int Range = 3;                // hex steps; also a projectile's straight travel in world units
    float BulletSpeed = 0;        // world units per second; for the arcing shell, flight fraction per second
    int BulletsToSpawn = 1;       // per shot, fanned out horizontally
    float AngleOfConeOffset = 0;  // degrees between neighbours of a fan
    bool ExplodeOnHit = false;
    float ExplosionRadius = 0;                  // world units
    int MaxTeslaAttacks = 3;                    // jumps of a chain projectile to further enemies
    float DamageReducingPerEnemyInPercent = 0;  // lost by a chain projectile per enemy already struck
    float JumpRadius = 3;                       // world units a chain projectile searches for its next enemy

    bool IsBulletsMoreThanOne() const { return BulletsToSpawn > 1; }
    bool IsTesla() const { return BulletType == Hexhold::BulletType::Tesla; }

    // Every member is optional: "bullet_type" (member name), "upgrade_tower_parts_price",
    // "upgrade_meta_price", "tower_price", "fire_rate", "damage", "range", "bullet_speed",
    // "bullets_to_spawn", "angle_of_cone_offset", "explode_on_hit", "explosion_radius",
    // "max_tesla_attacks", "damage_reducing_per_enemy_in_percent", "jump_radius".
    bool Read(JsonReader& reader, const nlohmann::json& obj);
    nlohmann::ordered_json ToJson() const;

    bool operator==(const TowerInfo&) const = default;
};

}  // namespace Hexhold
