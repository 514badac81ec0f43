#pragma once
#include <vector>

namespace Hexhold {

class EnemyBarracksView;

// Holds the level's standing barracks.
class EnemiesManager {
public:
    // Barracks of both kinds that are set up and not yet destroyed or completed.
    std::vector<EnemyBarracksView*> EnemyBarracks;

    // A level's scene has loaded: the last level's barracks are gone.
    void Reset() { EnemyBarracks.clear(); }
};

}  // namespace Hexhold
