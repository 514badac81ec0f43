#pragma once
// Projectiles launched by hand-made shots through the real spawner, over the tower fixture's map:
// a 9 x 9 field with one barrack at (6, 6), whose cells the tests open as they need.
#include <memory>

#include "Platform/GameObject.h"
#include "Platform/Transform.h"
#include "Prefabs/BulletTemplates.h"
#include "Towers/TowerFixture.h"
#include "Views/TowersAndBullets/BulletsSpawnerView.h"

namespace TowerTesting {

class ProjectileFixture : public TowerFixture {
protected:
    void SetUp() override {
        TowerFixture::SetUp();
        ASSERT_NE(LoadMap(RectangleMap(9, 9, {{{6, 6}, "EnemyBarack"}})), nullptr);
        spawner = Platform::GameObject::Create("BulletsSpawner")->AddComponent<BulletsSpawnerView>();
        spawner->bulletPrefabs = BulletTemplates::All();
        tw->Frames(1);
        info.BulletSpeed = 6;
    }

    // Launches one projectile of `info`'s kind from `from` towards `to`, as a tower's shot.
    BulletView* Fire(const Platform::Vector3& from, const Platform::Vector3& to, float damage = 10, int range = 10) {
        TowerShotModel shot;
        shot.BulletType = info.BulletType;
        shot.towerInfo = &info;
        shot.startPos = from;
        shot.targetPos = to;
        shot.Range = range;
        shot.Damage = damage;
        shot.isCriticalShot = critical;
        shot.isAOESkillShot = areaShot;
        shot.hexSkill = hexSkill;
        Get<TowerShootSignal>()->Dispatch(shot);
        auto& flying = spawner->Pools[info.BulletType]->Instances;
        return flying.empty() ? nullptr : flying.back();
    }

    size_t Flying() const { return spawner->ActiveCount(info.BulletType); }
    // Runs until no projectile of the kind flies, at most `seconds`.
    void RunUntilLanded(double seconds = 5.0) {
        for (int frames = 0; Flying() > 0 && frames < static_cast<int>(seconds * 60); ++frames) tw->Frames(1);
    }
    int Id(Platform::Component* c) const { return c->gameObject()->GetInstanceID(); }

    BulletsSpawnerView* spawner = nullptr;
    TowerInfo info;
    bool critical = false;
    bool areaShot = false;
    const BasicSkillInfo* hexSkill = nullptr;
};

}  // namespace TowerTesting
