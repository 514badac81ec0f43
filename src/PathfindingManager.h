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
// and an older entry of it is still taken out with the cell's current cost), the goal reached
// when it is dequeued, equal priorities going to the entry queued first, neighbours visited in the
// lattice's fixed order, straight-line distances between the cells' world positions as step
// costs and as heuristic. Its working tables are dense arrays indexed by HexManager's cell numbers
// and reused from one search to the next; the open list is a heap ordered by (priority, insertion
// order), which dequeues exactly the entries a front-to-back scan of a list would.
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
    // A cell's neighbours in lattice order with the lengths of the steps to them, taken once per
    // cell and map from HexManager's neighbour lists, and which of them are walkable, taken again
    // whenever walkability has changed. One cache line per cell.
    struct alignas(64) CellLinks {
        std::array<int, 6> neighbours{};
        std::array<float, 6> lengths{};
        uint64_t walkableEpoch = 0;  // the walkability the mask was taken from
        int count = -1;              // -1: not taken yet
        uint32_t walkableMask = 0;   // bit k: neighbours[k] is walkable
    };
    // One cell's entry in the working tables, valid for the search whose stamp it carries, with
    // the cell's position beside it so that reaching a cell reads one place in memory.
    struct SearchNode {
        float gScore = 0;
        float heuristic = 0;      // to the goal, computed when the search first reaches the cell
        float expandedScore = 0;  // gScore at its last expansion; NaN before the first
        int cameFrom = -1;        // -1: no predecessor
        uint32_t stamp = 0;
        Platform::Vector3 position{0.0f};
    };

    static float Distance(const Platform::Vector3& a, const Platform::Vector3& b);
    bool EnsureTables();
    const CellLinks& LinksOf(int cell) {
        const CellLinks& cellLinks = links[static_cast<size_t>(cell)];
        if (cellLinks.count >= 0 && cellLinks.walkableEpoch == walkabilityEpoch) return cellLinks;
        return TakeLinks(cell);
    }
    // Takes the cell's links from the neighbour list, or its walkable mask after a change.
    const CellLinks& TakeLinks(int cell);
    // Walkability of every numbered cell, read once per change of the map rather than per step.
    void RefreshWalkability();
    std::vector<FieldHex*> ReconstructPath(int current) const;

    // Exactly whether FindPath(start, goal, blocked) finds a path. FindPath finds one exactly when
    // the goal can be reached at all, so this is a question of connectivity, answered from one
    // depth-first pass over the walkable cells from the goal per state of the map.
    bool PathWouldRemain(FieldHex* start, FieldHex* goal, FieldHex* blocked);
    void BuildGoalTree(int goal);
    // Whether removing `blocked` cuts `cell` (a walkable cell reached by the pass) from the goal.
    bool CutsFromGoal(int blocked, int cell) const;

    HexManager* hexManager = nullptr;
    EnemiesManager* enemiesManager = nullptr;

    PriorityQueue<int> openSet;
    std::vector<SearchNode> nodes;
    uint32_t searchStamp = 0;
    std::vector<CellLinks> links;
    uint64_t linksGridVersion = 0;
    std::vector<uint8_t> walkable;
    uint64_t walkableGridVersion = 0;
    uint64_t walkableVersion = 0;
    uint64_t walkabilityEpoch = 0;  // counts the rebuilds of `walkable`

    // The depth-first tree over the walkable cells from the goal (Tarjan's discovery numbers and
    // low links), valid for treeGoal on the map state of the two versions.
    int treeGoal = -1;
    uint64_t treeGridVersion = 0;
    uint64_t treeWalkabilityVersion = 0;
    size_t treeSize = 0;
    std::vector<int> discovery;  // -1: not reached from the goal
    std::vector<int> lowLink;
    std::vector<int> finish;  // one past the last discovery number inside the cell's subtree
    std::vector<int> firstChild;
    std::vector<int> nextSibling;
    std::vector<int> treeParent;
    std::vector<int> nextSlot;
    std::vector<int> dfsStack;
};

}  // namespace Hexhold
