/*
 * Moves a bolt from enemy to enemy by restarting its flight at a hit. Shoot resets what the
 * previous flight left and starts the first leg; a contact then runs through OnTriggerEnter,
 * Strike and Chain, and Chain either starts the next leg or ends with OnHit. The list of struck
 * ids ties these steps together: it lowers the damage, stops repeat hits on units and filters the
 * next target, so an id has to be added before the search.
 */
#include "Views/TowersAndBullets/TeslaBulletView.h"

#include <algorithm>
#include <limits>

#include "AttackingUnitView.h"
#include "Managers/EnemiesManager.h"
#include "Platform/GameObject.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Physics/Physics.h"
#include "Platform/Rendering/TrailRenderer.h"
#include "Platform/Transform.h"
#include "Utils/Constants.h"
#include "Views/EnemyBarracksView.h"
#include "Views/FieldHex.h"

namespace Hexhold {

namespace {
constexpr float MinDirection = 1e-5f;
}

// Strike asks for the damage before it adds the new id, so the first enemy takes the full amount:
// with a base of 100 and a reduction of 20, three enemies in turn take 100, 80 and 60.
float TeslaBulletView::Damage() const {
    const float struck = static_cast<float>(enemiesHit.size());
    return BulletView::Damage() * (1.0f - towerInfo.DamageReducingPerEnemyInPercent * struck / 100.0f);
}

void TeslaBulletView::Awake() {
    BulletView::Awake();
    // Room for a long chain as the bolt is made rather than in the frames it strikes.
    enemiesHit.reserve(16);
}

void TeslaBulletView::OnEnable() { ShowTrail(false); }

// A trail on the bolt's own game object is left alone, since switching that object off would
// switch off the bolt too.
void TeslaBulletView::ShowTrail(bool shown) {
    if (trailRenderer == nullptr || trailRenderer->gameObject() == gameObject()) return;
    trailRenderer->gameObject()->SetActive(shown);
}

void TeslaBulletView::Shoot(const TowerShotModel& towerShotModel) {
    BulletView::Shoot(towerShotModel);
    enemiesHit.clear();
    jumpsLeft = towerInfo.MaxTeslaAttacks;
    currentTarget = nullptr;
    legStartedThisSweep = false;
    StartLeg(towerShotModel.startPos, towerShotModel.targetPos);
    // Cleared only once the bolt stands at the muzzle, so no streak runs there from its last
    // position; later legs keep the trail and join up.
    if (trailRenderer != nullptr) trailRenderer->Clear();
}

void TeslaBulletView::StartLeg(const Platform::Vector3& from, const Platform::Vector3& to) {
    transform()->SetPosition(from);
    const Platform::Vector3 path = to - from;
    const float length = glm::length(path);
    direction = length > MinDirection ? path / length : Platform::Vector3(0.0f);
    traveledDistance = 0;
    isFlying = true;
    ShowTrail(true);
    FaceDirection();
}

void TeslaBulletView::Update() {
    // Cleared before the base step, or contacts on the new leg would go on being ignored.
    legStartedThisSweep = false;
    BulletView::Update();
}

bool TeslaBulletView::WasStruck(int instanceId) const {
    return std::find(enemiesHit.begin(), enemiesHit.end(), instanceId) != enemiesHit.end();
}

void TeslaBulletView::OnTriggerEnter(Platform::Collider* other) {
    if (!isFlying || legStartedThisSweep) return;
    Platform::GameObject* struck = other->gameObject();
    if (struck->CompareTag(Constants::EnemyTag)) {
        if (!WasStruck(struck->GetInstanceID())) Strike(struck);
        return;
    }
    EnemyBarracksView* barrack = BarrackOf(other);
    if (barrack == nullptr) return;
    // Barracks take their damage by a direct call, made before Strike so that this hit does not
    // yet count towards the reduction.
    barrack->TakeDamage(Damage());
    Strike(barrack->gameObject());
}

void TeslaBulletView::Strike(Platform::GameObject* struck) {
    const int id = struck->GetInstanceID();
    const bool fresh = !WasStruck(id);
    if (fresh && towerInfo.ExplodeOnHit) {
        Explode();
        return;
    }
    if (fresh) {
        const float amount = Damage();
        damageUnitSignal->Dispatch(id, amount);
        enemiesHit.push_back(id);
        PlayImpactParticle();
    }
    Chain();
}

void TeslaBulletView::Chain() {
    // With MaxTeslaAttacks at 3 the bolt can strike four enemies, the first contact and three
    // jumps.
    Platform::Transform* next = jumpsLeft != 0 ? FindNewTarget() : nullptr;
    if (next == nullptr) {
        OnHit();
        return;
    }
    --jumpsLeft;
    currentTarget = next;
    StartLeg(transform()->position(), next->position());
    legStartedThisSweep = true;
}

Platform::Transform* TeslaBulletView::FindNewTarget() {
    const Platform::Vector3 at = transform()->position();
    const float reach = towerInfo.JumpRadius;
    Platform::Transform* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    std::vector<Platform::Collider*>& near = TakeOverlapList();
    Platform::Physics::OverlapSphereNonAlloc(at, reach, near, enemyLayer);
    for (Platform::Collider* collider : near) {
        Platform::GameObject* candidate = collider->gameObject();
        if (!candidate->CompareTag(Constants::EnemyTag) || WasStruck(candidate->GetInstanceID())) continue;
        const AttackingUnitView* unit = candidate->GetComponent<AttackingUnitView>();
        const FieldHex* hex = unit != nullptr && !unit->IsDying() ? unit->CurrentFieldHex() : nullptr;
        if (hex == nullptr || hex->VisibilityState() == HexVisibilityState::Closed) continue;
        const float distance = glm::distance(at, candidate->transform()->position());
        // Strictly nearer, so the first one found keeps a tie; units are searched first, so a unit
        // beats a barrack equally far away.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = candidate->transform();
        }
    }
    ReleaseOverlapList(near);
    for (EnemyBarracksView* barrack : enemiesManager->EnemyBarracks) {
        const FieldHex* hex = barrack != nullptr && !barrack->IsDead() ? barrack->GetFieldHex() : nullptr;
        if (hex == nullptr) continue;
        const HexVisibilityState state = hex->VisibilityState();
        if (state != HexVisibilityState::Visible && state != HexVisibilityState::CanBePurchased) continue;
        if (WasStruck(barrack->gameObject()->GetInstanceID())) continue;
        const float distance = glm::distance(at, barrack->transform()->position());
        // The sphere query has already bounded the units, but barracks come from the manager's
        // whole list and need their own reach test.
        if (distance < bestDistance && distance <= reach) {
            bestDistance = distance;
            best = barrack->transform();
        }
    }
    return best;
}

}  // namespace Hexhold
