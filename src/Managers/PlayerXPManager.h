#pragma once
#include "Platform/Framework/Context.h"
#include "Platform/Routine.h"
#include "Utils/Signals.h"

namespace Hexhold {

class BasicSkillInfo;
class Config;
class FieldHex;
class ProgressManager;
class ScenesLoader;

// The player's in-level experience and level-ups. The values live in ProgressManager; this
// manager owns the rules for adding to them. Each level gained plays the base's effect and opens
// the skill choice panel once.
class PlayerXPManager {
public:
    void Inject(Platform::Framework::Injector& in) {
        in(config);
        in(progressManager);
        in(scenesLoader);
        in(onPlayerXPUpdatedSignal);
        in(onHexSkillAcquiredSignal);
        in(playLevelUpEffectSignal);
    }

    // No level-up sequence is running; the skill choice panel sets it again when it closes.
    bool CanLevelUp = true;

    // Listens to the skills bought cells receive. Called once at start-up.
    void Init();

    // Adds experience to the level's total (nothing in the first level, before any level has
    // been passed) and, unless a level-up sequence runs, takes every level-up the total reaches.
    void AddXp(float xpAmount);
    // Adds exactly the experience of the current level step; nothing at the last level, where
    // there is no next step to fill.
    void AddPlayerLevel();
    // An experience cell pays its experience and shows it on the cell.
    void ProcessHexSkillAcquired(BasicSkillInfo* info, FieldHex* hex);

    // Seconds of game time from a level's rise to its panel, and from the panel to the next rise.
    static constexpr float PanelDelay = 1.0f;
    static constexpr float NextLevelDelay = 0.5f;

private:
    Platform::Routine LevelUp();
    static Platform::Routine LevelUpHapticNextFrame();

    Config* config = nullptr;
    ProgressManager* progressManager = nullptr;
    ScenesLoader* scenesLoader = nullptr;
    OnPlayerXPUpdatedSignal* onPlayerXPUpdatedSignal = nullptr;
    OnHexSkillAcquiredSignal* onHexSkillAcquiredSignal = nullptr;
    PlayLevelUpEffectSignal* playLevelUpEffectSignal = nullptr;
};

}  // namespace Hexhold
