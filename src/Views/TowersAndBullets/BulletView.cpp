/*
 * Moves a pooled projectile in a straight line from launch to its end and deals its damage on the
 * way. Shoot resets the state of the previous flight, Update advances it frame by frame, and
 * physics contacts arrive through OnTriggerEnter. A contact or a spent range leads to OnHit, which
 * raises onCompleteFly for the owner to take the projectile back; an area shot goes through
 * Explode first. The isFlying flag gates both movement and contacts, so a finished projectile does
 * nothing until the next Shoot.
 */
#include "Views/TowersAndBullets/BulletView.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "FXPool.h"
#include "InGameSkills.h"
#include "Managers/EnemiesManager.h"
#include "Managers/SkillsManager.h"
#include "Managers/SoundManager.h"
#include "Platform/Framework/Context.h"
#include "Platform/GameObject.h"
#include "Platform/Physics/LayerMask.h"
#include "Platform/Physics/Physics.h"
#include "Platform/Physics/SphereCollider.h"
#include "Platform/Rendering/ParticleEffect.h"
#include "Platform/Rendering/TrailRenderer.h"
#include "Platform/Time.h"
#include "Platform/Transform.h"
#include "Utils/Constants.h"
#include "Views/EnemyBarracksView.h"

namespace Hexhold {

namespace {
// Lengths up to this count as zero: Shoot then gives no direction, and FaceDirection keeps the old
// rotation.
constexpr float MinDirection = 1e-5f;
const Platform::Vector3 WorldUp(0.0f, 1.0f, 0.0f);

// Everything a projectile may meet: not the cells it flies over, not other projectiles.
int ContactMask(int projectileLayer) {
    // Starts from all layers and clears one bit for each excluded one. A negative index, for a
    // layer that was not found, is skipped, because shifting by it would be undefined.
    int mask = Platform::LayerMask::Everything;
    for (int layer : {Platform::LayerMask::NameToLayer(Constants::HexString), projectileLayer})
        if (layer >= 0) mask &= ~(1 << layer);
    return mask;
}
}  // namespace

void BulletView::Inject(Platform::Framework::Injector& in) {
    in(damageUnitSignal);
    in(skillsManager);
    in(enemiesManager);
}

void BulletView::Awake() {
    enemyLayer = Platform::LayerMask::GetMask({Constants::EnemyTag});
    // A blast's lists get their room as the projectile is made rather than in the frame it explodes.
    overlapScratch.reserve(16);
    barracksScratch.reserve(8);
    onCompleteFly.Reserve(1);  // the spawner listens to each flight
    if (trigger == nullptr) trigger = GetComponent<Platform::SphereCollider>();
    if (trigger == nullptr) return;
    const int projectileLayer = Platform::LayerMask::AddLayer(ProjectileLayer);
    if (projectileLayer >= 0) trigger->gameObject()->SetLayer(projectileLayer);
    trigger->SetIsTrigger(true);
    contactMask = ContactMask(projectileLayer);
    Platform::Physics::AddTriggerMover(trigger, this, contactMask);
}

void BulletView::SweepAsNew() {
    // Removing and adding again puts the trigger behind those registered earlier. One that was not
    // registered stays out.
    if (trigger == nullptr || !Platform::Physics::RemoveTriggerMover(trigger)) return;
    Platform::Physics::AddTriggerMover(trigger, this, contactMask);
}

void BulletView::OnDestroy() {
    // The registration holds a pointer to this object as listener, so it must not outlive it.
    if (trigger != nullptr) Platform::Physics::RemoveTriggerMover(trigger);
}

void BulletView::Shoot(const TowerShotModel& towerShotModel) {
    hasExploded = false;
    isCriticalShot = towerShotModel.isCriticalShot;
    damage = towerShotModel.Damage;
    // Without statistics the defaults apply, so nothing from the previous launch carries over.
    towerInfo = towerShotModel.towerInfo != nullptr ? *towerShotModel.towerInfo : Hexhold::TowerInfo{};
    isAOEShot = towerShotModel.isAOESkillShot || towerInfo.ExplodeOnHit;
    Teleport(towerShotModel.startPos);
    distanceToTravel = static_cast<float>(towerShotModel.Range);
    const Platform::Vector3 toTarget = towerShotModel.targetPos - towerShotModel.startPos;
    const float length = glm::length(toTarget);
    // A target on the start point gives a zero direction: the projectile stands still, yet its
    // travelled distance still grows with speed, so the flight ends all the same.
    direction = length > MinDirection ? toTarget / length : Platform::Vector3(0.0f);
    speed = towerInfo.BulletSpeed;
    hexSkill = towerShotModel.hexSkill;
    traveledDistance = 0;
    isFlying = true;
    FaceDirection();
    // Cleared after the teleport, otherwise the trail would stretch from the last flight's end to
    // the new muzzle.
    if (trailRenderer != nullptr) trailRenderer->Clear();
}

void BulletView::Update() {
    if (isFlying) Fly();
}

void BulletView::Fly() {
    // The end is checked before moving, so the frame's contact sweep has covered the last stretch.
    if (traveledDistance >= distanceToTravel) {
        OnHit();
        return;
    }
    // The last step is cut to what remains: at speed 20, a 0.1 s frame, range 5 and 4 already
    // flown, it is min(2, 1) = 1. The next Update then finds 5 of 5 flown and ends the flight.
    const float step = std::min(speed * Platform::Time::deltaTime(), distanceToTravel - traveledDistance);
    transform()->SetPosition(transform()->position() + direction * step);
    traveledDistance += step;
}

// The order is skill first, then critical: if the skill turns 10 into 12, a critical shot deals
// 24.
float BulletView::Damage() const {
    float value = damage;
    value = skillsManager->ModifyValueBySkillsIfPossible(value, typeid(DamageBoostInfo));
    if (isCriticalShot) value *= 2.0f;
    return value;
}

// The casts also sort out a missing skill, as a null pointer casts to null and gives 1. A Percent
// of 25 gives 1.25 for a boost and 0.75 for a cut.
float BulletView::HexFactor() const {
    if (const auto* boost = dynamic_cast<const DamageBoostInfo*>(hexSkill))
        return 1.0f + static_cast<float>(boost->Percent) / 100.0f;
    if (const auto* cut = dynamic_cast<const DamageDeBoostInfo*>(hexSkill))
        return 1.0f - static_cast<float>(cut->Percent) / 100.0f;
    return 1.0f;
}

EnemyBarracksView* BulletView::BarrackOf(Platform::Collider* other) {
    EnemyBarracksView* barrack = other->gameObject()->GetComponentInParent<EnemyBarracksView>();
    // A destroyed barrack's remains stop nothing.
    return barrack != nullptr && !barrack->IsDead() ? barrack : nullptr;
}

void BulletView::OnTriggerEnter(Platform::Collider* other) {
    // One sweep can report several contacts; once the first has ended the flight, the rest are
    // dropped here.
    if (!isFlying) return;
    Platform::GameObject* struck = other->gameObject();
    if (!struck->CompareTag(Constants::EnemyTag)) {
        if (EnemyBarracksView* barrack = BarrackOf(other)) {
            barrack->TakeDamage(Damage());
            OnHit();
        }
        return;
    }
    // Only contact with an enemy unit sets off the blast; an area shot that meets a barrack deals
    // it the plain damage above.
    if (isAOEShot) {
        Explode();
        OnHit();
        return;
    }
    damageUnitSignal->Dispatch(struck->GetInstanceID(), HexFactor() * Damage());
    SoundManager::Play(SoundType::Hit);
    OnHit();
}

void BulletView::OnHit() {
    // After an explosion this is the second dispatch of the flight. The spawner stopped listening
    // at the first, so the projectile is not released to its pool twice.
    onCompleteFly.Dispatch(this);
    isFlying = false;
    PlayImpactParticle();
}

void BulletView::Explode() {
    // The flag is cleared only by Shoot, which limits the blast to one per launch.
    if (hasExploded) return;
    onCompleteFly.Dispatch(this);
    isFlying = false;
    hasExploded = true;

    // The tower's own explosion takes precedence over the player's area skill and keeps the
    // multiplier at 1. With neither, the radius stays 0.
    float radius = 0.0f;
    float multiplier = 1.0f;
    if (towerInfo.ExplodeOnHit) {
        radius = towerInfo.ExplosionRadius;
    } else if (const AoEOnNthShotInfo* area = skillsManager->GetPlayerSkill<AoEOnNthShotInfo>()) {
        radius = area->ExplosionRadius;
        multiplier = area->DamageMultiplier;
    }
    // Taken from the shared pool and handed back at once: it plays on while it waits there.
    if (FXPool* effects = FXPool::Instance) {
        const Platform::Quaternion upright(1.0f, 0.0f, 0.0f, 0.0f);
        SoundManager::Play(SoundType::Explosion);
        if (Platform::GameObject* fx = effects->GetFX(FXType::Explosion, EffectPosition(), upright))
            effects->ReturnFX(FXType::Explosion, fx);
    }
    const Platform::Vector3 center = transform()->position();
    // Worked out once, before anything is struck, so each target of the blast takes the same
    // amount: hex factor 1.25, multiplier 0.5 and Damage() 24 give 15.
    const float amount = HexFactor() * multiplier * Damage();
    std::vector<Platform::Collider*>& struck = TakeOverlapList();
    Platform::Physics::OverlapSphereNonAlloc(center, radius, struck, enemyLayer);
    for (Platform::Collider* hit : struck) damageUnitSignal->Dispatch(hit->gameObject()->GetInstanceID(), amount);
    ReleaseOverlapList(struck);
    // A copy, in a list the projectile keeps: a barrack destroyed by the blast leaves the list.
    barracksScratch.assign(enemiesManager->EnemyBarracks.begin(), enemiesManager->EnemyBarracks.end());
    // Barracks are measured from the blast's centre to their own position, not to their collider,
    // and one exactly at the radius is spared.
    for (EnemyBarracksView* barrack : barracksScratch)
        if (barrack != nullptr && !barrack->IsDead() &&
            glm::distance(center, barrack->transform()->position()) < radius)
            barrack->TakeDamage(amount);
    barracksScratch.clear();
}

namespace {
// The list and its flag go together: while the flag is set, a blast set off by another's damage
// signals must not refill the list being walked.
std::vector<Platform::Collider*> sharedOverlap;
bool sharedOverlapTaken = false;
}  // namespace

std::vector<Platform::Collider*>& BulletView::TakeOverlapList() {
    if (sharedOverlapTaken) return overlapScratch;
    sharedOverlapTaken = true;
    return sharedOverlap;
}

void BulletView::ReleaseOverlapList(std::vector<Platform::Collider*>& list) {
    list.clear();
    // The address tells which list came back; returning a projectile's own list must leave the
    // flag set for the outer blast still using the shared one.
    if (&list == &sharedOverlap) sharedOverlapTaken = false;
}

Platform::Vector3 BulletView::EffectPosition() const {
    return posForParticle != nullptr ? posForParticle->position() : transform()->position();
}

void BulletView::PlayImpactParticle() {
    if (damageParticle == nullptr) return;
    const Platform::Vector3 at = EffectPosition();
    Platform::Transform* effect = damageParticle->transform();
    // Detached, the effect plays out after the projectile has gone back to its pool.
    if (effect->IsChildOf(transform())) effect->SetParent(transform()->parent());
    effect->SetPosition(at);
    damageParticle->Play();
}

void BulletView::Teleport(const Platform::Vector3& position) {
    transform()->SetPosition(position);
    if (trigger != nullptr) Platform::Physics::ResetTriggerMover(trigger);
}

void BulletView::FaceDirection() {
    if (glm::length(direction) <= MinDirection) return;
    // A look rotation needs an up vector that is not parallel to the direction, so straight up or
    // down flight takes the z axis instead.
    const bool vertical = std::abs(direction.x) < MinDirection && std::abs(direction.z) < MinDirection;
    transform()->SetRotation(glm::quatLookAtLH(direction, vertical ? Platform::Vector3(0, 0, 1) : WorldUp));
}

}  // namespace Hexhold
