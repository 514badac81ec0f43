#pragma once
#include <string>

#include "Types/TowerType.h"

namespace Hexhold {

// What a build slot shows for one tower kind: set with the build panel, one entry per kind that
// may take a slot.
struct TowerSlotUIData {
    Hexhold::TowerType TowerType = Hexhold::TowerType::MachineGun;
    std::string TowerName;
};

}  // namespace Hexhold
