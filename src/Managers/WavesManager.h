#pragma once
#include "Platform/Framework/Context.h"
#include "Utils/Signals.h"

namespace Hexhold {

class EnemiesManager;
class ProgressManager;
class TutorManager;

// The global wave number and the end of each wave: a barrack takes part in the level's waves once
// the number reaches the barrack's first wave, and a wave ends when no regular barrack is spawning
// and no unit of a regular barrack is left alive.
class WavesManager {
public:
    void Inject(Platform::Framework::Injector& in) {
        in(progressManager);
        in(tutorManager);
        in(enemiesManager);
        in(onWaveEndedSignal);
        in(startNewWaveSignal);
        in(onEnemyDeadSignal);
        in(onChallengeWaveCompletedSignal);
        in(onAllFreeUnitsKilledSignal);
    }

    int CurrentWave() const { return currentWave; }
    // Between a wave's start and its end.
    bool IsWaveCurrentlyGoing() const { return isWaveCurrentlyGoing; }

    // Once, when the game starts: the manager follows wave starts and unit deaths.
    void Init();
    // A level's scene has loaded: its waves start again from the first.
    void Reset();

    // Ends the wave when nothing of a regular barrack still holds it open: the wave number moves
    // on (past the quiet waves before the next barrack wakes) and the next countdown starts.
    // Called when a regular barrack's wave routine ends, when one of its units dies and when a
    // barrack is destroyed, whether or not a wave is going.
    void CheckForEndOfWave();

    // On every unit death (the unit is already out of the enemy manager's list).
    void ProcessEnemyDeath(AttackingUnitView* unit);
    // A portal with no units left to lose is complete: its ending effect shows and the completion
    // is announced. Called on its units' deaths and when its routine has spawned its last unit.
    void CheckForChallengeCompletion(EnemyBarracksView* portal);

private:
    void ProcessStartNewWave();

    ProgressManager* progressManager = nullptr;
    TutorManager* tutorManager = nullptr;
    EnemiesManager* enemiesManager = nullptr;
    OnWaveEndedSignal* onWaveEndedSignal = nullptr;
    StartNewWaveSignal* startNewWaveSignal = nullptr;
    OnEnemyDeadSignal* onEnemyDeadSignal = nullptr;
    OnChallengeWaveCompletedSignal* onChallengeWaveCompletedSignal = nullptr;
    OnAllFreeUnitsKilledSignal* onAllFreeUnitsKilledSignal = nullptr;

    int currentWave = 0;
    bool isWaveCurrentlyGoing = false;
    bool isInited = false;
};

}  // namespace Hexhold
