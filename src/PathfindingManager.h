#pragma once
#include <array>
#include <cstdint>
#include <limits>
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
// and reused from one search to the next, each search setting back only the entries the last one
// wrote; the open list is a bucket queue that dequeues exactly the entries a front-to-back scan of
// a list would.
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
    // cell and map from HexManager's neighbour lists.
    struct CellLinks {
        std::array<int, 6> neighbours{};
        std::array<float, 6> lengths{};
        int count = -1;  // -1: not taken yet
    };
    // The steps a search may take from a cell: all six slots, in lattice order, each leading to a
    // walkable neighbour's node or to the dead end (node 0), taken again whenever walkability has
    // changed. Every slot is tried without a branch; a dead end never improves. One cache line.
    struct alignas(64) CellSteps {
        std::array<int, 6> to{};
        std::array<float, 6> lengths{};
        uint64_t walkableEpoch = 0;  // the walkability the steps were taken from; 0: never
    };
    // One cell's entry in the working tables. Nodes are numbered one above their cells: node 0
    // is the dead end, reached at a cost no step beats, which is where missing and unwalkable
    // neighbours lead. Eight bytes: the mark of a node expanded at its present cost rides in the
    // top bit of the predecessor's number.
    struct SearchNode {
        float gScore = std::numeric_limits<float>::infinity();  // infinite: not reached
        uint32_t link = 0;  // the predecessor's node (0: none), with Expanded once expanded at gScore
    };
    static constexpr uint32_t Expanded = 0x80000000u;
    static constexpr int DeadEnd = 0;
    static SearchNode DeadEndNode() {
        return {-std::numeric_limits<float>::infinity(), static_cast<uint32_t>(DeadEnd) | Expanded};
    }
    static int CameFrom(const SearchNode& node) { return static_cast<int>(node.link & ~Expanded); }
    static int NodeOf(int cell) { return cell + 1; }
    static int CellOf(int node) { return node - 1; }

    static float Distance(const Platform::Vector3& a, const Platform::Vector3& b);
    bool EnsureTables();
    const CellLinks& LinksOf(int cell) {
        const CellLinks& cellLinks = links[static_cast<size_t>(cell)];
        return cellLinks.count >= 0 ? cellLinks : TakeLinks(cell);
    }
    // Takes the cell's links from the neighbour list.
    const CellLinks& TakeLinks(int cell);
    const CellSteps& StepsOf(int cell) {
        const CellSteps& cellSteps = steps[static_cast<size_t>(cell)];
        return cellSteps.walkableEpoch == walkabilityEpoch ? cellSteps : TakeSteps(cell);
    }
    const CellSteps& TakeSteps(int cell);
    // Walkability of every numbered cell, read once per change of the map rather than per step.
    void RefreshWalkability();
    std::vector<FieldHex*> ReconstructPath(int node) const;

    // Exactly whether FindPath(start, goal, blocked) finds a path. FindPath finds one exactly when
    // the goal can be reached at all, so this is a question of connectivity, answered from one
    // depth-first pass over the walkable cells from the goal per state of the map.
    bool PathWouldRemain(FieldHex* start, FieldHex* goal, FieldHex* blocked);
    void BuildGoalTree(int goal);
    // Whether removing `blocked` cuts `cell` (a walkable cell reached by the pass) from the goal.
    bool CutsFromGoal(int blocked, int cell) const;

    HexManager* hexManager = nullptr;
    EnemiesManager* enemiesManager = nullptr;

    // The open list's buckets: the longest step spans this many of them.
    static constexpr float BucketsPerStep = 32.0f;
    PriorityQueue<int> openSet;
    std::vector<SearchNode> nodes;             // by node
    std::vector<Platform::Vector3> positions;  // by node
    std::vector<int> touched;                  // the nodes the last search wrote, to be made fresh for the next
    std::vector<CellLinks> links;
    std::vector<CellSteps> steps;
    float longestStep = 0.0f;  // of the links taken so far
    uint64_t linksGridVersion = 0;
    std::vector<uint8_t> walkable;
    uint64_t walkableGridVersion = 0;
    uint64_t walkableVersion = 0;
    uint64_t walkabilityEpoch = 0;  // counts the rebuilds of `walkable`; 0 before the first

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
