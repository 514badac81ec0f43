#pragma once
#include <vector>

#include "Views/UI/TowerSlotUIData.h"

namespace Hexhold {

// What the build slots and the upgrade cards show of each tower kind.
struct TowerSlotDatas {
    // Every kind a slot may offer: the base kinds, which come before BaseNOTUSETHIS (the merge
    // products come after it).
    static std::vector<TowerSlotUIData> All();
};

}  // namespace Hexhold
