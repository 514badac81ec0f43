#pragma once
#include "Platform/Framework/Mediator.h"
#include "Views/TowersAndBullets/BulletView.h"

namespace Hexhold {

// A cluster bomb: it flies and strikes like a plain projectile, and where it ends it scatters two
// Shell fragments in opposite random horizontal directions.
//
// The fragments' shot: a Shell copy of the bomb's statistics (its speed, and its explosion when the
// bomb's kind explodes on hit), ShellDamageShare of the bomb's shot damage each, the bomb's
// critical flag and cell skill (the area skill counted for the bomb's own shot only), and a range
// of `radius` rounded up to whole steps, at least one.
class BulletClasterView : public BulletView {
public:
    static constexpr float ShellDamageShare = 0.5f;

    float radius = 1;  // world units to the fragments' aim points

    void Inject(Platform::Framework::Injector& in) override;
    void OnHit() override;

    // The statistics the last fragments carried.
    const Hexhold::TowerInfo& ShellInfo() const { return shellInfo; }
    int ShellRange() const;

private:
    TowerShootSignal* towerShootSignal = nullptr;
    Hexhold::TowerInfo shellInfo;
};

class BulletClasterMediator : public Platform::Framework::MediatorOf<BulletClasterView> {};

}  // namespace Hexhold
