#include "Managers/TutorManager.h"

#include "Managers/ProgressManager.h"

namespace Hexhold {

void TutorManager::CompleteStage(int stageNum) {
    CompleteAllPrevious(stageNum);
    if (stageNum == 2 && CurrentStageInfo.TutorType == TutorStageInfo::Type::Lobby) {
        // The lobby tutorial never comes back.
        progressManager->ShownLobbyTutor = true;
        progressManager->SaveShownLobbyTutorInfo();
    } else if (stageNum == 3 && CurrentStageInfo.TutorType == TutorStageInfo::Type::Main) {
        gamePauseWithDelaySignal->Dispatch(false, 0.0f);
    }
    tutorialStageCompletedSignal->Dispatch(stageNum);
    StartNextStage();
}

void TutorManager::CompleteAllPrevious(int completeInd) {
    // Objects of skipped or earlier stages close too.
    for (int i = 0; i <= completeInd; ++i) {
        CurrentStageInfo.CurrentState = TutorStageInfo::State::Completed;
        CurrentStageInfo.StageNum = i;
        onTutorStageChangeSignal->Dispatch(&CurrentStageInfo);
    }
}

void TutorManager::StartNextStage() {
    CurrentStageInfo.StageNum += 1;
    CurrentStageInfo.CurrentState = TutorStageInfo::State::Started;
    onTutorStageChangeSignal->Dispatch(&CurrentStageInfo);
}

}  // namespace Hexhold
