#pragma once
#include <string>

#include "Platform/Rendering/Sprites.h"
#include "Types/TowerType.h"

namespace Hexhold {

// What a build slot shows for one tower kind: set with the build panel, one entry per kind that
// may take a slot.
struct TowerSlotUIData {
    Hexhold::TowerType TowerType = Hexhold::TowerType::MachineGun;
    // The kind's icon: a simple shape in the kind's colour.
    Platform::Sprite Icon;
    std::string TowerName;
};

}  // namespace Hexhold
