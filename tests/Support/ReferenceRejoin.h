#pragma once
// The re-join of a barrack's path as the game describes it, done literally: one breadth-first step
// count per path point, then the path search to the point picked. The units' shared and single-walk
// planning is checked against it and measured against it.
#include <limits>
#include <vector>

#include "Managers/HexManager.h"
#include "PathfindingManager.h"
#include "Views/FieldHex.h"

namespace Reference {

inline std::vector<Hexhold::FieldHex*> Rejoin(Hexhold::HexManager& hexManager, Hexhold::PathfindingManager& pathfinding,
                                              Hexhold::FieldHex* current,
                                              const std::vector<Hexhold::FieldHex*>& originPath) {
    if (current == nullptr) return {};
    int picked = -1;
    int best = std::numeric_limits<int>::max();
    for (size_t i = 0; i < originPath.size(); ++i) {
        const int d = hexManager.GetHexDistance(current, originPath[i]);
        if (d < 0) continue;  // not connected: no point to head for
        if (d <= best) {
            best = d;
            picked = static_cast<int>(i);
        }
    }
    if (picked < 0) return {};
    std::vector<Hexhold::FieldHex*> path = pathfinding.FindPathSafe(current, originPath[static_cast<size_t>(picked)]);
    if (path.empty()) return {};
    size_t from = static_cast<size_t>(picked);
    if (originPath[from] == path.back()) ++from;
    path.insert(path.end(), originPath.begin() + static_cast<std::ptrdiff_t>(from), originPath.end());
    return path;
}

}  // namespace Reference
