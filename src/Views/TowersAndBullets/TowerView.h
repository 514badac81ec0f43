#pragma once
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "Platform/Framework/Mediator.h"
#include "Platform/Framework/View.h"
#include "Platform/Math.h"
#include "Platform/Tween/Sequence.h"
#include "ScriptableObjects/TowerInfo.h"
#include "ScriptableObjects/TowerShotModel.h"
#include "Types/TowerType.h"
#include "Utils/Signals.h"

namespace Platform {
class Animator;
class ParticleEffect;
class Transform;
}  // namespace Platform

namespace Hexhold {

class Config;
class EnemiesManager;
class EnemyBarracksView;
class FieldHex;
class HexManager;
class ProgressManager;
class SkillsManager;
struct TowerConfig;
class TowersManager;

// A tower standing on one map cell. Every frame it picks the nearest enemy within its range,
// counted in cell steps, turns its turret towards it and, once aimed and reloaded, fires a shot
// that the projectile spawner turns into projectiles. The tower itself never deals damage.
class TowerView : public Platform::Framework::View {
public:
    void Inject(Platform::Framework::Injector& in) override;

    static constexpr const char* FireTrigger = "fire";
    static constexpr const char* DeathTrigger = "death";

    // ---- Template fields ----
    Hexhold::TowerType towerType = Hexhold::TowerType::MachineGun;  // the kind this template builds
    float rotationSpeed = 10;  // per frame the turret covers frame time x this of its remaining turn
    Platform::Transform* shootingPoint = nullptr;  // muzzle
    // The pivot that turns; its barrel lies along the pivot's local -up axis. None: never turns.
    Platform::Transform* rotatePoint = nullptr;
    Platform::ParticleEffect* shotParticle = nullptr;
    Platform::Animator* towerAnim = nullptr;  // triggers FireTrigger and DeathTrigger
    float maxAngleOffset = 15;                // degrees either side of the idle sway
    float rotateDuration = 2;                 // seconds of one sway movement
    float pauseDuration = 0.5f;               // seconds of rest after each sway movement

    // ---- Run-time state ----
    FieldHex* fieldHex = nullptr;  // the cell the tower stands on, given by its builder
    Hexhold::TowerInfo towerInfo;  // current statistics
    bool MergeInProgress = false;  // being consumed by a merge

    // Gives the tower its cell and computes its statistics.
    void Init(FieldHex* hex);
    // The configuration, the statistics and both target caches again.
    virtual void UpdateStats();
    // Fires one shot now.
    virtual void ProcessShoot();
    // Removes the tower from play; a second call does nothing.
    void Die();
    void StartIdleRotation();
    void StopIdleRotation();

    // Effective reach in cell steps: the range skill added, the merge factor applied, truncated.
    int Range() const;
    // Seconds between shots: the fire-rate skill and the merge factor applied.
    float TimeBetweenShots() const;
    const Hexhold::TowerInfo& TowerInfo() const { return towerInfo; }
    Hexhold::TowerType TowerType() const { return towerType; }
    const TowerConfig* GetTowerConfig() const { return towerConfig; }
    bool IsDead() const { return isDead; }
    Platform::Transform* Target() const { return target; }
    int CountOfShot() const { return countOfShot; }
    float TimeToShoot() const { return timeToShoot; }
    bool IsIdleRotating() const { return idleSequence.IsActive(); }

    // Every cell within range but the tower's own, in breadth-first order, with its step distance.
    const std::vector<std::pair<FieldHex*, int>>& FieldHexesUnderAim() const { return fieldHexesUnderAim; }
    // Each targetable barrack in range with its step distance, in the order they were cached.
    const std::vector<std::pair<EnemyBarracksView*, int>>& HexDistancesAndBasesCache() const {
        return hexDistancesAndBasesCache;
    }
    // The step distance of the first aim-list entry for the cell; -1 when none is in range.
    int AimDistance(FieldHex* hex);

    // The angle, in degrees, between two rotations (0 when they are within rounding of each other).
    static float AngleBetween(const Platform::Quaternion& a, const Platform::Quaternion& b);

protected:
    void Update() override;
    void OnDestroy() override;

    // The shot's damage before skill modifiers: the merge factor applied.
    float ShotDamage() const;
    void CacheHexesToAimAt();
    void CacheHexDistancesToBases();
    void FindTarget();
    // Turns the pivot towards the target; true once it points within 3 degrees of it.
    bool RotateToTarget();

    Hexhold::Config* config = nullptr;
    EnemiesManager* enemiesManager = nullptr;
    ProgressManager* progressManager = nullptr;
    SkillsManager* skillsManager = nullptr;
    HexManager* hexManager = nullptr;
    TowersManager* towersManager = nullptr;
    TowerShootSignal* towerShootSignal = nullptr;
    OnTowerDestroyedSignal* onTowerDestroyedSignal = nullptr;
    ShakeCameraSignal* shakeCameraSignal = nullptr;

    const TowerConfig* towerConfig = nullptr;
    std::vector<std::pair<FieldHex*, int>> fieldHexesUnderAim;
    std::vector<std::pair<EnemyBarracksView*, int>> hexDistancesAndBasesCache;
    Platform::Transform* target = nullptr;
    float timeToShoot = 0;
    int countOfShot = 0;
    TowerShotModel towerShotModel;
    Platform::Sequence idleSequence;
    bool isDead = false;

private:
    void RebuildAimTable();

    // The aim list as a table by the map's cell numbers, so a unit's cell is looked up in constant
    // time instead of scanning the list per unit per frame; it gives the list's first-match answer
    // because the walk lists each cell once. -1: not in range.
    std::vector<int> aimDistanceByCell;
    // The same table as the cells in range, nearest first: the target search walks these and
    // looks at the units standing on each, rather than at every unit on the map.
    struct AimedCell {
        int cell = 0;
        int distance = 0;
    };
    std::vector<AimedCell> aimedCells;
    uint64_t aimTableGridVersion = std::numeric_limits<uint64_t>::max();
    std::vector<FieldHex*> bfsQueue;
};

class TowerMediator : public Platform::Framework::MediatorOf<TowerView> {};

}  // namespace Hexhold
