/*
 * Checks after each fallen barrack, completed portal or last free unit whether the level is won,
 * and announces the win after a delay. The three handlers lead to CheckWinLevelConditions, which
 * starts AnnounceWin on the persistent runner. Reset separates levels by raising the generation
 * number that the waiting routine compares.
 */
#include "Managers/EnemiesManager.h"

#include <algorithm>

#include "AttackingUnitView.h"
#include "Managers/WavesManager.h"
#include "Platform/World.h"
#include "Utils/Debugger/Debugger.h"
#include "Views/EnemyBarracksView.h"

namespace Hexhold {

int EnemiesManager::BarracksCount() const {
    return static_cast<int>(std::count_if(EnemyBarracks.begin(), EnemyBarracks.end(), [](const EnemyBarracksView* b) {
        return b->Type() == BarrackType::EnemyBarack;
    }));
}

void EnemiesManager::Init() {
    if (isInited) return;
    isInited = true;
    onChallengeWaveCompletedSignal->AddListener(this, &EnemiesManager::OnChallengeWaveCompleted);
    onAllFreeUnitsKilledSignal->AddListener(this, &EnemiesManager::OnAllFreeUnitsKilled);
}

void EnemiesManager::Reset() {
    AttackingUnits.clear();
    EnemyBarracks.clear();
    winPending = false;
    // An AnnounceWin still waiting holds the old number and will end without raising the signal.
    ++levelGeneration;
}

void EnemiesManager::OnEnemyBarrackDestroyed(EnemyBarracksView* barrack) {
    // The barrack leaves the list first, so that neither check below still counts it.
    std::erase(EnemyBarracks, barrack);
    wavesManager->CheckForEndOfWave();
    CheckWinLevelConditions();
}

void EnemiesManager::OnChallengeWaveCompleted(EnemyBarracksView* portal) {
    std::erase(EnemyBarracks, portal);
    CheckWinLevelConditions();
}

void EnemiesManager::OnAllFreeUnitsKilled() { CheckWinLevelConditions(); }

void EnemiesManager::CheckWinLevelConditions() {
    // Portals count here too: one that is still spawning holds the win back, although
    // BarracksCount leaves it out.
    for (const EnemyBarracksView* barrack : EnemyBarracks)
        if (barrack->IsCurrentlySpawningWave) return;
    if (BarracksCount() > 0) return;
    // Barrack units still walking do not hold the win; a unit from elsewhere does.
    for (const AttackingUnitView* unit : AttackingUnits)
        if (unit->Origin() == nullptr) return;
    winPending = true;
    Debugger::Log("Every enemy barrack has fallen: the level is won", LogsCategory::Log);
    Platform::World::Current().PersistentRunner().Start(AnnounceWin(levelGeneration));
}

Platform::Routine EnemiesManager::AnnounceWin(uint64_t level) {
    co_await Platform::WaitForSeconds(WinDelay);
    // Reset may have run during the wait; winPending then belongs to the new level and must stay
    // untouched.
    if (level != levelGeneration) co_return;
    winPending = false;
    winLevelSignal->Dispatch();
}

}  // namespace Hexhold
