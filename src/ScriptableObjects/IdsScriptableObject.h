#pragma once
#include <string>
#include <vector>

namespace Hexhold {

// Editor data: the names of every tower kind, for drop-down choices in tools.
struct IdsScriptableObject {
    std::vector<std::string> TowerTypesEnumNames;
    void AddTowerNames();
};

}  // namespace Hexhold
