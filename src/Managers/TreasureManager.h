#pragma once
#include "Platform/Framework/Context.h"

namespace Hexhold {

class Config;
class ProgressManager;

// Which treasures of each configured level are still to be found, kept in
// ProgressManager.TreasuresOnLevels by the treasures' local ids.
class TreasureManager {
public:
    void Inject(Platform::Framework::Injector& in) {
        in(progressManager);
        in(config);
    }

    // On a fresh record: every treasure of every configured level is available (saved later).
    void Init();
    // Whether the treasure with this local id on the chosen level is still to be found.
    bool CanSpawn(int treasureId) const;
    // Whether the chosen level still has a treasure to be found (the lobby's hint).
    bool HasLevelTreasures() const;

private:
    ProgressManager* progressManager = nullptr;
    Config* config = nullptr;
};

}  // namespace Hexhold
