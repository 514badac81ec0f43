/*
 * Ends a flight as its base class does, then turns the spot where it ended into two new shots of
 * half the damage, sent in opposite directions through the same signal that launches tower shots.
 */
#include "Views/TowersAndBullets/BulletClasterView.h"

#include <algorithm>
#include <cmath>

#include "Platform/Framework/Context.h"
#include "Platform/Random.h"
#include "Platform/Transform.h"

namespace Hexhold {

void BulletClasterView::Inject(Platform::Framework::Injector& in) {
    BulletView::Inject(in);
    in(towerShootSignal);
}

int BulletClasterView::ShellRange() const { return std::max(1, static_cast<int>(std::ceil(radius))); }

void BulletClasterView::OnHit() {
    BulletView::OnHit();
    const Platform::Vector3 at = transform()->position();
    const Platform::Vector2 disc = Platform::Random::insideUnitCircle();
    const float length = glm::length(disc);
    const Platform::Vector3 spread =
        length > 0.0f ? Platform::Vector3(disc.x / length, 0.0f, disc.y / length) : Platform::Vector3(0.0f);

    // Kept in a member because the shot carries only a pointer to it; the kind must change here,
    // since the spawner picks its pool from these statistics.
    shellInfo = towerInfo;
    shellInfo.BulletType = Hexhold::BulletType::Shell;
    shellInfo.BulletsToSpawn = 1;
    shellInfo.AngleOfConeOffset = 0;

    TowerShotModel shot;
    shot.BulletType = Hexhold::BulletType::Shell;
    shot.towerInfo = &shellInfo;
    shot.startPos = at;
    shot.Range = ShellRange();
    // The raw damage is halved, not Damage(), so skill and critical factors apply once, in the
    // fragment: 40 gives 20 each.
    shot.Damage = damage * ShellDamageShare;
    shot.isCriticalShot = isCriticalShot;
    shot.isAOESkillShot = false;
    shot.hexSkill = hexSkill;
    shot.targetPos = at + radius * spread;
    towerShootSignal->Dispatch(shot);
    shot.targetPos = at - radius * spread;
    towerShootSignal->Dispatch(shot);
}

}  // namespace Hexhold
