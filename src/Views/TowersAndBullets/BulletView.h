#pragma once
#include <vector>

#include "Platform/Framework/Mediator.h"
#include "Platform/Framework/Signal.h"
#include "Platform/Framework/View.h"
#include "Platform/Math.h"
#include "Platform/Physics/TriggerListener.h"
#include "ScriptableObjects/TowerInfo.h"
#include "ScriptableObjects/TowerShotModel.h"
#include "Types/BulletType.h"
#include "Utils/Signals.h"

namespace Platform {
class Collider;
class ParticleEffect;
class SphereCollider;
class TrailRenderer;
class Transform;
}  // namespace Platform

namespace Hexhold {

class BasicSkillInfo;
class EnemiesManager;
class EnemyBarracksView;
class SkillsManager;

// A straight projectile: it flies level from the tower's muzzle along the shot's direction for
// the shot's range and strikes the first enemy it touches (or explodes there, for an area shot).
// Pooled by the projectile spawner; one launch per Shoot, ended by OnHit.
class BulletView : public Platform::Framework::View, public Platform::TriggerListener {
public:
    // The layer projectiles sit on, so that they never report contacts with one another.
    static constexpr const char* ProjectileLayer = "Projectile";

    void Inject(Platform::Framework::Injector& in) override;

    // ---- Template fields ----
    Hexhold::BulletType BulletType = Hexhold::BulletType::MachineGun;  // the kind this template serves
    Platform::ParticleEffect* damageParticle = nullptr;                // impact effect, detached when played
    Platform::Transform* posForParticle = nullptr;                     // where impact and explosion effects appear
    Platform::TrailRenderer* trailRenderer = nullptr;
    // The moving contact sphere; without one the projectile meets nothing on its way.
    Platform::SphereCollider* trigger = nullptr;

    // Raised when the projectile is finished, so that the spawner takes it back.
    Platform::Framework::Signal<BulletView*> onCompleteFly;

    // The shot's damage as the player's skills make it: the damage skill, then x 2 for a critical
    // shot. The hex factor is applied where units are struck.
    virtual float Damage() const;
    // A contact of the moving sphere, in order along the frame's sweep.
    void OnTriggerEnter(Platform::Collider* other) override;
    // Ends the projectile: it is handed back and its impact effect plays where it is.
    virtual void OnHit();
    // A new launch from the shot's data.
    virtual void Shoot(const TowerShotModel& towerShotModel);
    // Damages every enemy around the projectile; at most once per launch.
    void Explode();
    // Stops the projectile's flight (the spawner calls it when taking the projectile back).
    void Clear() { isFlying = false; }
    // A projectile made ahead of its first flight sweeps for contacts after those made before that
    // flight, as it would had it been made for it.
    void SweepAsNew();

    // The factor of the skill lying on the firing tower's cell: 1 + P/100 for a damage boost,
    // 1 - P/100 for a damage cut, else 1.
    float HexFactor() const;

    bool IsFlying() const { return isFlying; }
    bool HasExploded() const { return hasExploded; }
    bool IsCriticalShot() const { return isCriticalShot; }
    bool IsAOEShot() const { return isAOEShot; }
    const Hexhold::TowerInfo& GetTowerInfo() const { return towerInfo; }
    const Platform::Vector3& Direction() const { return direction; }
    float Speed() const { return speed; }
    float DistanceToTravel() const { return distanceToTravel; }
    float TraveledDistance() const { return traveledDistance; }
    const BasicSkillInfo* HexSkill() const { return hexSkill; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // One frame of straight flight; ends the projectile when its distance is flown.
    void Fly();
    // Where effects appear: posForParticle, or the projectile itself.
    Platform::Vector3 EffectPosition() const;
    // Moves the impact effect to the effect point, detaches it and plays it.
    void PlayImpactParticle();
    // Puts the projectile at `position` without sweeping the jump for contacts.
    void Teleport(const Platform::Vector3& position);
    void FaceDirection();
    // The barrack on the collider's object, or none.
    static EnemyBarracksView* BarrackOf(Platform::Collider* other);

    DamageUnitSignal* damageUnitSignal = nullptr;
    SkillsManager* skillsManager = nullptr;
    EnemiesManager* enemiesManager = nullptr;

    Hexhold::TowerInfo towerInfo;  // a copy: the firing tower may be gone before the projectile
    int enemyLayer = 0;            // mask of the layer "Enemy"
    int contactMask = 0;           // the layers the contact sphere meets
    Platform::Vector3 direction{0.0f};
    float speed = 0;
    float damage = 0;
    float distanceToTravel = 30;
    float traveledDistance = 0;
    bool hasExploded = false;
    bool isFlying = false;
    bool isCriticalShot = false;
    bool isAOEShot = false;
    const BasicSkillInfo* hexSkill = nullptr;

    // The list for an area query: one shared by every projectile, which grows to the largest
    // crowd once instead of in each projectile of the pools; the projectile's own when the shared
    // one is taken (a query made while another's results are being handed out). Give it back
    // with ReleaseOverlapList once done with it.
    std::vector<Platform::Collider*>& TakeOverlapList();
    void ReleaseOverlapList(std::vector<Platform::Collider*>& list);

    std::vector<Platform::Collider*> overlapScratch;
    std::vector<EnemyBarracksView*> barracksScratch;
};

class BulletMediator : public Platform::Framework::MediatorOf<BulletView> {};

}  // namespace Hexhold
