#include "Views/TowersAndBullets/BulletsSpawnerView.h"

#include "Platform/Framework/Context.h"
#include "Platform/Log.h"

namespace Hexhold {

void BulletsSpawnerView::Start() { CreatePools(); }

void BulletsSpawnerView::CreatePools() {
    if (!Pools.empty()) return;
    for (Hexhold::BulletType type : AllBulletTypes) {
        std::shared_ptr<Platform::Prefab> prefab;
        for (const auto& candidate : bulletPrefabs)
            if (candidate != nullptr && candidate->BulletType == type) {
                prefab = candidate;
                break;
            }
        Pools[type] = std::make_unique<SimplePool<BulletView>>(prefab, transform());
    }
}

void BulletsSpawnerView::ShootTower(const TowerShotModel& towerShotModel) {
    if (towerShotModel.towerInfo == nullptr) {
        Platform::Log::Error("BulletsSpawnerView: a shot without tower statistics was dropped");
        return;
    }
    // A shot may come before the spawner's first frame.
    CreatePools();
    const Hexhold::BulletType type = towerShotModel.towerInfo->BulletType;
    BulletView* bullet = Pools[type]->Get();
    if (bullet == nullptr) {
        Platform::Log::Error(std::string("BulletsSpawnerView: no projectile template serves ") + ToString(type));
        return;
    }
    bullet->Shoot(towerShotModel);
    bullet->onCompleteFly.AddListener(this, &BulletsSpawnerView::OnCompleteFly);
}

void BulletsSpawnerView::OnCompleteFly(BulletView* bullet) {
    bullet->onCompleteFly.RemoveListener(this, &BulletsSpawnerView::OnCompleteFly);
    bullet->Clear();
    auto pool = Pools.find(bullet->BulletType);
    if (pool != Pools.end()) pool->second->Release(bullet);
}

size_t BulletsSpawnerView::ActiveCount(Hexhold::BulletType type) const {
    auto pool = Pools.find(type);
    return pool != Pools.end() ? pool->second->Instances.size() : 0;
}

void BulletsSpawnerMediator::Inject(Platform::Framework::Injector& in) { in(towerShootSignal); }

void BulletsSpawnerMediator::OnRegister() {
    towerShootSignal->AddListener(this, &BulletsSpawnerMediator::ProcessTowerShoot);
}

void BulletsSpawnerMediator::OnRemove() {
    towerShootSignal->RemoveListener(this, &BulletsSpawnerMediator::ProcessTowerShoot);
}

void BulletsSpawnerMediator::ProcessTowerShoot(const TowerShotModel& towerShotModel) {
    view->ShootTower(towerShotModel);
}

}  // namespace Hexhold
