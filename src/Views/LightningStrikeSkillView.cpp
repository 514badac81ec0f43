/*
 * Turns each acquisition of LightningStrikeInfo into a coroutine that keeps damaging enemies. The
 * acquired-skill signal carries only a type, so the handler fetches the skill's data from the
 * skills manager and keeps the pointer, which the strikes of every loop then share. Injection has
 * to come before Awake, which already uses the signal.
 */
#include "Views/LightningStrikeSkillView.h"

#include <string>
#include <vector>

#include "AttackingUnitView.h"
#include "Components/LightningBoltEffect.h"
#include "InGameSkills.h"
#include "Managers/EnemiesManager.h"
#include "Managers/SkillsManager.h"
#include "Platform/Log.h"
#include "Platform/Random.h"
#include "Platform/Transform.h"
#include "Utils/Debugger/Debugger.h"

namespace Hexhold {

void LightningStrikeSkillView::Inject(Platform::Framework::Injector& in) {
    in(onPlayerSkillAcquiredSignal);
    in(skillsManager);
    in(enemiesManager);
}

void LightningStrikeSkillView::Awake() {
    onPlayerSkillAcquiredSignal->AddListener(this, &LightningStrikeSkillView::ProcessSkillAcquired);
    listening = true;
}

void LightningStrikeSkillView::OnDestroy() {
    // The flag is set only in Awake, so a view destroyed before that leaves alone the signal,
    // which is null until injected.
    if (listening) onPlayerSkillAcquiredSignal->RemoveListener(this, &LightningStrikeSkillView::ProcessSkillAcquired);
}

void LightningStrikeSkillView::ProcessSkillAcquired(std::type_index skillInfoType) {
    if (skillInfoType != typeid(LightningStrikeInfo)) return;
    lightningStrikeInfo = skillsManager->GetPlayerSkill<LightningStrikeInfo>();
    if (lightningStrikeInfo == nullptr) return;
    if (lightningStrikeInfo->Interval <= 0.0f) {
        Platform::Log::Error("LightningStrikeSkillView: assets/Config/BalanceConfig.json: LightningStrikeInfo \"" +
                             lightningStrikeInfo->Name + "\" needs a positive \"interval\" to strike");
        return;
    }
    StartCoroutine(StrikeLoop(lightningStrikeInfo->Interval));
}

// Waits before striking, so the first bolt falls one period after the acquisition. Acquired at 0 s
// with interval 6 and again at 10 s with interval 4, the skill strikes at 6, 12 and 18 s from one
// loop and at 14, 18 and 22 s from the other.
Platform::Routine LightningStrikeSkillView::StrikeLoop(float period) {
    ++runningLoops;
    while (true) {
        co_await Platform::WaitForSeconds(period);
        Strike();
    }
}

void LightningStrikeSkillView::Strike() {
    std::vector<AttackingUnitView*> visible;
    for (AttackingUnitView* unit : enemiesManager->AttackingUnits)
        if (unit->IsVisibleForPlayer()) visible.push_back(unit);
    if (visible.empty()) return;
    // Range must leave out its upper bound here: with three visible units the index may be 0, 1 or
    // 2.
    AttackingUnitView* unit =
        visible[static_cast<size_t>(Platform::Random::Range(0, static_cast<int>(visible.size())))];
    if (lightningParticle != nullptr) lightningParticle->Play(unit->transform()->position());
    Debugger::Log("Lightning strikes a " + std::string(ToString(unit->UnitType())) + " unit for " +
                      std::to_string(static_cast<int>(lightningStrikeInfo->Damage)) + " damage",
                  LogsCategory::Log);
    unit->ApplyDamage(lightningStrikeInfo->Damage);
}

}  // namespace Hexhold
