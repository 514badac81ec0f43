/*
 * Drives the tutorials by moving one shared stage record forward and dispatching that same
 * record's address after every change. Scene and map signals start a tutorial; player events and
 * bought cells then go through CompleteStage, which closes the stages so far, applies the finished
 * stage's side effects and starts the next number. Which event completes which stage is looked up
 * in the rule table on every call, so this code holds the progress and not the conditions.
 * Listeners run inside the dispatch and read the live record, so its fields must be set before it
 * is announced.
 */
#include "Managers/TutorManager.h"

#include <string>

#include "Managers/ItemsManager.h"
#include "Managers/ProgressManager.h"
#include "Utils/Debugger/Debugger.h"

namespace Hexhold {

namespace {
const char* TypeName(TutorStageInfo::Type type) { return type == TutorStageInfo::Type::Lobby ? "lobby" : "main"; }
}  // namespace

void TutorManager::Init() {
    if (inited) return;
    inited = true;
    onSceneViewLoadedSignal->AddListener(this, &TutorManager::ProcessSceneLoaded);
    onMapCreatedSignal->AddListener(this, &TutorManager::ProcessMapCreated);
}

void TutorManager::ProcessSceneLoaded(const SceneInfo* info) {
    // The loading scene's load carries no info.
    if (info == nullptr) return;
    // The HUD and the map may arrive in either order. Each handler sets its own flag and then runs
    // the same check, so whichever comes second starts the tutorial.
    if (info->Type == SceneType::GamePanel) {
        gamePanelLoaded = true;
        CheckForMainTutorStart();
    } else if (info->Type == SceneType::LobbyPanel) {
        CheckForLobbyTutorStart();
    }
}

void TutorManager::ProcessMapCreated() {
    mapCreated = true;
    CheckForMainTutorStart();
}

void TutorManager::CheckForMainTutorStart() {
    if (!progressManager->IsTutorLevel()) return;
    if (mapCreated && gamePanelLoaded) StartMainTutor();
}

void TutorManager::StartMainTutor() {
    // The game's time stands still until the first tower stands (stage 3).
    gamePauseWithDelaySignal->Dispatch(true, 0.0f);
    CurrentStageInfo.StageNum = TutorStageRules::FirstStage(TutorStageInfo::Type::Main);
    CurrentStageInfo.TutorType = TutorStageInfo::Type::Main;
    CurrentStageInfo.CurrentState = TutorStageInfo::State::Started;
    AnnounceStarted();
}

void TutorManager::CheckForLobbyTutorStart() {
    // The flag is set when the stage whose rule ends the lobby tutorial is completed. Until then,
    // each load of the lobby with an affordable upgrade starts it again from its first stage.
    if (!progressManager->ShownLobbyTutor && itemsManager->CanUpgradeTurrets()) StartLobbyTutor();
}

void TutorManager::StartLobbyTutor() {
    CurrentStageInfo.StageNum = TutorStageRules::FirstStage(TutorStageInfo::Type::Lobby);
    CurrentStageInfo.TutorType = TutorStageInfo::Type::Lobby;
    CurrentStageInfo.CurrentState = TutorStageInfo::State::Started;
    AnnounceStarted();
}

void TutorManager::CompleteStage(int stageNum) {
    CompleteAllPrevious(stageNum);
    // Looked up by the number passed in, not by the stage that was current, so completing a later
    // stage applies that stage's effects; effects of stages skipped on the way are not applied.
    const TutorStageRule* rule = TutorStageRules::Find(CurrentStageInfo.TutorType, stageNum);
    if (rule != nullptr && rule->EndsLobbyTutorWhenCompleted) {
        progressManager->ShownLobbyTutor = true;
        progressManager->SaveShownLobbyTutorInfo();
    } else if (rule != nullptr && rule->ResumesGameWhenCompleted) {
        gamePauseWithDelaySignal->Dispatch(false, 0.0f);
    }
    // Sent after the save or the resume and before the next stage is announced, so its listeners
    // find those effects already requested.
    tutorialStageCompletedSignal->Dispatch(stageNum);
    StartNextStage();
}

// A negative completeInd skips the loop and leaves the record untouched; with 3, listeners hear 0,
// 1, 2 and 3 as completed, including those already announced earlier.
void TutorManager::CompleteAllPrevious(int completeInd) {
    // Objects of skipped or earlier stages close too.
    for (int i = 0; i <= completeInd; ++i) {
        CurrentStageInfo.CurrentState = TutorStageInfo::State::Completed;
        CurrentStageInfo.StageNum = i;
        onTutorStageChangeSignal->Dispatch(&CurrentStageInfo);
    }
}

void TutorManager::ProcessEvent(TutorEvent event) {
    const TutorStageRule* rule = CurrentRule();
    if (rule == nullptr) return;
    if (rule->Tutor == TutorStageInfo::Type::Main && !progressManager->IsTutorLevel()) return;
    // A failed drop is handled apart from completion: it can only send the tutorial back, and the
    // table's -1 makes it do nothing.
    if (event == TutorEvent::TowerDropFailed) {
        if (rule->FailedDropReturnsTo >= 0) ReturnToPreviousStep(rule->FailedDropReturnsTo);
    } else if (rule->IsCompletedBy(event)) {
        CompleteStage(CurrentStageInfo.StageNum);
    }
}

void TutorManager::ProcessStageCellBought(int stage) { CompleteStage(stage); }

const TutorStageRule* TutorManager::CurrentRule() const {
    return TutorStageRules::Find(CurrentStageInfo.TutorType, CurrentStageInfo.StageNum);
}

void TutorManager::StartNextStage() {
    CurrentStageInfo.StageNum += 1;
    CurrentStageInfo.CurrentState = TutorStageInfo::State::Started;
    AnnounceStarted();
}

void TutorManager::ReturnToPreviousStep(int previous) {
    CompleteAllPrevious(CurrentStageInfo.StageNum);
    // One less than the target, because StartNextStage adds one: a failed drop at stage 3 that
    // returns to 2 closes 0 to 3, sets 1 here and then announces 2 as started.
    CurrentStageInfo.StageNum = previous - 1;
    StartNextStage();
}

void TutorManager::AnnounceStarted() {
    Debugger::Log(std::string("Tutorial ") + TypeName(CurrentStageInfo.TutorType) + " stage " +
                      std::to_string(CurrentStageInfo.StageNum) + " started",
                  LogsCategory::Log);
    onTutorStageChangeSignal->Dispatch(&CurrentStageInfo);
}

}  // namespace Hexhold
