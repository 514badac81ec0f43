#pragma once
#include "Platform/Framework/Mediator.h"
#include "Views/TowersAndBullets/TowerView.h"

namespace Platform {
class MeshRenderer;
}

namespace Hexhold {

// A tower with a heat budget: every shot adds one unit of heat, the tower refuses to fire while
// the heat is at its limit, and the heat falls steadily.
class OverHeatTowerView : public TowerView {
public:
    static constexpr float DefaultCooldownRate = 2;  // the towers are built with it
    float overheatLimit = 5;
    float cooldownRate = DefaultCooldownRate;  // heat units per second
    // Glows from its own colour to heatColor as the heat rises; may be missing.
    Platform::MeshRenderer* heatGlow = nullptr;
    Platform::Color coolColor = Platform::Color::White();
    Platform::Color heatColor = Platform::Color::White();

    float HeatLevel() const { return heatLevel; }

    void ProcessShoot() override;

protected:
    void Update() override;

private:
    void ShowHeat();

    float heatLevel = 0;
};

class OverHeatTowerMediator : public Platform::Framework::MediatorOf<OverHeatTowerView> {};

}  // namespace Hexhold
