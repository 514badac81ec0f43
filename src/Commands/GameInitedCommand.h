#pragma once
#include "Platform/Framework/Context.h"

namespace Hexhold {

class ProgressManager;
class ScenesLoader;

// After the managers are up: records the first launch, opens the lobby once the tutorial level
// has been passed, and closes the start-up measurement.
class GameInitedCommand {
public:
    void Inject(Platform::Framework::Injector& in) {
        in(progressManager);
        in(scenesLoader);
    }
    void Execute();

private:
    ProgressManager* progressManager = nullptr;
    ScenesLoader* scenesLoader = nullptr;
};

}  // namespace Hexhold
