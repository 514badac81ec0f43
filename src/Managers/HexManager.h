#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "Platform/Math.h"
#include "Views/FieldHexGrid.h"

namespace Hexhold {

class FieldHex;

// The single runtime owner of the level map. This file holds the lattice lookup every other map
// operation rests on: registration, the baked grid, neighbours, step distances and the map's bounds.
class HexManager {
public:
    // Every cell of the current level, in the order the level object lists them.
    std::vector<FieldHex*> AllHexes;
    // The goal of every enemy path.
    FieldHex* PlayerBaseHex = nullptr;
    // While set, cells change their look at once instead of flipping.
    bool BlockHexRotation = false;

    // Called once when the game starts; the map's signal handlers subscribe here once the map
    // manager's level logic exists.
    void Init() {}

    // Neighbour deltas (column, row), in the order neighbour lists are built and searched.
    static const std::array<Platform::Vector2Int, 6> directionsOdd;
    static const std::array<Platform::Vector2Int, 6> directionsEven;

    // The first cell registered at a coordinate wins; later ones are ignored.
    void PushHexByCoordinates(const Platform::Vector2Int& coordinates, FieldHex* hex);
    void BakeGrid();
    const FieldHexGrid* Grid() const { return grid.get(); }

    // The cell's neighbours in slot order, computed once per cell and then returned as the very
    // same list. The list is shared: callers must not change it.
    const std::vector<FieldHex*>& GetNeighbours(FieldHex* hex);
    // Neighbour steps between two cells over every cell of the map, whatever its kind, state or
    // tower; 0 for the same cell, -1 when the target is not connected to the start.
    int GetHexDistance(FieldHex* startHex, FieldHex* targetHex);
    // first = (max x, 0, min z) and second = (min x, 0, max z) over the positions of AllHexes.
    std::pair<Platform::Vector3, Platform::Vector3> GetMapLimits() const;

    // The grid part of the per-level reset.
    void Reset();

    // Dense cell numbers, so that searches keep their per-cell tables in arrays reused from one
    // search to the next. The grid's cells are numbered when it is baked; any other cell that a
    // search meets (a second cell on a taken lattice point) gets the next free number.
    int CellIndex(FieldHex* hex);
    // -1 when the cell has no number in this map.
    int FindCellIndex(const FieldHex* hex) const;
    int CellCount() const { return static_cast<int>(indexedHexes.size()); }
    FieldHex* CellAt(int index) const { return indexedHexes[static_cast<size_t>(index)]; }
    // The cell's world position when it was numbered: cells do not move once the map is baked.
    const Platform::Vector3& CellPosition(int index) const { return indexedPositions[static_cast<size_t>(index)]; }
    // Changes whenever the numbering or the neighbour graph may have changed (bake, reset), so
    // that tables derived from the graph know to rebuild.
    uint64_t GridVersion() const { return gridVersion; }

private:
    void RenumberCells();

    HexesByCoordinates hexesByCoordinats;
    std::unique_ptr<FieldHexGrid> grid;
    std::vector<FieldHex*> indexedHexes;
    std::vector<Platform::Vector3> indexedPositions;
    uint64_t gridVersion = 0;

    // Breadth-first scratch for GetHexDistance, valid where visitStamp equals the current stamp.
    std::vector<uint32_t> visitStamp;
    std::vector<int> visitDepth;
    std::vector<int> visitQueue;
    uint32_t currentStamp = 0;
};

}  // namespace Hexhold
