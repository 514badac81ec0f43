#pragma once
#include "Platform/Framework/Mediator.h"
#include "Views/TowersAndBullets/TowerView.h"

namespace Platform {
class Transform;
}

namespace Hexhold {

// A tower that must charge between shots: it fires only once it has charged for chargeTime
// seconds, and a refused shot leaves the reload timer as it is, so the tower fires as soon as
// both allow.
class IonBeamTowerView : public TowerView {
public:
    static constexpr float DefaultChargeTime = 3;  // seconds; the towers are built with it
    float chargeTime = DefaultChargeTime;
    // Shown growing with the charge; may be missing.
    Platform::Transform* chargeRing = nullptr;

    float CurrentCharge() const { return currentCharge; }

    void ProcessShoot() override;

protected:
    void Update() override;

private:
    void ShowCharge();

    float currentCharge = 0;
};

class IonBeamTowerMediator : public Platform::Framework::MediatorOf<IonBeamTowerView> {};

}  // namespace Hexhold
