#pragma once
#include <vector>

#include "Platform/Framework/Mediator.h"
#include "Views/TowersAndBullets/BulletView.h"

namespace Platform {
class GameObject;
class Transform;
}  // namespace Platform

namespace Hexhold {

// A chain bolt: it flies straight like a plain projectile, and each enemy it strikes sends it on,
// in a new straight leg, to the nearest enemy nearby that it has not struck yet, losing a share
// of its damage for every enemy already struck, until its jumps run out or no enemy is left.
class TeslaBulletView : public BulletView {
public:
    // The common damage, less DamageReducingPerEnemyInPercent for every enemy already struck.
    float Damage() const override;
    void OnTriggerEnter(Platform::Collider* other) override;
    void Shoot(const TowerShotModel& towerShotModel) override;

    int JumpsLeft() const { return jumpsLeft; }
    // Instance ids of the game objects struck by this bolt, in order.
    const std::vector<int>& EnemiesHit() const { return enemiesHit; }
    Platform::Transform* CurrentTarget() const { return currentTarget; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void StartLeg(const Platform::Vector3& from, const Platform::Vector3& to);
    void Strike(Platform::GameObject* struck);
    void Chain();
    Platform::Transform* FindNewTarget();
    bool WasStruck(int instanceId) const;
    void ShowTrail(bool shown);

    int jumpsLeft = 0;
    std::vector<int> enemiesHit;
    Platform::Transform* currentTarget = nullptr;
    // Set when a leg starts from a contact: the rest of that frame's sweep lies on the old leg.
    bool legStartedThisSweep = false;
};

class TeslaBulletMediator : public Platform::Framework::MediatorOf<TeslaBulletView> {};

}  // namespace Hexhold
