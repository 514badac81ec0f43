#pragma once
#include "Platform/Math.h"
#include "ScriptableObjects/TowerInfo.h"
#include "Types/BulletType.h"

namespace Hexhold {

class BasicSkillInfo;

// One projectile launch, copied by value into the shot signal. The statistics and the hex skill
// are the configured objects themselves, not copies.
struct TowerShotModel {
    Hexhold::BulletType BulletType = Hexhold::BulletType::MachineGun;  // recorded; the pool follows towerInfo
    const TowerInfo* towerInfo = nullptr;
    Platform::Vector3 startPos{0, 0, 0};   // world space
    Platform::Vector3 targetPos{0, 0, 0};  // world space; straight projectiles use only its direction
    int Range = 0;                         // the tower's effective range at the shot; the projectile's travel
    float Damage = 0;                      // after the merge multiplier, before skill modifiers
    bool isCriticalShot = false;
    bool isAOESkillShot = false;
    const BasicSkillInfo* hexSkill = nullptr;  // the skill on the firing tower's hex, if any
};

}  // namespace Hexhold
