#include "Views/TowersAndBullets/IonBeamTowerView.h"

#include <algorithm>

#include "Platform/Time.h"
#include "Platform/Transform.h"

namespace Hexhold {

void IonBeamTowerView::Update() {
    // The charge grows whether or not there is a target, and before the tower looks for one.
    currentCharge += Platform::Time::deltaTime();
    TowerView::Update();
    ShowCharge();
}

void IonBeamTowerView::ProcessShoot() {
    if (currentCharge < chargeTime) return;
    currentCharge = 0;
    TowerView::ProcessShoot();
}

void IonBeamTowerView::ShowCharge() {
    if (chargeRing == nullptr) return;
    const float filled = chargeTime > 0.0f ? std::clamp(currentCharge / chargeTime, 0.0f, 1.0f) : 1.0f;
    chargeRing->SetLocalScale(Platform::Vector3(filled, 1.0f, filled));
}

}  // namespace Hexhold
