#pragma once
#include <map>
#include <memory>
#include <vector>

#include "Platform/Framework/Mediator.h"
#include "Platform/Framework/View.h"
#include "ScriptableObjects/TowerShotModel.h"
#include "SimplePool.h"
#include "Types/BulletType.h"
#include "Utils/Signals.h"
#include "Views/TowersAndBullets/BulletPrefab.h"
#include "Views/TowersAndBullets/BulletView.h"

namespace Hexhold {

// Turns every tower shot into a flying projectile from the pool of the shot's kind, and takes
// each projectile back when it is finished. Projectiles live under the spawner for the level.
class BulletsSpawnerView : public Platform::Framework::View {
public:
    // One template per projectile kind; the first one of a kind serves it.
    std::vector<std::shared_ptr<BulletPrefab>> bulletPrefabs;
    // One pool per projectile kind, made when the spawner starts.
    std::map<Hexhold::BulletType, std::unique_ptr<SimplePool<BulletView>>> Pools;

    // Launches a projectile of the kind the firing tower's statistics name.
    void ShootTower(const TowerShotModel& towerShotModel);
    // The projectile has finished: it goes back to its own kind's pool.
    void OnCompleteFly(BulletView* bullet);

    // Projectiles of the kind now flying.
    size_t ActiveCount(Hexhold::BulletType type) const;

protected:
    void Start() override;

private:
    void CreatePools();
};

// Hands every tower shot to the spawner while the spawner exists.
class BulletsSpawnerMediator : public Platform::Framework::MediatorOf<BulletsSpawnerView> {
public:
    void Inject(Platform::Framework::Injector& in) override;
    void OnRegister() override;
    void OnRemove() override;

private:
    void ProcessTowerShoot(const TowerShotModel& towerShotModel);

    TowerShootSignal* towerShootSignal = nullptr;
};

}  // namespace Hexhold
