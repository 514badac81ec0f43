#pragma once
#include "Platform/Component.h"
#include "Platform/Routine.h"

namespace Hexhold {

// The persistent routine runner: routines started here outlive the scene and the object that
// started them. The first instance wins; a later one removes its own object.
class CoroutineExecutor : public Platform::Component {
public:
    static CoroutineExecutor* Instance;

    // Starts the routine on the shared runner; a world without one (tools) runs it on its own
    // persistent runner.
    static Platform::RoutineHandle StartPersistent(Platform::Routine routine);

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Hexhold
