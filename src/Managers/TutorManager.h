#pragma once
#include "Managers/TutorStageRules.h"
#include "Platform/Framework/Context.h"
#include "Types/TutorStageInfo.h"
#include "Utils/Signals.h"

namespace Hexhold {

class HexManager;
class ItemsManager;
class ProgressManager;

// Keeps the numbered stages of the two tutorials and broadcasts every change of the current stage.
// What each stage allows and what completes it is the stage table (TutorStageRules): the views and
// managers ask it, and tell the manager what the player did; only the manager completes stages.
//
// Dispatches are synchronous: a listener that completes a stage from inside a change notification
// nests the next change inside the current one.
class TutorManager {
public:
    void Inject(Platform::Framework::Injector& in) {
        in(progressManager);
        in(hexManager);
        in(itemsManager);
        in(onTutorStageChangeSignal);
        in(onSceneViewLoadedSignal);
        in(gamePauseWithDelaySignal);
        in(tutorialStageCompletedSignal);
        in(onMapCreatedSignal);
    }

    // The one shared record of the current stage, handed by address with every change.
    TutorStageInfo CurrentStageInfo;

    // Called once by the start-up command: the tutorial starts when its level and HUD are there.
    void Init();

    void ProcessSceneLoaded(const SceneInfo* info);
    void ProcessMapCreated();

    // The main tutorial starts in the tutorial level once both the map and the HUD exist.
    void CheckForMainTutorStart();
    // Pauses the game and starts stage 0.
    void StartMainTutor();
    // The lobby tutorial starts once, when the player first can afford a tower upgrade.
    void CheckForLobbyTutorStart();
    void StartLobbyTutor();

    // Every stage up to `stageNum` is announced completed (earliest first), then the next starts.
    // A stage other than the current one is honoured as passed; below 0 nothing is announced
    // completed and the stage after the current one starts.
    void CompleteStage(int stageNum);
    // What the player did: completes the current stage when the table says it does, or starts an
    // earlier stage again (a failed drop). The main tutorial's stages react in the tutorial level only.
    void ProcessEvent(TutorEvent event);
    // A cell whose purchase stage is `stage` was bought at that stage: the stage is completed.
    void ProcessStageCellBought(int stage);
    // The rule of the current stage; none for a stage the table does not list.
    const TutorStageRule* CurrentRule() const;

    // The current stage number plus one starts.
    void StartNextStage();
    // Announces stages 0..completeInd as completed, in order, leaving the record at completeInd.
    void CompleteAllPrevious(int completeInd);
    // Closes the stages up to the current one, then starts stage `previous` again (a failed drop of
    // a tower at stage 3 or 7 goes back to 2 or 6).
    void ReturnToPreviousStep(int previous);

    bool MapCreated() const { return mapCreated; }
    bool GamePanelLoaded() const { return gamePanelLoaded; }

private:
    void AnnounceStarted();

    ProgressManager* progressManager = nullptr;
    HexManager* hexManager = nullptr;
    ItemsManager* itemsManager = nullptr;
    OnTutorStageChangeSignal* onTutorStageChangeSignal = nullptr;
    OnSceneViewLoadedSignal* onSceneViewLoadedSignal = nullptr;
    GamePauseWithDelaySignal* gamePauseWithDelaySignal = nullptr;
    TutorialStageCompletedSignal* tutorialStageCompletedSignal = nullptr;
    OnMapCreatedSignal* onMapCreatedSignal = nullptr;

    // Set once and never reset: a restart of the tutorial level starts it again with its map.
    bool mapCreated = false;
    bool gamePanelLoaded = false;
    bool inited = false;
};

}  // namespace Hexhold
