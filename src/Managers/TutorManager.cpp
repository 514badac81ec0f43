/*
 * Drives the main and lobby tutorials through one shared CurrentStageInfo, changed in place and
 * sent to listeners at every step. Scene and map signals start a tutorial; CompleteStage then
 * closes the stages up to the given one and opens the next, and ReturnToPreviousStep reopens an
 * earlier one. Init must run after injection, because it subscribes only to signals that are
 * present.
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
    if (onSceneViewLoadedSignal != nullptr)
        onSceneViewLoadedSignal->AddListener(this, &TutorManager::ProcessSceneLoaded);
    if (onMapCreatedSignal != nullptr) onMapCreatedSignal->AddListener(this, &TutorManager::ProcessMapCreated);
}

void TutorManager::ProcessSceneLoaded(const SceneInfo* info) {
    // The loading scene's load carries no info.
    if (info == nullptr) return;
    if (info->Type == SceneType::GamePanel) {
        gamePanelLoaded = true;
        // The panel and the map may become ready in either order; both handlers run this check,
        // and the later one starts the tutorial.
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
    if (progressManager == nullptr || !progressManager->IsTutorLevel()) return;
    if (mapCreated && gamePanelLoaded) StartMainTutor();
}

void TutorManager::StartMainTutor() {
    // The game's time stands still until the first tower stands (stage 3).
    if (gamePauseWithDelaySignal != nullptr) gamePauseWithDelaySignal->Dispatch(true, 0.0f);
    // The main tutorial counts from 0, the lobby one from 1.
    CurrentStageInfo.StageNum = 0;
    CurrentStageInfo.TutorType = TutorStageInfo::Type::Main;
    CurrentStageInfo.CurrentState = TutorStageInfo::State::Started;
    AnnounceStarted();
}

void TutorManager::CheckForLobbyTutorStart() {
    if (progressManager == nullptr || itemsManager == nullptr) return;
    if (!progressManager->ShownLobbyTutor && itemsManager->CanUpgradeTurrets()) StartLobbyTutor();
}

void TutorManager::StartLobbyTutor() {
    CurrentStageInfo.StageNum = 1;
    CurrentStageInfo.TutorType = TutorStageInfo::Type::Lobby;
    CurrentStageInfo.CurrentState = TutorStageInfo::State::Started;
    AnnounceStarted();
}

void TutorManager::CompleteStage(int stageNum) {
    CompleteAllPrevious(stageNum);
    // Stage numbers overlap between the two tutorials, so the type decides which side effect
    // applies.
    if (stageNum == 2 && CurrentStageInfo.TutorType == TutorStageInfo::Type::Lobby) {
        // The lobby tutorial never comes back.
        if (progressManager != nullptr) {
            progressManager->ShownLobbyTutor = true;
            progressManager->SaveShownLobbyTutorInfo();
        }
    } else if (stageNum == 3 && CurrentStageInfo.TutorType == TutorStageInfo::Type::Main) {
        if (gamePauseWithDelaySignal != nullptr) gamePauseWithDelaySignal->Dispatch(false, 0.0f);
    }
    // Sent while StageNum still equals the completed stage; StartNextStage then raises it.
    if (tutorialStageCompletedSignal != nullptr) tutorialStageCompletedSignal->Dispatch(stageNum);
    StartNextStage();
}

void TutorManager::CompleteAllPrevious(int completeInd) {
    // Objects of skipped or earlier stages close too.
    for (int i = 0; i <= completeInd; ++i) {
        // CompleteStage(3) announces 0, 1, 2 and 3 as completed, even those closed before, so
        // listeners must accept repeats. StageNum ends at completeInd, which StartNextStage builds
        // on.
        CurrentStageInfo.CurrentState = TutorStageInfo::State::Completed;
        CurrentStageInfo.StageNum = i;
        // Listeners get a pointer to the live record, which the next pass overwrites; one that
        // needs the values later has to copy them.
        if (onTutorStageChangeSignal != nullptr) onTutorStageChangeSignal->Dispatch(&CurrentStageInfo);
    }
}

void TutorManager::StartNextStage() {
    CurrentStageInfo.StageNum += 1;
    CurrentStageInfo.CurrentState = TutorStageInfo::State::Started;
    AnnounceStarted();
}

void TutorManager::ReturnToPreviousStep(int previous) {
    CompleteAllPrevious(CurrentStageInfo.StageNum);
    // One less, because StartNextStage adds one: returning to 4 sets 3 and then starts 4.
    CurrentStageInfo.StageNum = previous - 1;
    StartNextStage();
}

void TutorManager::AnnounceStarted() {
    Debugger::Log(std::string("Tutorial ") + TypeName(CurrentStageInfo.TutorType) + " stage " +
                      std::to_string(CurrentStageInfo.StageNum) + " started",
                  LogsCategory::Log);
    if (onTutorStageChangeSignal != nullptr) onTutorStageChangeSignal->Dispatch(&CurrentStageInfo);
}

}  // namespace Hexhold
