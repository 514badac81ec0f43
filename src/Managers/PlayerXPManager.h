#pragma once
#include "Platform/Framework/Context.h"
#include "Utils/Signals.h"

namespace Hexhold {

class ProgressManager;

// The player's in-level experience. The values live in ProgressManager; this manager owns the
// rules for adding to them.
class PlayerXPManager {
public:
    void Inject(Platform::Framework::Injector& in) {
        in(progressManager);
        in(onPlayerXPUpdatedSignal);
    }

    // Adds experience to the level's collected total and has the XP bar redraw; nothing in the
    // first level (no level passed yet).
    void AddXp(float xpAmount);

private:
    ProgressManager* progressManager = nullptr;
    OnPlayerXPUpdatedSignal* onPlayerXPUpdatedSignal = nullptr;
};

}  // namespace Hexhold
