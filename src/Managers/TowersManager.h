#pragma once
#include <vector>

namespace Hexhold {

class TowerView;

// Owns the towers of the running level.
class TowersManager {
public:
    // Every live tower of the level, in build order.
    std::vector<TowerView*> Towers;

    // A level's scene has loaded: the last level's towers are gone.
    void Reset() { Towers.clear(); }
};

}  // namespace Hexhold
