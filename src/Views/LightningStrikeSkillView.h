#pragma once
#include <typeindex>

#include "Platform/Framework/Context.h"
#include "Platform/Framework/Mediator.h"
#include "Platform/Framework/View.h"
#include "Platform/Routine.h"
#include "Utils/Signals.h"

namespace Hexhold {

class EnemiesManager;
class LightningBoltEffect;
class LightningStrikeInfo;
class SkillsManager;

// The lightning strike skill: every acquisition starts one more strike loop at the interval the
// skill had then; each strike hits a random visible enemy unit with the damage of the skill held
// now, as damage applied to the unit directly (no tower modifiers).
class LightningStrikeSkillView : public Platform::Framework::View {
public:
    void Inject(Platform::Framework::Injector& in) override;

    // ---- Template fields ----
    LightningBoltEffect* lightningParticle = nullptr;

    const LightningStrikeInfo* StrikeInfo() const { return lightningStrikeInfo; }
    int RunningLoops() const { return runningLoops; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ProcessSkillAcquired(std::type_index skillInfoType);
    Platform::Routine StrikeLoop(float period);
    void Strike();

    OnPlayerSkillAcquiredSignal* onPlayerSkillAcquiredSignal = nullptr;
    SkillsManager* skillsManager = nullptr;
    EnemiesManager* enemiesManager = nullptr;
    const LightningStrikeInfo* lightningStrikeInfo = nullptr;
    int runningLoops = 0;
    bool listening = false;
};

// Adds nothing to the view.
class LightningStrikeSkillMediator : public Platform::Framework::MediatorOf<LightningStrikeSkillView> {};

}  // namespace Hexhold
