/*
 * Listens to three tutorial signals once the base fixture is up and appends what each one carries
 * to a vector, so tests can compare whole sequences rather than only the final state. A typical
 * test sets the running stage with At, drops old entries with Forget, acts on the manager, then
 * compares the vectors with values built by Done and Begun. The listeners are keyed by the fixture
 * and capture it, so TearDown removes them before the base is torn down.
 */
#pragma once
// The game's context with small inline maps (MapFixture), and a record of every change the
// tutorial announces, of the completions it reports and of the pauses it asks for.
#include <string>
#include <vector>

#include "Managers/TutorManager.h"
#include "MapManager/MapFixture.h"

class TutorFixture : public MapFixture {
public:
    // A copy by value: the signal hands out a pointer to a record that later changes overwrite, so
    // keeping the pointer would make old entries show the newest stage.
    struct Change {
        Hexhold::TutorStageInfo::Type type;
        Hexhold::TutorStageInfo::State state;
        int stage;
        bool operator==(const Change&) const = default;
    };
    struct Pause {
        bool isPause;
        float delay;
        bool operator==(const Pause&) const = default;
    };

protected:
    void SetUp() override {
        MapFixture::SetUp();
        tutor = Get<Hexhold::TutorManager>();
        Get<Hexhold::OnTutorStageChangeSignal>()->AddListener(this, [this](Hexhold::TutorStageInfo* info) {
            changes.push_back({info->TutorType, info->CurrentState, info->StageNum});
        });
        Get<Hexhold::TutorialStageCompletedSignal>()->AddListener(this,
                                                                  [this](int stage) { completed.push_back(stage); });
        Get<Hexhold::GamePauseWithDelaySignal>()->AddListener(this, [this](bool isPause, float delay) {
            pauses.push_back({isPause, delay});
        });
    }
    void TearDown() override {
        Get<Hexhold::OnTutorStageChangeSignal>()->RemoveAllListeners(this);
        Get<Hexhold::TutorialStageCompletedSignal>()->RemoveAllListeners(this);
        Get<Hexhold::GamePauseWithDelaySignal>()->RemoveAllListeners(this);
        MapFixture::TearDown();
    }

    // The record as a stage of the given tutorial had been started, without announcing it.
    void At(int stage, Hexhold::TutorStageInfo::Type type = Hexhold::TutorStageInfo::Type::Main) {
        tutor->CurrentStageInfo.TutorType = type;
        tutor->CurrentStageInfo.CurrentState = Hexhold::TutorStageInfo::State::Started;
        tutor->CurrentStageInfo.StageNum = stage;
    }
    void Forget() {
        changes.clear();
        completed.clear();
        pauses.clear();
    }
    // The tutorial level is the one played with no level passed yet, hence both zeros.
    void PlayTutorialLevel() {
        progress->MaxPassedActualLevelNum = 0;
        progress->ChosenLevelNumToPlay = 0;
    }

    // Takes the stage first so that Main can be the default, though Change itself starts with the
    // type.
    static Change Done(int stage, Hexhold::TutorStageInfo::Type type = Hexhold::TutorStageInfo::Type::Main) {
        return {type, Hexhold::TutorStageInfo::State::Completed, stage};
    }
    static Change Begun(int stage, Hexhold::TutorStageInfo::Type type = Hexhold::TutorStageInfo::Type::Main) {
        return {type, Hexhold::TutorStageInfo::State::Started, stage};
    }

    Hexhold::TutorManager* tutor = nullptr;
    std::vector<Change> changes;
    std::vector<int> completed;
    std::vector<Pause> pauses;
};

// Makes failed comparisons readable: Done(2) prints as "Main Completed 2".
inline std::ostream& operator<<(std::ostream& os, const TutorFixture::Change& c) {
    return os << (c.type == Hexhold::TutorStageInfo::Type::Lobby ? "Lobby " : "Main ")
              << (c.state == Hexhold::TutorStageInfo::State::Started
                      ? "Started "
                      : (c.state == Hexhold::TutorStageInfo::State::Completed ? "Completed " : "NotStarted "))
              << c.stage;
}
