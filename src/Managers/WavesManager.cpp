/*
 * Counts the level's waves and decides when one is over. A death signal reaches ProcessEnemyDeath,
 * which sorts it by origin: free units, portal units, or units of a regular barrack, and only the
 * last leads to the end-of-wave check. That check reads the enemy manager's live lists instead of
 * keeping counters, so it can be called repeatedly while something still holds the wave open.
 */
#include "Managers/WavesManager.h"

#include <algorithm>
#include <string>

#include "AttackingUnitView.h"
#include "Managers/EnemiesManager.h"
#include "Managers/ProgressManager.h"
#include "Managers/TutorManager.h"
#include "Utils/Debugger/Debugger.h"
#include "Views/EnemyBarracksView.h"

namespace Hexhold {

namespace {
bool IsRegular(const EnemyBarracksView* barrack) {
    // A null barrack counts as not regular, which lets the caller pass the origin of a free unit
    // directly.
    return barrack != nullptr && barrack->Type() == BarrackType::EnemyBarack;
}
}  // namespace

void WavesManager::Init() {
    if (isInited) return;
    isInited = true;
    startNewWaveSignal->AddListener(this, &WavesManager::ProcessStartNewWave);
    onEnemyDeadSignal->AddListener(this, &WavesManager::ProcessEnemyDeath);
}

// Leaves isInited alone, so the listeners added by Init go on serving the next level.
void WavesManager::Reset() {
    isWaveCurrentlyGoing = false;
    currentWave = 0;
}

void WavesManager::ProcessStartNewWave() {
    isWaveCurrentlyGoing = true;
    Debugger::Log("Wave " + std::to_string(currentWave) + " started", LogsCategory::Log);
}

void WavesManager::CheckForEndOfWave() {
    const std::vector<EnemyBarracksView*>& barracks = enemiesManager->EnemyBarracks;
    for (const EnemyBarracksView* barrack : barracks)
        if (IsRegular(barrack) && barrack->IsCurrentlySpawningWave) return;
    // Free units and portal units do not hold a wave open.
    for (const AttackingUnitView* unit : enemiesManager->AttackingUnits)
        if (IsRegular(unit->Origin())) return;

    // Kept for the log, because currentWave moves on before the message is written.
    const int endedWave = currentWave;
    const bool someBarrackActive = std::any_of(barracks.begin(), barracks.end(), [this](const EnemyBarracksView* b) {
        return b->WaveNumberToStart() <= currentWave;
    });
    // With a barrack already taking part, the number simply goes up by one. Otherwise it jumps to
    // the nearest later start: at wave 0 with barracks starting at 3 and 5 it becomes 3, and the
    // next end gives 4. With no barracks at all it stays as it is.
    if (someBarrackActive) {
        ++currentWave;
    } else {
        // The quiet waves before the next barrack wakes up are skipped.
        int nextStart = currentWave;
        bool found = false;
        for (const EnemyBarracksView* barrack : barracks)
            if (barrack->WaveNumberToStart() > currentWave && (!found || barrack->WaveNumberToStart() < nextStart)) {
                nextStart = barrack->WaveNumberToStart();
                found = true;
            }
        currentWave = nextStart;
    }
    // The number and this flag are settled before the signal goes out, so listeners already see
    // the next wave's number and no wave going.
    isWaveCurrentlyGoing = false;
    Debugger::Log("Wave " + std::to_string(endedWave) + " ended; next wave " + std::to_string(currentWave),
                  LogsCategory::Log);
    onWaveEndedSignal->Dispatch();

    tutorManager->ProcessEvent(TutorEvent::WaveEnded);
}

void WavesManager::ProcessEnemyDeath(AttackingUnitView* unit) {
    if (unit == nullptr) return;
    EnemyBarracksView* origin = unit->Origin();
    if (origin == nullptr) {
        const std::vector<AttackingUnitView*>& alive = enemiesManager->AttackingUnits;
        // The dead unit has already left the list, so an empty list passes the test too: killing
        // the last free unit announces it even when nothing else is alive.
        if (std::all_of(alive.begin(), alive.end(), [](const AttackingUnitView* u) { return u->Origin() != nullptr; }))
            onAllFreeUnitsKilledSignal->Dispatch();
        return;
    }
    // The origin is told first, so that the completion checks below ask it after it has heard of
    // this death.
    origin->ProcessUnitDeath();
    if (origin->Type() == BarrackType::Challenge) {
        CheckForChallengeCompletion(origin);
        return;
    }
    CheckForEndOfWave();
}

void WavesManager::CheckForChallengeCompletion(EnemyBarracksView* portal) {
    if (portal == nullptr || portal->HasMoreChallengeEnemies()) return;
    portal->EnableEndingChallengeParticle();
    onChallengeWaveCompletedSignal->Dispatch(portal);
}

}  // namespace Hexhold
