/*
 * Fills the name list from AllTowerTypes, clearing it first so repeated calls add no duplicates.
 */
#include "ScriptableObjects/IdsScriptableObject.h"

#include "Types/TowerType.h"

namespace Hexhold {

void IdsScriptableObject::AddTowerNames() {
    TowerTypesEnumNames.clear();
    for (TowerType type : AllTowerTypes) TowerTypesEnumNames.emplace_back(ToString(type));
}

}  // namespace Hexhold
