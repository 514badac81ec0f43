#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "Platform/Framework/Context.h"
#include "Platform/Math.h"
#include "PriorityQueue.h"

namespace Hexhold {

class EnemiesManager;
class FieldHex;
class HexManager;

// Finds the paths enemy units walk (A* over the cell graph) and answers whether occupying a cell
// would cut some barrack off from the base.
//
// The search is the game's A*: no closed set (a cell reached again more cheaply is queued again,
// and an older entry of it is still expanded with its current cost), the goal reached when it is
// dequeued, equal priorities going to the entry queued first, neighbours visited in the lattice's
// fixed order, straight-line distances between the cells' world positions as step costs and as
// heuristic. Its working tables are dense arrays indexed by HexManager's cell numbers and reused
// from one search to the next; the open list is a heap ordered by (priority, insertion order),
// which dequeues exactly the entries a front-to-back scan of a list would.
class PathfindingManager {
public:
    void Inject(Platform::Framework::Injector& in) {
        in(hexManager);
        in(enemiesManager);
    }

    // From start to goal, both included, in walking order; empty when the goal cannot be reached
    // (a found path always holds at least the start). The start need not be walkable; every other
    // cell of the path must be. additionalBlockedFieldHex counts as not walkable for this search.
    std::vector<FieldHex*> FindPath(FieldHex* start, FieldHex* goal, FieldHex* additionalBlockedFieldHex = nullptr);
    // FindPath, or (start, goal) when that finds nothing.
    std::vector<FieldHex*> FindPathSafe(FieldHex* start, FieldHex* goal, FieldHex* additionalBlockedFieldHex = nullptr);
    // False when some barrack whose current path crosses the cell would have no path to the base
    // with the cell occupied.
    bool IsWillBePathFromEnemiesToPlayerBase(FieldHex* fieldHexThatBeBlocked);

private:
    // A cell's walkable-or-not neighbours in lattice order with the lengths of the steps to them,
    // taken once per cell from HexManager's neighbour lists.
    struct CellLinks {
        int count = -1;  // -1: not taken yet
        std::array<int, 6> neighbours{};
        std::array<float, 6> lengths{};
    };
    // For one (start, goal) pair on one state of the map: whether the goal is reachable, and which
    // cells it cannot be reached without.
    struct SeparatorTable {
        int start = -1;
        int goal = -1;
        bool goalReachable = false;
        std::vector<uint8_t> separates;
    };

    static float Heuristic(const Platform::Vector3& a, const Platform::Vector3& b);
    bool EnsureTables();
    const CellLinks& LinksOf(int cell);
    // Walkability of every numbered cell, read once per change of the map rather than per step.
    void RefreshWalkability();
    std::vector<FieldHex*> ReconstructPath(int current) const;
    // Exactly whether FindPath(start, goal, blocked) finds a path, answered from a table of the
    // cells that separate the two, built once per map state instead of searching per cell.
    bool PathWouldRemain(FieldHex* start, FieldHex* goal, FieldHex* blocked);
    const SeparatorTable& SeparatorsFor(int start, int goal);
    void BuildSeparators(SeparatorTable& table);

    HexManager* hexManager = nullptr;
    EnemiesManager* enemiesManager = nullptr;

    PriorityQueue<int> openSet;
    std::vector<int> cameFrom;            // -1: no predecessor
    std::vector<float> gScore;            // valid where scoreStamp equals searchStamp
    std::vector<uint32_t> scoreStamp;
    uint32_t searchStamp = 0;
    // The cost a cell had when it was last expanded in this search (valid where expandedStamp
    // equals searchStamp): expanding it again at the same cost would change nothing.
    std::vector<float> expandedScore;
    std::vector<uint32_t> expandedStamp;
    std::vector<CellLinks> links;
    uint64_t linksGridVersion = 0;
    std::vector<uint8_t> walkable;
    uint64_t walkableGridVersion = 0;
    uint64_t walkableVersion = 0;

    std::vector<SeparatorTable> separatorTables;
    uint64_t separatorsGridVersion = 0;
    uint64_t separatorsWalkabilityVersion = 0;
    // Depth-first scratch for the separator tables, valid where visitStamp equals dfsStamp.
    std::vector<uint32_t> visitStamp;
    uint32_t dfsStamp = 0;
    std::vector<int> discovery;
    std::vector<int> lowLink;
    std::vector<int> parent;
    std::vector<int> nextSlot;
    std::vector<uint8_t> besideStart;
    std::vector<int> dfsStack;
};

}  // namespace Hexhold
