#pragma once
#include <functional>

#include "Platform/Framework/Mediator.h"
#include "Views/TowersAndBullets/BulletView.h"

namespace Hexhold {

// An arcing shell: it flies from the muzzle to the aimed point in 1 / BulletSpeed seconds, its
// height following arcCurve, meets nothing on the way, and at the end explodes (an area shot) or
// simply ends.
class MortarBulletView : public BulletView {
public:
    // Height in world units over the flight's progress from 0 to 1.
    std::function<float(float)> arcCurve = EaseInOut;

    void OnTriggerEnter(Platform::Collider* other) override;
    void Shoot(const TowerShotModel& towerShotModel) override;

    float ElapsedTime() const { return elapsedTime; }
    const Platform::Vector3& StartPosition() const { return startPosition; }
    const Platform::Vector3& EndPosition() const { return endPosition; }

    // Rises from 0 to 1 with flat ends.
    static float EaseInOut(float t) { return t * t * (3.0f - 2.0f * t); }

protected:
    void Update() override;

private:
    Platform::Vector3 startPosition{0.0f};
    Platform::Vector3 endPosition{0.0f};
    float elapsedTime = 0;
};

class MortarBulletMediator : public Platform::Framework::MediatorOf<MortarBulletView> {};

}  // namespace Hexhold
