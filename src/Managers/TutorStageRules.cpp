/*
 * Holds the tutorial stages as a constant table and answers lookups by tutorial and stage number.
 * Each entry names only the fields that differ from the defaults of TutorStageRule, and C++
 * requires those designated fields in the order the struct declares them. The tutorial manager
 * asks for the current stage's rule on every event, so changing what completes a stage means
 * editing its entry here.
 */
#include "Managers/TutorStageRules.h"

#include <iterator>

namespace Hexhold {

namespace {

using Type = TutorStageInfo::Type;
using enum TutorStage;
using enum TutorEvent;
using enum TutorSlotLook;

// Stages not listed allow nothing special and are completed only by step completers and cells.
constexpr TutorStageRule Rules[] = {
    {.Tutor = Type::Main, .Stage = MainBuyFirstCell, .Slot = Dark, .HidesWaveTimer = true},
    {.Tutor = Type::Main, .Stage = MainBuySecondCell, .Slot = Dark},
    {.Tutor = Type::Main, .Stage = MainTakeFirstTower, .CompletedBy = TowerTaken, .Slot = Lit},
    {.Tutor = Type::Main,
     .Stage = MainBuildFirstTower,
     .CompletedBy = TowerBuilt,
     .AlsoCompletedBy = CellBought,
     .FailedDropReturnsTo = static_cast<int>(MainTakeFirstTower),
     .Slot = Lit,
     .KeepsSlotWaiting = true,
     .ResumesGameWhenCompleted = true},
    {.Tutor = Type::Main, .Stage = MainFirstWave, .CompletedBy = WaveEnded, .Slot = Dark, .StartsFirstWave = true},
    {.Tutor = Type::Main, .Stage = MainBuyCellNearCamp, .Slot = Dark, .HidesWaveTimer = true},
    {.Tutor = Type::Main,
     .Stage = MainTakeSecondTower,
     .CompletedBy = TowerTaken,
     .Slot = Lit,
     .IntroducesBarracksCounter = true},
    {.Tutor = Type::Main,
     .Stage = MainBuildSecondTower,
     .CompletedBy = TowerBuilt,
     .FailedDropReturnsTo = static_cast<int>(MainTakeSecondTower),
     .Slot = Lit,
     .KeepsSlotWaiting = true},
    {.Tutor = Type::Main, .Stage = MainHoldOut},
    {.Tutor = Type::Lobby, .Stage = LobbyOpenUpgrades, .CompletedBy = UpgradePageOpened},
    {.Tutor = Type::Lobby,
     .Stage = LobbyUpgradeTower,
     .CompletedBy = TowerUpgradePressed,
     .EndsLobbyTutorWhenCompleted = true},
    {.Tutor = Type::Lobby, .Stage = LobbyUpgraded},
};

}  // namespace

// Scans the table and returns the address of the matching entry, which stays valid for the whole
// run because the table is static. A number past the last stage matches nothing and gives null, so
// callers must check before reading the rule.
const TutorStageRule* TutorStageRules::Find(TutorStageInfo::Type tutor, int stage) {
    for (const TutorStageRule& rule : Rules)
        if (rule.Tutor == tutor && static_cast<int>(rule.Stage) == stage) return &rule;
    return nullptr;
}

int TutorStageRules::FirstStage(TutorStageInfo::Type tutor) {
    // Tests for the lobby alone; any other type gets the main tutorial's first stage.
    return static_cast<int>(tutor == Type::Lobby ? LobbyOpenUpgrades : MainBuyFirstCell);
}

}  // namespace Hexhold
