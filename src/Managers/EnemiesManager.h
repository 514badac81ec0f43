#pragma once
#include <cstdint>
#include <vector>

#include "Managers/UnitsByCell.h"
#include "Platform/Framework/Context.h"
#include "Platform/Routine.h"
#include "Utils/Signals.h"

namespace Hexhold {

class AttackingUnitView;
class EnemyBarracksView;
class WavesManager;

// Holds the level's living units and standing barracks and decides when the level is won: every
// regular barrack destroyed, none of either kind spawning, and no unit without a barrack alive.
class EnemiesManager {
public:
    // Seconds of game time between the win condition holding and the win being announced.
    static constexpr float WinDelay = 1.5f;

    void Inject(Platform::Framework::Injector& in) {
        in(winLevelSignal);
        in(wavesManager);
        in(onChallengeWaveCompletedSignal);
        in(onAllFreeUnitsKilledSignal);
    }

    // Units alive on the map, in spawn order.
    std::vector<AttackingUnitView*> AttackingUnits;
    // Barracks of both kinds that are set up and not yet destroyed or completed.
    std::vector<EnemyBarracksView*> EnemyBarracks;

    // The regular barracks (not portals) still standing.
    int BarracksCount() const;

    // AttackingUnits by the cell each unit stands on (see UnitsByCell); Refresh it before a look.
    UnitsByCell& Units() { return unitsByCell; }

    // Once, when the game starts: the manager follows completed portals and the last free unit.
    void Init();
    // A level's scene has loaded: the last level's units and barracks are gone, and a win still
    // waiting to be announced belonged to that level.
    void Reset();

    // A regular barrack has been destroyed: it leaves the list, the wave may end, the level may
    // be won.
    void OnEnemyBarrackDestroyed(EnemyBarracksView* barrack);

    // True once the win has been decided and its announcement is waiting.
    bool IsWinPending() const { return winPending; }

private:
    void OnChallengeWaveCompleted(EnemyBarracksView* portal);
    void OnAllFreeUnitsKilled();
    void CheckWinLevelConditions();
    Platform::Routine AnnounceWin(uint64_t level);

    WinLevelSignal* winLevelSignal = nullptr;
    WavesManager* wavesManager = nullptr;
    OnChallengeWaveCompletedSignal* onChallengeWaveCompletedSignal = nullptr;
    OnAllFreeUnitsKilledSignal* onAllFreeUnitsKilledSignal = nullptr;
    UnitsByCell unitsByCell;
    bool isInited = false;
    bool winPending = false;
    // Counts the levels this manager has held; a win decided in one is not announced in another.
    uint64_t levelGeneration = 0;
};

}  // namespace Hexhold
