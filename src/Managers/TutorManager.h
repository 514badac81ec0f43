#pragma once
#include "Managers/TutorStageInfo.h"
#include "Platform/Framework/Context.h"
#include "Utils/Signals.h"

namespace Hexhold {

class ProgressManager;

// Keeps the numbered stages of the two tutorials and broadcasts every change of the current stage;
// the views and managers decide by stage number what to show, allow or forbid.
class TutorManager {
public:
    void Inject(Platform::Framework::Injector& in) {
        in(progressManager);
        in(onTutorStageChangeSignal);
        in(gamePauseWithDelaySignal);
        in(tutorialStageCompletedSignal);
    }

    TutorStageInfo CurrentStageInfo;

    // Every stage up to `stageNum` is announced completed (earliest first), then the next starts.
    // A stage other than the current one is honoured as passed.
    void CompleteStage(int stageNum);

private:
    void CompleteAllPrevious(int completeInd);
    void StartNextStage();

    ProgressManager* progressManager = nullptr;
    OnTutorStageChangeSignal* onTutorStageChangeSignal = nullptr;
    GamePauseWithDelaySignal* gamePauseWithDelaySignal = nullptr;
    TutorialStageCompletedSignal* tutorialStageCompletedSignal = nullptr;
};

}  // namespace Hexhold
