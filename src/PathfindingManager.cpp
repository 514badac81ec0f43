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
        nodes.clear();
    }
    const size_t cells = static_cast<size_t>(hexManager->CellCount());
    if (nodes.size() < cells) {
        const size_t known = nodes.size();
        nodes.resize(cells);
        for (size_t i = known; i < cells; ++i) nodes[i].position = hexManager->CellPosition(static_cast<int>(i));
    }
    if (links.size() < cells) links.resize(cells);
    RefreshWalkability();
    return true;
}

void PathfindingManager::RefreshWalkability() {
    const size_t cells = static_cast<size_t>(hexManager->CellCount());
    if (walkableGridVersion == hexManager->GridVersion() && walkableVersion == FieldHex::WalkabilityVersion() &&
        walkable.size() == cells)
        return;
    walkableGridVersion = hexManager->GridVersion();
    walkableVersion = FieldHex::WalkabilityVersion();
    ++walkabilityEpoch;
    walkable.resize(cells);
    for (size_t i = 0; i < cells; ++i) walkable[i] = hexManager->CellAt(static_cast<int>(i))->Walkable() ? 1 : 0;
}

const PathfindingManager::CellLinks& PathfindingManager::TakeLinks(int cell) {
    if (links[static_cast<size_t>(cell)].count < 0) {
        CellLinks cellLinks;
        cellLinks.count = 0;
        const Platform::Vector3 from = hexManager->CellPosition(cell);
        for (FieldHex* neighbour : hexManager->GetNeighbours(hexManager->CellAt(cell))) {
            if (cellLinks.count == 6) break;  // a lattice cell has six neighbours at most
            const int index = hexManager->CellIndex(neighbour);
            cellLinks.neighbours[static_cast<size_t>(cellLinks.count)] = index;
            cellLinks.lengths[static_cast<size_t>(cellLinks.count)] = Distance(from, hexManager->CellPosition(index));
            ++cellLinks.count;
        }
        // Neighbours come from the baked grid and are numbered already, so the tables keep their
        // size and references into them stay valid; this only matters for a map changed behind
        // the grid.
        EnsureTables();
        links[static_cast<size_t>(cell)] = cellLinks;
    }
    CellLinks& cellLinks = links[static_cast<size_t>(cell)];
    if (cellLinks.walkableEpoch != walkabilityEpoch) {
        cellLinks.walkableEpoch = walkabilityEpoch;
        cellLinks.walkableMask = 0;
        for (int slot = 0; slot < cellLinks.count; ++slot)
            if (walkable[static_cast<size_t>(cellLinks.neighbours[static_cast<size_t>(slot)])] != 0)
                cellLinks.walkableMask |= 1u << slot;
    }
    return cellLinks;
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

    if (++searchStamp == 0) {  // the stamp wrapped: forget every old mark
        for (SearchNode& node : nodes) node.stamp = 0;
        searchStamp = 1;
    }
    const uint32_t stamp = searchStamp;
    auto reach = [&](int cell) -> SearchNode& {
        SearchNode& node = nodes[static_cast<size_t>(cell)];
        if (node.stamp != stamp) {
            node.stamp = stamp;
            node.heuristic = Distance(node.position, goalPosition);
            node.expandedScore = std::numeric_limits<float>::quiet_NaN();
            node.cameFrom = -1;
        }
        return node;
    };
    openSet.Clear();
    SearchNode& first = reach(startIndex);
    first.gScore = 0.0f;
    openSet.Enqueue(startIndex, first.heuristic);
    // The blocked cell is marked as reached at a cost no step can beat, so the relaxation below
    // passes over it without a test of its own. The start needs no such mark: steps have no
    // negative length, so nothing improves on its cost of zero.
    if (blockedIndex >= 0 && blockedIndex != startIndex) {
        SearchNode& blocked = nodes[static_cast<size_t>(blockedIndex)];
        blocked.stamp = stamp;
        blocked.gScore = -std::numeric_limits<float>::infinity();
        blocked.cameFrom = -1;
    }

    while (openSet.Count() > 0) {
        const int current = openSet.Dequeue();
        if (current == goalIndex) return ReconstructPath(current);
        SearchNode& node = nodes[static_cast<size_t>(current)];
        const float currentScore = node.gScore;
        // An older entry of a cell already expanded at its present cost: expanding again would
        // only repeat relaxations that are no longer strictly better.
        if (node.expandedScore == currentScore) continue;
        node.expandedScore = currentScore;
        const CellLinks& currentLinks = LinksOf(current);
        for (uint32_t mask = currentLinks.walkableMask; mask != 0; mask &= mask - 1) {
            const int slot = __builtin_ctz(mask);  // lowest slot first: the lattice's order
            const int neighbour = currentLinks.neighbours[static_cast<size_t>(slot)];
            const float tentative = currentScore + currentLinks.lengths[static_cast<size_t>(slot)];
            SearchNode& next = nodes[static_cast<size_t>(neighbour)];
            const float known = next.stamp == stamp ? next.gScore : std::numeric_limits<float>::infinity();
            if (!(tentative < known)) continue;
            reach(neighbour);
            next.cameFrom = current;
            next.gScore = tentative;
            openSet.Enqueue(neighbour, tentative + next.heuristic);
        }
    }
    return {};
}

std::vector<FieldHex*> PathfindingManager::ReconstructPath(int current) const {
    std::vector<FieldHex*> path;
    for (int cell = current; cell != -1; cell = nodes[static_cast<size_t>(cell)].cameFrom)
        path.push_back(hexManager->CellAt(cell));
    std::reverse(path.begin(), path.end());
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
