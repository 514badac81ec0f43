#include "PathfindingManager.h"

#include <algorithm>
#include <cmath>

#include "Managers/EnemiesManager.h"
#include "Managers/HexManager.h"
#include "Platform/Log.h"
#include "Views/EnemyBarracksView.h"
#include "Views/FieldHex.h"

namespace Hexhold {

namespace {
// Stamps mark table entries as belonging to the current search; when one wraps, old marks go.
uint32_t NextStamp(uint32_t& stamp, std::vector<uint32_t>& marks) {
    if (++stamp == 0) {
        std::fill(marks.begin(), marks.end(), 0u);
        stamp = 1;
    }
    return stamp;
}
}  // namespace

float PathfindingManager::Heuristic(const Platform::Vector3& a, const Platform::Vector3& b) {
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
    }
    const size_t cells = static_cast<size_t>(hexManager->CellCount());
    if (gScore.size() < cells) {
        gScore.resize(cells, 0.0f);
        cameFrom.resize(cells, -1);
        scoreStamp.resize(cells, 0u);
        expandedScore.resize(cells, 0.0f);
        expandedStamp.resize(cells, 0u);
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
    walkable.resize(cells);
    for (size_t i = 0; i < cells; ++i) walkable[i] = hexManager->CellAt(static_cast<int>(i))->Walkable() ? 1 : 0;
}

const PathfindingManager::CellLinks& PathfindingManager::LinksOf(int cell) {
    if (links[static_cast<size_t>(cell)].count >= 0) return links[static_cast<size_t>(cell)];
    CellLinks cellLinks;
    cellLinks.count = 0;
    const Platform::Vector3 from = hexManager->CellPosition(cell);
    for (FieldHex* neighbour : hexManager->GetNeighbours(hexManager->CellAt(cell))) {
        if (cellLinks.count == 6) break;  // a lattice cell has six neighbours at most
        const int index = hexManager->CellIndex(neighbour);
        cellLinks.neighbours[static_cast<size_t>(cellLinks.count)] = index;
        cellLinks.lengths[static_cast<size_t>(cellLinks.count)] = Heuristic(from, hexManager->CellPosition(index));
        ++cellLinks.count;
    }
    // Neighbours come from the baked grid and are numbered already, so the tables keep their size
    // (and callers' references stay valid); this only matters for a map changed behind the grid.
    EnsureTables();
    links[static_cast<size_t>(cell)] = cellLinks;
    return links[static_cast<size_t>(cell)];
}

std::vector<FieldHex*> PathfindingManager::FindPath(FieldHex* start, FieldHex* goal, FieldHex* additionalBlockedFieldHex) {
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

    const uint32_t stamp = NextStamp(searchStamp, scoreStamp);
    if (stamp == 1) std::fill(expandedStamp.begin(), expandedStamp.end(), 0u);
    openSet.Clear();
    scoreStamp[static_cast<size_t>(startIndex)] = stamp;
    gScore[static_cast<size_t>(startIndex)] = 0.0f;
    cameFrom[static_cast<size_t>(startIndex)] = -1;
    openSet.Enqueue(startIndex, Heuristic(hexManager->CellPosition(startIndex), goalPosition));

    while (openSet.Count() > 0) {
        const int current = openSet.Dequeue();
        if (current == goalIndex) return ReconstructPath(current);
        const size_t c = static_cast<size_t>(current);
        const float currentScore = gScore[c];
        // An older entry of a cell already expanded at its present cost: expanding again would
        // only repeat relaxations that are no longer strictly better.
        if (expandedStamp[c] == stamp && expandedScore[c] == currentScore) continue;
        expandedStamp[c] = stamp;
        expandedScore[c] = currentScore;
        const CellLinks& currentLinks = LinksOf(current);
        for (int slot = 0; slot < currentLinks.count; ++slot) {
            const int neighbour = currentLinks.neighbours[static_cast<size_t>(slot)];
            const size_t n = static_cast<size_t>(neighbour);
            if (walkable[n] == 0 || neighbour == blockedIndex) continue;
            const float tentative = currentScore + currentLinks.lengths[static_cast<size_t>(slot)];
            if (scoreStamp[n] == stamp && !(tentative < gScore[n])) continue;
            scoreStamp[n] = stamp;
            cameFrom[n] = current;
            gScore[n] = tentative;
            openSet.Enqueue(neighbour, tentative + Heuristic(hexManager->CellPosition(neighbour), goalPosition));
        }
    }
    return {};
}

std::vector<FieldHex*> PathfindingManager::ReconstructPath(int current) const {
    std::vector<FieldHex*> path;
    for (int cell = current; cell != -1; cell = cameFrom[static_cast<size_t>(cell)])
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

// FindPath finds a path exactly when the goal can be reached at all, so only reachability matters
// here. Occupying a cell cuts the start from the goal exactly when the cell is the goal or a cut
// vertex between the two; one depth-first pass over the walkable cells finds all of those.
bool PathfindingManager::PathWouldRemain(FieldHex* start, FieldHex* goal, FieldHex* blocked) {
    if (start == nullptr || goal == nullptr) return !FindPath(start, goal, blocked).empty();  // logs why
    if (start == goal) return true;
    if (goal == blocked || !goal->Walkable()) return false;
    const int startIndex = hexManager->CellIndex(start);
    const int goalIndex = hexManager->CellIndex(goal);
    if (!EnsureTables()) return false;
    const SeparatorTable& table = SeparatorsFor(startIndex, goalIndex);
    if (!table.goalReachable) return false;
    const int blockedIndex = hexManager->FindCellIndex(blocked);
    if (blockedIndex < 0 || static_cast<size_t>(blockedIndex) >= table.separates.size()) return true;
    return table.separates[static_cast<size_t>(blockedIndex)] == 0;
}

const PathfindingManager::SeparatorTable& PathfindingManager::SeparatorsFor(int start, int goal) {
    const uint64_t gridVersion = hexManager->GridVersion();
    const uint64_t walkabilityVersion = FieldHex::WalkabilityVersion();
    if (gridVersion != separatorsGridVersion || walkabilityVersion != separatorsWalkabilityVersion) {
        separatorsGridVersion = gridVersion;
        separatorsWalkabilityVersion = walkabilityVersion;
        for (SeparatorTable& table : separatorTables) table.start = table.goal = -1;
    }
    SeparatorTable* free = nullptr;
    for (SeparatorTable& table : separatorTables) {
        if (table.start == start && table.goal == goal) return table;
        if (table.start == -1 && free == nullptr) free = &table;
    }
    if (free == nullptr) {
        // One table per barrack is all the game needs; a caller cycling through many pairs starts over.
        constexpr size_t MaxTables = 64;
        if (separatorTables.size() >= MaxTables) {
            for (SeparatorTable& table : separatorTables) table.start = table.goal = -1;
            free = &separatorTables.front();
        } else {
            free = &separatorTables.emplace_back();
        }
    }
    free->start = start;
    free->goal = goal;
    BuildSeparators(*free);
    return *free;
}

// Iterative depth-first search from the start over the walkable cells with discovery numbers and
// low links (Tarjan). Steps are symmetric between lattice cells; the start, which need not be
// walkable nor on the grid, is joined to the cells of its own neighbour list. A cell v on the tree
// path to the goal separates the two exactly when the subtree below v holding the goal has no
// edge back above v.
void PathfindingManager::BuildSeparators(SeparatorTable& table) {
    const size_t cells = static_cast<size_t>(hexManager->CellCount());
    if (visitStamp.size() < cells) {
        visitStamp.resize(cells, 0u);
        discovery.resize(cells, 0);
        lowLink.resize(cells, 0);
        parent.resize(cells, -1);
        nextSlot.resize(cells, 0);
        besideStart.resize(cells, 0);
    }
    const uint32_t stamp = NextStamp(dfsStamp, visitStamp);
    const int start = table.start;
    const int goal = table.goal;
    auto visited = [&](int cell) { return visitStamp[static_cast<size_t>(cell)] == stamp; };
    auto enterable = [&](int cell) { return cell != start && walkable[static_cast<size_t>(cell)] != 0; };

    const CellLinks startLinks = LinksOf(start);
    for (int slot = 0; slot < startLinks.count; ++slot) besideStart[static_cast<size_t>(startLinks.neighbours[static_cast<size_t>(slot)])] = 0;
    int timer = 0;
    auto discover = [&](int cell, int from) {
        const size_t c = static_cast<size_t>(cell);
        visitStamp[c] = stamp;
        discovery[c] = lowLink[c] = timer++;
        parent[c] = from;
        nextSlot[c] = 0;
        dfsStack.push_back(cell);
    };
    dfsStack.clear();
    discover(start, -1);
    for (int slot = 0; slot < startLinks.count; ++slot) {
        const int neighbour = startLinks.neighbours[static_cast<size_t>(slot)];
        if (enterable(neighbour)) besideStart[static_cast<size_t>(neighbour)] = 1;
    }

    while (!dfsStack.empty()) {
        const int cell = dfsStack.back();
        const size_t c = static_cast<size_t>(cell);
        const CellLinks& cellLinks = LinksOf(cell);
        // Slots 0..count-1 walk the neighbour list; one more slot is the edge back to the start.
        int next = -1;
        while (next == -1 && nextSlot[c] <= cellLinks.count) {
            const int slot = nextSlot[c]++;
            if (slot < cellLinks.count) {
                const int neighbour = cellLinks.neighbours[static_cast<size_t>(slot)];
                if (enterable(neighbour)) next = neighbour;
            } else if (cell != start && besideStart[c] != 0) {
                next = start;
            }
        }
        if (next == -1) {
            dfsStack.pop_back();
            if (const int up = parent[c]; up != -1)
                lowLink[static_cast<size_t>(up)] = std::min(lowLink[static_cast<size_t>(up)], lowLink[c]);
            continue;
        }
        if (next == parent[c]) continue;
        if (visited(next))
            lowLink[c] = std::min(lowLink[c], discovery[static_cast<size_t>(next)]);
        else
            discover(next, cell);
    }
    // Clear the marks beside the start so the next pass starts clean.
    for (int slot = 0; slot < startLinks.count; ++slot) besideStart[static_cast<size_t>(startLinks.neighbours[static_cast<size_t>(slot)])] = 0;

    table.separates.assign(cells, 0);
    table.goalReachable = visited(goal);
    if (!table.goalReachable) return;
    table.separates[static_cast<size_t>(goal)] = 1;
    for (int child = goal, up = parent[static_cast<size_t>(goal)]; up != start && up != -1;
         child = up, up = parent[static_cast<size_t>(up)])
        table.separates[static_cast<size_t>(up)] = lowLink[static_cast<size_t>(child)] >= discovery[static_cast<size_t>(up)] ? 1 : 0;
}

}  // namespace Hexhold
