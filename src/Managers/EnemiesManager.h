#pragma once
#include <vector>

namespace Hexhold {

class EnemyBarracksView;

// Holds the level's standing barracks.
class EnemiesManager {
public:
    // Barracks of both kinds that are set up and not yet destroyed or completed.
    std::vector<EnemyBarracksView*> EnemyBarracks;
};

}  // namespace Hexhold
