/*
 * Launches a projectile for each shot that arrives by signal and takes it back when its flight
 * ends. The mediator passes shots from the signal to ShootTower, which draws a projectile from the
 * pool of the shot's kind, launches it and listens for its completion. OnCompleteFly undoes this
 * by dropping the listener, stopping the flight and releasing the projectile for reuse.
 */
#include "Views/TowersAndBullets/BulletsSpawnerView.h"

#include <optional>

#include "Managers/SoundManager.h"
#include "Platform/Framework/Context.h"
#include "Platform/Log.h"

namespace Hexhold {

void BulletsSpawnerView::Start() { CreatePools(); }

void BulletsSpawnerView::CreatePools() {
    // Both Start and each shot call this, so only the first call builds the pools.
    if (!Pools.empty()) return;
    for (Hexhold::BulletType type : AllBulletTypes) {
        std::shared_ptr<Platform::Prefab> prefab;
        for (const auto& candidate : bulletPrefabs)
            if (candidate != nullptr && candidate->BulletType == type) {
                prefab = candidate;
                break;
            }
        // The first template of a kind wins. A kind without one still gets a pool, and ShootTower
        // reports the missing template when a shot asks for it.
        Pools[type] = std::make_unique<SimplePool<BulletView>>(prefab, transform());
        Pools[type]->GrowInBatches([](BulletView* bullet) { bullet->SweepAsNew(); });
    }
}

namespace {
// Each tower family's shot; a cluster's shells make no sound of their own.
std::optional<SoundType> ShotSound(Hexhold::BulletType type) {
    switch (type) {
        case Hexhold::BulletType::MachineGun: return SoundType::ShotMachineGun;
        case Hexhold::BulletType::Shotgun: return SoundType::ShotShotgun;
        case Hexhold::BulletType::Mortar: return SoundType::ShotMortar;
        case Hexhold::BulletType::Tesla: return SoundType::ShotTesla;
        case Hexhold::BulletType::Overheat: return SoundType::ShotOverheat;
        case Hexhold::BulletType::Canon: return SoundType::ShotCanon;
        case Hexhold::BulletType::ClusterBomb: return SoundType::ShotClusterBomb;
        case Hexhold::BulletType::Sniper: return SoundType::ShotSniper;
        case Hexhold::BulletType::Missile: return SoundType::ShotMissile;
        case Hexhold::BulletType::IonBeam: return SoundType::ShotIonBeam;
        case Hexhold::BulletType::Base: return SoundType::ShotBase;
        case Hexhold::BulletType::Shell: return std::nullopt;
    }
    // Reached only by a value outside the enumeration, which stays silent like a shell.
    return std::nullopt;
}
}  // namespace

void BulletsSpawnerView::ShootTower(const TowerShotModel& towerShotModel) {
    if (towerShotModel.towerInfo == nullptr) {
        Platform::Log::Error("BulletsSpawnerView: a shot without tower statistics was dropped");
        return;
    }
    // A shot may come before the spawner's first frame.
    CreatePools();
    // The kind is read from the statistics, not from the shot's own BulletType, so whoever builds
    // a shot must set it there.
    const Hexhold::BulletType type = towerShotModel.towerInfo->BulletType;
    BulletView* bullet = Pools[type]->Get();
    if (bullet == nullptr) {
        Platform::Log::Error(std::string("BulletsSpawnerView: no projectile template serves ") + ToString(type));
        return;
    }
    bullet->Shoot(towerShotModel);
    if (const std::optional<SoundType> sound = ShotSound(type)) SoundManager::Play(*sound);
    // Added for each flight and removed when it ends; a reused projectile would otherwise gather
    // listeners.
    bullet->onCompleteFly.AddListener(this, &BulletsSpawnerView::OnCompleteFly);
}

void BulletsSpawnerView::OnCompleteFly(BulletView* bullet) {
    bullet->onCompleteFly.RemoveListener(this, &BulletsSpawnerView::OnCompleteFly);
    bullet->Clear();
    // The way back goes by the projectile's own kind, which must match that of the template it was
    // made from, or it would land in another kind's pool.
    auto pool = Pools.find(bullet->BulletType);
    if (pool != Pools.end()) pool->second->Release(bullet);
}

size_t BulletsSpawnerView::ActiveCount(Hexhold::BulletType type) const {
    auto pool = Pools.find(type);
    // Gives 0 as long as the pools have not been created.
    return pool != Pools.end() ? pool->second->Instances.size() : 0;
}

void BulletsSpawnerMediator::Inject(Platform::Framework::Injector& in) { in(towerShootSignal); }

void BulletsSpawnerMediator::OnRegister() {
    towerShootSignal->AddListener(this, &BulletsSpawnerMediator::ProcessTowerShoot);
}

void BulletsSpawnerMediator::OnRemove() {
    // Must name the same object and method as OnRegister, so that no shot reaches a removed
    // mediator.
    towerShootSignal->RemoveListener(this, &BulletsSpawnerMediator::ProcessTowerShoot);
}

void BulletsSpawnerMediator::ProcessTowerShoot(const TowerShotModel& towerShotModel) {
    view->ShootTower(towerShotModel);
}

}  // namespace Hexhold
