#pragma once
#include "Platform/Framework/Context.h"

namespace Hexhold {

class ProgressManager;

// The player's in-level experience. The values live in ProgressManager; this manager owns the
// rules for adding to them.
class PlayerXPManager {
public:
    void Inject(Platform::Framework::Injector& in) { in(progressManager); }

    // Adds experience to the level's collected total; nothing in the first level (no level passed
    // yet).
    void AddXp(float xpAmount);

private:
    ProgressManager* progressManager = nullptr;
};

}  // namespace Hexhold
