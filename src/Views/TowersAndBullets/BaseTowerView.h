#pragma once
#include "Platform/Framework/Mediator.h"
#include "Platform/Routine.h"
#include "Views/TowersAndBullets/TowerView.h"

namespace Hexhold {

class BaseAutoShootInfo;

// The turret on the player's base. Its statistics come from the skill that arms it, not from the
// tower configuration, so no merge factor applies; the player's range and fire-rate skills do.
class BaseTowerView : public TowerView {
public:
    // Arms the turret: the skill's statistics at once, the target caches one second later (until
    // then the turret finds no target).
    void Init(const BaseAutoShootInfo* skill, FieldHex* hex);
    // Only the two target caches.
    void UpdateStats() override;

    const BaseAutoShootInfo* Info() const { return info; }

private:
    Platform::Routine UpdateStatsLater();

    const BaseAutoShootInfo* info = nullptr;
};

class BaseTowerMediator : public Platform::Framework::MediatorOf<BaseTowerView> {};

}  // namespace Hexhold
