/*
 * Sets a turret up in two steps: Init stores the skill's data, and a coroutine fills the target
 * caches later.
 */
#include "Views/TowersAndBullets/BaseTowerView.h"

#include "InGameSkills.h"

namespace Hexhold {

namespace {
constexpr float ArmingDelay = 1.0f;  // seconds of game time
}

void BaseTowerView::Init(const BaseAutoShootInfo* skill, FieldHex* hex) {
    info = skill;
    // Without a skill, towerInfo keeps its earlier value while info becomes null.
    if (skill != nullptr) towerInfo = skill->TowerInfo;
    fieldHex = hex;
    StartCoroutine(UpdateStatsLater());
}

Platform::Routine BaseTowerView::UpdateStatsLater() {
    co_await Platform::WaitForSeconds(ArmingDelay);
    UpdateStats();
}

void BaseTowerView::UpdateStats() {
    CacheHexesToAimAt();
    CacheHexDistancesToBases();
}

}  // namespace Hexhold
