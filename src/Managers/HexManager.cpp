#include "Managers/HexManager.h"

#include <algorithm>
#include <limits>
#include <string>

#include "Platform/Log.h"
#include "Platform/Transform.h"
#include "Views/FieldHex.h"
#include "Views/HexMapView.h"

namespace Hexhold {

namespace {
// Shared by every HexManager so that a version never repeats, even for a manager created later
// at the address of an earlier one.
uint64_t nextGridVersion = 1;

const std::vector<FieldHex*>& NoNeighbours() {
    static const std::vector<FieldHex*> none;
    return none;
}
}  // namespace

const std::array<Platform::Vector2Int, 6> HexManager::directionsOdd = {
    Platform::Vector2Int(-1, 0), Platform::Vector2Int(-1, 1), Platform::Vector2Int(0, 1),
    Platform::Vector2Int(1, 0),  Platform::Vector2Int(0, -1), Platform::Vector2Int(1, 1),
};
const std::array<Platform::Vector2Int, 6> HexManager::directionsEven = {
    Platform::Vector2Int(-1, -1), Platform::Vector2Int(-1, 0), Platform::Vector2Int(0, 1),
    Platform::Vector2Int(1, -1),  Platform::Vector2Int(1, 0),  Platform::Vector2Int(0, -1),
};

void HexManager::PushHexByCoordinates(const Platform::Vector2Int& coordinates, FieldHex* hex) {
    if (hex == nullptr) {
        Platform::Log::Error("HexManager: no cell given for coordinates (" + std::to_string(coordinates.x) + ", " +
                             std::to_string(coordinates.y) + ")");
        return;
    }
    hexesByCoordinats.try_emplace(coordinates, hex);
}

void HexManager::BakeGrid() {
    grid = std::make_unique<FieldHexGrid>(hexesByCoordinats);
    RenumberCells();
}

void HexManager::RenumberCells() {
    indexedHexes.clear();
    indexedPositions.clear();
    gridVersion = nextGridVersion++;
    if (grid == nullptr) return;
    for (FieldHex* hex : grid->Cells()) CellIndex(hex);
}

int HexManager::FindCellIndex(const FieldHex* hex) const {
    if (hex == nullptr) return -1;
    const int index = hex->cellIndex;
    if (index >= 0 && index < CellCount() && indexedHexes[static_cast<size_t>(index)] == hex) return index;
    return -1;
}

int HexManager::CellIndex(FieldHex* hex) {
    const int found = FindCellIndex(hex);
    if (found >= 0 || hex == nullptr) return found;
    hex->cellIndex = CellCount();
    indexedHexes.push_back(hex);
    indexedPositions.push_back(hex->transform()->position());
    return hex->cellIndex;
}

const std::vector<FieldHex*>& HexManager::GetNeighbours(FieldHex* hex) {
    if (hex == nullptr) {
        Platform::Log::Error("HexManager: neighbours asked for no cell");
        return NoNeighbours();
    }
    if (hex->CachedNeighbours != nullptr) return *hex->CachedNeighbours;
    if (grid == nullptr) {
        Platform::Log::Error("HexManager: neighbours asked before the grid was baked");
        return NoNeighbours();
    }
    const auto& directions = HexMapView::IsOddColumn(hex->CoordinatesX) ? directionsOdd : directionsEven;
    auto neighbours = std::make_unique<std::vector<FieldHex*>>();
    neighbours->reserve(6);
    for (const Platform::Vector2Int& delta : directions) {
        const int64_t x = static_cast<int64_t>(hex->CoordinatesX) + delta.x;
        const int64_t y = static_cast<int64_t>(hex->CoordinatesY) + delta.y;
        if (x < std::numeric_limits<int32_t>::min() || x > std::numeric_limits<int32_t>::max() ||
            y < std::numeric_limits<int32_t>::min() || y > std::numeric_limits<int32_t>::max())
            continue;
        if (FieldHex* neighbour = grid->Get(static_cast<int>(x), static_cast<int>(y))) neighbours->push_back(neighbour);
    }
    hex->CachedNeighbours = std::move(neighbours);
    return *hex->CachedNeighbours;
}

int HexManager::GetHexDistance(FieldHex* startHex, FieldHex* targetHex) {
    if (startHex == nullptr || targetHex == nullptr) {
        Platform::Log::Error("HexManager: step distance asked without a start or a target cell");
        return -1;
    }
    if (startHex == targetHex) return 0;
    if (++currentStamp == 0) {  // the stamp wrapped: forget every old mark
        std::fill(visitStamp.begin(), visitStamp.end(), 0u);
        currentStamp = 1;
    }
    auto mark = [this](int index, int depth) {
        if (static_cast<size_t>(index) >= visitStamp.size()) {
            visitStamp.resize(static_cast<size_t>(CellCount()), 0u);
            visitDepth.resize(static_cast<size_t>(CellCount()), 0);
        }
        visitStamp[static_cast<size_t>(index)] = currentStamp;
        visitDepth[static_cast<size_t>(index)] = depth;
    };
    visitQueue.clear();
    const int start = CellIndex(startHex);
    mark(start, 0);
    visitQueue.push_back(start);
    for (size_t head = 0; head < visitQueue.size(); ++head) {
        const int current = visitQueue[head];
        const int depth = visitDepth[static_cast<size_t>(current)] + 1;
        for (FieldHex* neighbour : GetNeighbours(CellAt(current))) {
            const int index = CellIndex(neighbour);
            if (static_cast<size_t>(index) < visitStamp.size() && visitStamp[static_cast<size_t>(index)] == currentStamp)
                continue;
            if (neighbour == targetHex) return depth;
            mark(index, depth);
            visitQueue.push_back(index);
        }
    }
    return -1;
}

std::pair<Platform::Vector3, Platform::Vector3> HexManager::GetMapLimits() const {
    float minX = std::numeric_limits<float>::max();
    float minZ = std::numeric_limits<float>::max();
    float maxX = -std::numeric_limits<float>::max();
    float maxZ = -std::numeric_limits<float>::max();
    for (const FieldHex* hex : AllHexes) {
        const Platform::Vector3 position = hex->transform()->position();
        minX = std::min(minX, position.x);
        maxX = std::max(maxX, position.x);
        minZ = std::min(minZ, position.z);
        maxZ = std::max(maxZ, position.z);
    }
    return {Platform::Vector3(maxX, 0.0f, minZ), Platform::Vector3(minX, 0.0f, maxZ)};
}

void HexManager::Reset() {
    hexesByCoordinats.clear();
    grid.reset();
    AllHexes.clear();
    RenumberCells();
}

}  // namespace Hexhold
