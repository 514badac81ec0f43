#include "Views/TowersAndBullets/OverHeatTowerView.h"

#include <algorithm>

#include "Platform/Rendering/MeshRenderer.h"
#include "Platform/Time.h"

namespace Hexhold {

void OverHeatTowerView::Update() {
    TowerView::Update();
    // Cooling follows the tower's own step, so a shot of this frame has already added its heat.
    if (heatLevel > 0.0f) heatLevel = std::max(0.0f, heatLevel - cooldownRate * Platform::Time::deltaTime());
    ShowHeat();
}

void OverHeatTowerView::ProcessShoot() {
    if (heatLevel >= overheatLimit) return;
    TowerView::ProcessShoot();
    heatLevel += 1.0f;
}

void OverHeatTowerView::ShowHeat() {
    if (heatGlow == nullptr) return;
    const float share = overheatLimit > 0.0f ? std::clamp(heatLevel / overheatLimit, 0.0f, 1.0f) : 0.0f;
    heatGlow->color = Platform::Lerp(coolColor, heatColor, share);
}

}  // namespace Hexhold
