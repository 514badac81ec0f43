/*
 * Moves a projectile along an arc by elapsed time instead of distance, reusing the base class's
 * launch state and endings; contacts are ignored, so reaching the end point is what finishes it.
 */
#include "Views/TowersAndBullets/MortarBulletView.h"

#include <algorithm>

#include "Platform/Time.h"
#include "Platform/Transform.h"

namespace Hexhold {

void MortarBulletView::OnTriggerEnter(Platform::Collider*) {}

void MortarBulletView::Shoot(const TowerShotModel& towerShotModel) {
    BulletView::Shoot(towerShotModel);
    startPosition = towerShotModel.startPos;
    endPosition = towerShotModel.targetPos;
    elapsedTime = 0;
}

void MortarBulletView::Update() {
    if (!isFlying) return;
    // Progress, not seconds: at a BulletSpeed of 0.5 it reaches 1 after two seconds.
    elapsedTime += Platform::Time::deltaTime() * towerInfo.BulletSpeed;
    const float t = std::clamp(elapsedTime, 0.0f, 1.0f);
    Platform::Vector3 position = startPosition + (endPosition - startPosition) * t;
    position.y = arcCurve ? arcCurve(t) : 0.0f;
    transform()->SetPosition(position);
    if (t < 1.0f) return;
    if (isAOEShot)
        Explode();
    else
        OnHit();
}

}  // namespace Hexhold
