#pragma once

namespace Hexhold {

// The one shared, mutable record of the tutorial's current stage, passed by reference with every
// change: listeners read it during the dispatch, the manager changes it for the next one.
struct TutorStageInfo {
    enum class Type : int { Main = 0, Lobby = 1 };
    enum class State : int { NotStarted = 0, Started = 1, Completed = 2 };

    Type TutorType = Type::Main;
    State CurrentState = State::NotStarted;
    int StageNum = -1;
};

}  // namespace Hexhold
