/*
 * Counts the steps between two cells by a breadth-first search that finds neighbours by position,
 * scanning the whole cell list for each of the six offsets.
 */
#include "Views/EditorHexHelper.h"

#include <deque>
#include <unordered_map>

#include "Platform/Transform.h"
#include "Views/FieldHex.h"

namespace Hexhold {

namespace {
// Columns lie 0.9 apart in x and are shifted by 0.5 in z; cells within a column lie 1 apart.
const Platform::Vector3 Offsets[6] = {
    {0.9f, 0.0f, 0.5f},  {0.9f, 0.0f, -0.5f}, {-0.9f, 0.0f, -0.5f},
    {-0.9f, 0.0f, 0.5f}, {0.0f, 0.0f, 1.0f},  {0.0f, 0.0f, -1.0f},
};

// The engine's position equality: squared distance below 1e-10.
bool SamePosition(const Platform::Vector3& a, const Platform::Vector3& b) {
    // Height counts too, so cells at different heights are not neighbours.
    const Platform::Vector3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z < 1e-10f;
}

FieldHex* HexAt(const Platform::Vector3& position, const std::vector<FieldHex*>& allHexes) {
    for (FieldHex* hex : allHexes)
        if (SamePosition(hex->transform()->position(), position)) return hex;
    return nullptr;
}
}  // namespace

int EditorHexHelper::GetHexDistanceToBase(FieldHex* startHex, FieldHex* targetHex,
                                          const std::vector<FieldHex*>& allHexes) {
    if (startHex == targetHex) return 0;
    std::unordered_map<const FieldHex*, int> depths{{startHex, 0}};
    std::deque<FieldHex*> queue{startHex};
    while (!queue.empty()) {
        FieldHex* current = queue.front();
        queue.pop_front();
        const int depth = depths[current] + 1;
        const Platform::Vector3 position = current->transform()->position();
        for (const Platform::Vector3& offset : Offsets) {
            FieldHex* neighbour = HexAt(position + offset, allHexes);
            if (neighbour == nullptr || depths.count(neighbour) != 0) continue;
            depths[neighbour] = depth;
            // Cells leave the queue in order of depth, so the first arrival is by a shortest path:
            // a target next to a cell of depth 1 returns 2.
            if (neighbour == targetHex) return depth;
            queue.push_back(neighbour);
        }
    }
    // No chain of neighbouring cells in allHexes leads to the target.
    return -1;
}

}  // namespace Hexhold
