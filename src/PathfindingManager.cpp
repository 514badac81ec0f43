#include "PathfindingManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Managers/EnemiesManager.h"
#include "Managers/HexManager.h"
#include "Platform/Log.h"
#include "Views/EnemyBarracksView.h"
#include "Views/FieldHex.h"

namespace Hexhold {

float PathfindingManager::Distance(const Platform::Vector3& a, const Platform::Vector3& b) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    const float dz = a.z - b.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

bool PathfindingManager::EnsureTables() {
    if (hexManager == nullptr) {
        Platform::Log::Error("PathfindingManager: no map manager to search on");
        return false;
    }
    if (linksGridVersion != hexManager->GridVersion()) {
        linksGridVersion = hexManager->GridVersion();
        links.clear();
        steps.clear();
        nodes.clear();
        touched.clear();
        positions.clear();
        longestStep = 0.0f;
    }
    const size_t cells = static_cast<size_t>(hexManager->CellCount());
    if (positions.size() < cells + 1) {
        const size_t known = positions.empty() ? 1 : positions.size();
        positions.resize(cells + 1);
        for (size_t node = known; node < cells + 1; ++node)
            positions[node] = hexManager->CellPosition(CellOf(static_cast<int>(node)));
        nodes.resize(cells + 1);
        nodes[DeadEnd] = DeadEndNode();
    }
    if (links.size() < cells) links.resize(cells);
    if (steps.size() < cells) steps.resize(cells);
    RefreshWalkability();
    return true;
}

void PathfindingManager::RefreshWalkability() {
    const size_t cells = static_cast<size_t>(hexManager->CellCount());
    if (walkabilityEpoch != 0 && walkableGridVersion == hexManager->GridVersion() &&
        walkableVersion == FieldHex::WalkabilityVersion() && walkable.size() == cells)
        return;
    walkableGridVersion = hexManager->GridVersion();
    walkableVersion = FieldHex::WalkabilityVersion();
    ++walkabilityEpoch;
    walkable.resize(cells);
    for (size_t i = 0; i < cells; ++i) walkable[i] = hexManager->CellAt(static_cast<int>(i))->Walkable() ? 1 : 0;
}

const PathfindingManager::CellLinks& PathfindingManager::TakeLinks(int cell) {
    CellLinks cellLinks;
    cellLinks.count = 0;
    const Platform::Vector3 from = hexManager->CellPosition(cell);
    for (FieldHex* neighbour : hexManager->GetNeighbours(hexManager->CellAt(cell))) {
        if (cellLinks.count == 6) break;  // a lattice cell has six neighbours at most
        const int index = hexManager->CellIndex(neighbour);
        const float length = Distance(from, hexManager->CellPosition(index));
        cellLinks.neighbours[static_cast<size_t>(cellLinks.count)] = index;
        cellLinks.lengths[static_cast<size_t>(cellLinks.count)] = length;
        longestStep = std::max(longestStep, length);
        ++cellLinks.count;
    }
    // Neighbours come from the baked grid and are numbered already, so the tables keep their
    // size and references into them stay valid; this only matters for a map changed behind
    // the grid.
    EnsureTables();
    links[static_cast<size_t>(cell)] = cellLinks;
    return links[static_cast<size_t>(cell)];
}

const PathfindingManager::CellSteps& PathfindingManager::TakeSteps(int cell) {
    const CellLinks cellLinks = LinksOf(cell);  // a copy: taking links may grow the tables
    CellSteps& cellSteps = steps[static_cast<size_t>(cell)];
    cellSteps.walkableEpoch = walkabilityEpoch;
    cellSteps.to.fill(DeadEnd);
    cellSteps.lengths.fill(0.0f);
    for (int slot = 0; slot < cellLinks.count; ++slot) {
        const size_t s = static_cast<size_t>(slot);
        if (walkable[static_cast<size_t>(cellLinks.neighbours[s])] == 0) continue;
        cellSteps.to[s] = NodeOf(cellLinks.neighbours[s]);
        cellSteps.lengths[s] = cellLinks.lengths[s];
    }
    return cellSteps;
}

std::vector<FieldHex*> PathfindingManager::FindPath(FieldHex* start, FieldHex* goal,
                                                    FieldHex* additionalBlockedFieldHex) {
    if (start == nullptr || goal == nullptr) {
        Platform::Log::Error("PathfindingManager: a path was asked without a start or a goal cell");
        return {};
    }
    if (hexManager == nullptr) {
        Platform::Log::Error("PathfindingManager: no map manager to search on");
        return {};
    }
    const int startIndex = hexManager->CellIndex(start);
    const int goalIndex = hexManager->CellIndex(goal);
    // A blocked cell without a number is on no neighbour list, so it blocks nothing.
    const int blockedIndex = hexManager->FindCellIndex(additionalBlockedFieldHex);
    if (!EnsureTables()) return {};
    const Platform::Vector3 goalPosition = hexManager->CellPosition(goalIndex);
    const int startNode = NodeOf(startIndex);
    const int goalNode = NodeOf(goalIndex);

    // Only the nodes the last search wrote are made fresh again, not the whole table.
    for (const int written : touched) nodes[static_cast<size_t>(written)] = SearchNode{};
    touched.clear();
    // The blocked cell is marked as reached at a cost no step can beat, so the relaxation below
    // passes over it without a test of its own. The start needs no such mark: steps have no
    // negative length, so nothing improves on its cost of zero.
    if (blockedIndex >= 0 && blockedIndex != startIndex) {
        touched.push_back(NodeOf(blockedIndex));
        nodes[static_cast<size_t>(NodeOf(blockedIndex))] = DeadEndNode();
    }
    touched.push_back(startNode);
    nodes[static_cast<size_t>(startNode)].gScore = 0.0f;
    openSet.Clear(longestStep > 0.0f ? longestStep / BucketsPerStep : 1.0f);
    openSet.Enqueue(startNode, Distance(positions[static_cast<size_t>(startNode)], goalPosition));

    while (openSet.Count() > 0) {
        const int current = openSet.Dequeue();
        if (current == goalNode) return ReconstructPath(current);
        // An older entry of a cell already expanded at its present cost: expanding again would
        // only repeat relaxations that are no longer strictly better.
        if ((nodes[static_cast<size_t>(current)].link & Expanded) != 0) continue;
        const CellSteps& currentSteps = StepsOf(CellOf(current));  // may grow the tables
        SearchNode* const table = nodes.data();
        table[current].link |= Expanded;
        const float currentScore = table[current].gScore;
        // Every slot is compared first, without a branch; the few that improve are then taken in
        // slot order (the lattice's), each compared again in case a list named a cell twice.
        uint32_t improving = 0;
        for (size_t slot = 0; slot < 6; ++slot) {
            const float tentative = currentScore + currentSteps.lengths[slot];
            improving |= static_cast<uint32_t>(tentative < table[currentSteps.to[slot]].gScore) << slot;
        }
        for (; improving != 0; improving &= improving - 1) {
            const size_t slot = static_cast<size_t>(__builtin_ctz(improving));
            const int neighbour = currentSteps.to[slot];
            SearchNode& next = table[neighbour];
            const float tentative = currentScore + currentSteps.lengths[slot];
            if (!(tentative < next.gScore)) continue;
            next = {tentative, static_cast<uint32_t>(current)};
            touched.push_back(neighbour);
            openSet.Enqueue(neighbour, tentative + Distance(positions[static_cast<size_t>(neighbour)], goalPosition));
        }
    }
    return {};
}

std::vector<FieldHex*> PathfindingManager::ReconstructPath(int node) const {
    size_t length = 0;
    for (int at = node; at != DeadEnd; at = CameFrom(nodes[static_cast<size_t>(at)])) ++length;
    std::vector<FieldHex*> path(length);
    for (int at = node; at != DeadEnd; at = CameFrom(nodes[static_cast<size_t>(at)]))
        path[--length] = hexManager->CellAt(CellOf(at));
    return path;
}

std::vector<FieldHex*> PathfindingManager::FindPathSafe(FieldHex* start, FieldHex* goal,
                                                        FieldHex* additionalBlockedFieldHex) {
    std::vector<FieldHex*> path = FindPath(start, goal, additionalBlockedFieldHex);
    if (path.empty()) return {start, goal};
    return path;
}

bool PathfindingManager::IsWillBePathFromEnemiesToPlayerBase(FieldHex* fieldHexThatBeBlocked) {
    if (enemiesManager == nullptr || hexManager == nullptr) {
        Platform::Log::Error("PathfindingManager: no enemy or map manager to check the barracks' paths with");
        return true;
    }
    for (EnemyBarracksView* barrack : enemiesManager->EnemyBarracks) {
        if (barrack == nullptr) continue;
        const std::vector<FieldHex*>& path = barrack->PathToPlayerBase;
        if (std::find(path.begin(), path.end(), fieldHexThatBeBlocked) == path.end()) continue;
        if (!PathWouldRemain(barrack->GetFieldHex(), hexManager->PlayerBaseHex, fieldHexThatBeBlocked)) return false;
    }
    return true;
}

// The search leaves the start through the start's own neighbour list (the start itself need not be
// walkable, nor even on the grid, and blocking it changes nothing) and then walks walkable cells
// other than the blocked one. So a path remains exactly when some walkable neighbour of the start,
// other than the blocked cell, is still joined to the goal once the blocked cell is taken out.
bool PathfindingManager::PathWouldRemain(FieldHex* start, FieldHex* goal, FieldHex* blocked) {
    if (start == nullptr || goal == nullptr) return !FindPath(start, goal, blocked).empty();  // logs why
    if (start == goal) return true;
    if (goal == blocked || !goal->Walkable()) return false;
    const int startIndex = hexManager->CellIndex(start);
    const int goalIndex = hexManager->CellIndex(goal);
    if (!EnsureTables()) return false;
    if (treeGoal != goalIndex || treeGridVersion != hexManager->GridVersion() ||
        treeWalkabilityVersion != FieldHex::WalkabilityVersion() ||
        treeSize > static_cast<size_t>(hexManager->CellCount()))
        BuildGoalTree(goalIndex);
    int blockedIndex = hexManager->FindCellIndex(blocked);
    if (blockedIndex == startIndex) blockedIndex = -1;
    const CellLinks startLinks = LinksOf(startIndex);
    for (int slot = 0; slot < startLinks.count; ++slot) {
        const int neighbour = startLinks.neighbours[static_cast<size_t>(slot)];
        if (walkable[static_cast<size_t>(neighbour)] == 0) continue;
        if (static_cast<size_t>(neighbour) >= treeSize || discovery[static_cast<size_t>(neighbour)] < 0) continue;
        if (!CutsFromGoal(blockedIndex, neighbour)) return true;
    }
    return false;
}

bool PathfindingManager::CutsFromGoal(int blocked, int cell) const {
    if (blocked == cell) return true;
    if (blocked < 0 || static_cast<size_t>(blocked) >= treeSize) return false;
    const size_t v = static_cast<size_t>(blocked);
    const int at = discovery[static_cast<size_t>(cell)];
    // Only a cell on the tree path from the goal to `cell` can cut it off.
    if (discovery[v] < 0 || at < discovery[v] || at >= finish[v]) return false;
    for (int child = firstChild[v]; child != -1; child = nextSibling[static_cast<size_t>(child)]) {
        const size_t c = static_cast<size_t>(child);
        if (at >= discovery[c] && at < finish[c]) return lowLink[c] >= discovery[v];
    }
    return false;
}

// Iterative depth-first search from the goal over the walkable cells. Steps between grid cells go
// both ways, so the cells joined to the goal are those the pass reaches; a cell v other than the
// goal cuts the subtree of its child c off from the goal exactly when no cell of that subtree has
// a step back above v (low link of c not below v's discovery number).
void PathfindingManager::BuildGoalTree(int goal) {
    const size_t cells = static_cast<size_t>(hexManager->CellCount());
    treeGoal = goal;
    treeGridVersion = hexManager->GridVersion();
    treeWalkabilityVersion = FieldHex::WalkabilityVersion();
    treeSize = cells;
    discovery.assign(cells, -1);
    lowLink.resize(cells);
    finish.resize(cells);
    firstChild.resize(cells);
    nextSibling.resize(cells);
    treeParent.resize(cells);
    nextSlot.resize(cells);

    int timer = 0;
    auto discover = [&](int cell, int parent) {
        const size_t c = static_cast<size_t>(cell);
        discovery[c] = lowLink[c] = timer++;
        treeParent[c] = parent;
        firstChild[c] = -1;
        nextSlot[c] = 0;
        if (parent != -1) {
            nextSibling[c] = firstChild[static_cast<size_t>(parent)];
            firstChild[static_cast<size_t>(parent)] = cell;
        } else {
            nextSibling[c] = -1;
        }
        dfsStack.push_back(cell);
    };
    dfsStack.clear();
    discover(goal, -1);
    while (!dfsStack.empty()) {
        const int cell = dfsStack.back();
        const size_t c = static_cast<size_t>(cell);
        const CellLinks& cellLinks = LinksOf(cell);
        int next = -1;
        while (next == -1 && nextSlot[c] < cellLinks.count) {
            const int neighbour = cellLinks.neighbours[static_cast<size_t>(nextSlot[c]++)];
            if (walkable[static_cast<size_t>(neighbour)] != 0 && neighbour != treeParent[c]) next = neighbour;
        }
        if (next == -1) {
            dfsStack.pop_back();
            finish[c] = timer;
            if (const int up = treeParent[c]; up != -1)
                lowLink[static_cast<size_t>(up)] = std::min(lowLink[static_cast<size_t>(up)], lowLink[c]);
            continue;
        }
        if (discovery[static_cast<size_t>(next)] >= 0)
            lowLink[c] = std::min(lowLink[c], discovery[static_cast<size_t>(next)]);
        else
            discover(next, cell);
    }
}

}  // namespace Hexhold
