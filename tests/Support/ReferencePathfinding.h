#pragma once
// The path search written literally as the game describes it: a list scanned on every dequeue and
// maps keyed by cell. The game's PathfindingManager must give exactly its answers; the tests prove
// that and the pathfinding benchmark measures against it.
#include <cmath>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Managers/EnemiesManager.h"
#include "Managers/HexManager.h"
#include "Platform/Transform.h"
#include "Views/EnemyBarracksView.h"
#include "Views/FieldHex.h"

namespace Reference {

using Hexhold::FieldHex;

// A list of (item, priority) pairs in insertion order; not a heap.
template <class T>
class PriorityQueue {
public:
    std::vector<std::pair<T, float>> elements;
    // Dequeues at which another entry had the winning priority too, so the order decided.
    long long TiesDecided = 0;

    int Count() const { return static_cast<int>(elements.size()); }

    void Enqueue(T item, float priority) { elements.emplace_back(item, priority); }

    T Dequeue() {
        size_t best = 0;
        for (size_t i = 1; i < elements.size(); ++i)
            if (elements[i].second < elements[best].second) best = i;
        for (size_t i = best + 1; i < elements.size(); ++i)
            if (elements[i].second == elements[best].second) {
                ++TiesDecided;
                break;
            }
        T item = elements[best].first;
        elements.erase(elements.begin() + static_cast<std::ptrdiff_t>(best));
        return item;
    }
};

class Pathfinding {
public:
    Pathfinding(Hexhold::HexManager& hexManager, Hexhold::EnemiesManager& enemiesManager)
            : hexManager(hexManager), enemiesManager(enemiesManager) {}

    long long TiesDecided = 0;

    // Empty when the goal cannot be reached.
    std::vector<FieldHex*> FindPath(FieldHex* start, FieldHex* goal, FieldHex* additionalBlockedFieldHex = nullptr) {
        openSet = PriorityQueue<FieldHex*>();
        cameFrom.clear();
        gScore.clear();
        fScore.clear();

        gScore[start] = 0;
        fScore[start] = Heuristic(start, goal);
        openSet.Enqueue(start, fScore[start]);

        while (openSet.Count() > 0) {
            FieldHex* current = openSet.Dequeue();
            if (current == goal) {
                TiesDecided += openSet.TiesDecided;
                return ReconstructPath(current);
            }
            for (FieldHex* neighbour : hexManager.GetNeighbours(current)) {
                if (!neighbour->Walkable() ||
                    (additionalBlockedFieldHex != nullptr && neighbour == additionalBlockedFieldHex))
                    continue;
                const float tentative = gScore[current] + Heuristic(current, neighbour);
                if (gScore.count(neighbour) != 0 && !(tentative < gScore[neighbour])) continue;
                cameFrom[neighbour] = current;
                gScore[neighbour] = tentative;
                fScore[neighbour] = tentative + Heuristic(neighbour, goal);
                openSet.Enqueue(neighbour, fScore[neighbour]);
            }
        }
        TiesDecided += openSet.TiesDecided;
        return {};
    }

    bool IsWillBePathFromEnemiesToPlayerBase(FieldHex* fieldHexThatBeBlocked) {
        for (Hexhold::EnemyBarracksView* barrack : enemiesManager.EnemyBarracks) {
            bool onPath = false;
            for (FieldHex* hex : barrack->PathToPlayerBase) onPath = onPath || hex == fieldHexThatBeBlocked;
            if (!onPath) continue;
            if (FindPath(barrack->GetFieldHex(), hexManager.PlayerBaseHex, fieldHexThatBeBlocked).empty()) return false;
        }
        return true;
    }

private:
    // The straight-line distance between the cells' world positions.
    static float Heuristic(FieldHex* a, FieldHex* b) {
        const Platform::Vector3 pa = a->transform()->position();
        const Platform::Vector3 pb = b->transform()->position();
        const float dx = pa.x - pb.x;
        const float dy = pa.y - pb.y;
        const float dz = pa.z - pb.z;
        return std::sqrt(dx * dx + dy * dy + dz * dz);
    }

    std::vector<FieldHex*> ReconstructPath(FieldHex* current) {
        std::vector<FieldHex*> path{current};
        while (cameFrom.count(path.front()) != 0) path.insert(path.begin(), cameFrom[path.front()]);
        return path;
    }

    Hexhold::HexManager& hexManager;
    Hexhold::EnemiesManager& enemiesManager;
    PriorityQueue<FieldHex*> openSet;
    std::unordered_map<FieldHex*, FieldHex*> cameFrom;
    std::unordered_map<FieldHex*, float> gScore;
    std::unordered_map<FieldHex*, float> fScore;
};

}  // namespace Reference
