#pragma once
#include "Types/TowerType.h"

namespace Hexhold {

class FieldHex;

// What an autoplay strategy wants done next: nothing yet, a tap on a cell for sale, or a tower of
// a kind taken from its build slot onto an owned cell.
struct AutoplayMove {
    enum class Kind { Wait, BuyCell, BuildTower };

    Kind What = Kind::Wait;
    FieldHex* Cell = nullptr;
    TowerType Tower = TowerType::MachineGun;

    static AutoplayMove Wait() { return {}; }
    static AutoplayMove Buy(FieldHex* cell) { return {Kind::BuyCell, cell, TowerType::MachineGun}; }
    static AutoplayMove Build(FieldHex* cell, TowerType tower) { return {Kind::BuildTower, cell, tower}; }
};

}  // namespace Hexhold
