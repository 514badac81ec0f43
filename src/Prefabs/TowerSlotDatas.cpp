/*
 * Walks AllTowerTypes and stops at the first kind not below BaseNOTUSETHIS, pairing each earlier
 * one with its name.
 */
#include "Prefabs/TowerSlotDatas.h"

namespace Hexhold {

std::vector<TowerSlotUIData> TowerSlotDatas::All() {
    std::vector<TowerSlotUIData> datas;
    for (TowerType type : AllTowerTypes) {
        if (static_cast<int>(type) >= static_cast<int>(TowerType::BaseNOTUSETHIS)) break;
        datas.push_back({type, ToString(type)});
    }
    return datas;
}

}  // namespace Hexhold
