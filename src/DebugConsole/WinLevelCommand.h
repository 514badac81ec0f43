#pragma once
#include "Platform/Framework/Context.h"

namespace Hexhold {

class Config;
class ProgressManager;
class ScenesLoader;

// The level was won: opens the towers this win unlocks and loads the win panel, which grants the
// rewards, advances the level and saves. Created afresh for every dispatch; a level that already
// has its outcome is left alone.
class WinLevelCommand {
public:
    void Inject(Platform::Framework::Injector& in) {
        in(progressManager);
        in(scenesLoader);
        in(config);
    }
    void Execute();

    // Only a win of the newest level opens towers: every configured kind whose WinLevelToUnlock
    // is positive and at most the level's number, in configuration order.
    static void OpenUnlockedTowers(ProgressManager& progressManager, const Config& config);

private:
    ProgressManager* progressManager = nullptr;
    ScenesLoader* scenesLoader = nullptr;
    Config* config = nullptr;
};

}  // namespace Hexhold
