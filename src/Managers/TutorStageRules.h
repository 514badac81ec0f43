#pragma once
#include "Types/TutorStage.h"
#include "Types/TutorStageInfo.h"

namespace Hexhold {

// One stage of a tutorial: what it allows while it runs and what completes it. Besides these events
// a stage is completed by the step-completer buttons that name it and, in the tutorial level, by
// buying a cell whose purchase stage it is.
struct TutorStageRule {
    TutorStageInfo::Type Tutor = TutorStageInfo::Type::Main;
    TutorStage Stage = TutorStage::MainBuyFirstCell;
    TutorEvent CompletedBy = TutorEvent::None;
    TutorEvent AlsoCompletedBy = TutorEvent::None;
    // A failed drop of a tower starts this stage again; -1: a failed drop changes nothing.
    int FailedDropReturnsTo = -1;
    TutorSlotLook Slot = TutorSlotLook::Unchanged;
    bool HidesWaveTimer = false;
    bool StartsFirstWave = false;  // the first wave starts at once, without countdown
    bool IntroducesBarracksCounter = false;
    bool KeepsSlotWaiting = false;             // the slot's waiting for a cell cannot be cancelled
    bool ResumesGameWhenCompleted = false;     // the main tutorial starts with the game standing still
    bool EndsLobbyTutorWhenCompleted = false;  // recorded, so the lobby tutorial never comes back

    bool IsCompletedBy(TutorEvent event) const {
        return event != TutorEvent::None && (CompletedBy == event || AlsoCompletedBy == event);
    }
};

// The table of both tutorials' stages. The main tutorial's rules hold in the tutorial level only.
struct TutorStageRules {
    // The stage's rule; none for a stage the table does not list (its default: nothing allowed or
    // forbidden, completed only by step completers and cells).
    static const TutorStageRule* Find(TutorStageInfo::Type tutor, int stage);
    // The first stage of the tutorial.
    static int FirstStage(TutorStageInfo::Type tutor);
};

}  // namespace Hexhold
