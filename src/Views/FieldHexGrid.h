#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "Platform/Math.h"

namespace Hexhold {

class FieldHex;

struct HexCoordinatesHash {
    size_t operator()(const Platform::Vector2Int& c) const noexcept {
        return std::hash<uint64_t>{}((static_cast<uint64_t>(static_cast<uint32_t>(c.x)) << 32) |
                                     static_cast<uint32_t>(c.y));
    }
};

// (column, row) → the cell registered there.
using HexesByCoordinates = std::unordered_map<Platform::Vector2Int, FieldHex*, HexCoordinatesHash>;

// The cells of one level in a dense rectangle, so a lookup by coordinates is constant time.
// Built once per level; read-only afterwards.
class FieldHexGrid {
public:
    // `source` (the map's file, when it came from one) names the map in the message of a map too
    // large to hold.
    explicit FieldHexGrid(const HexesByCoordinates& hexesByCoordinates, const std::string& source = "");

    // None outside the stored rectangle and at a spot inside it that holds no cell.
    FieldHex* Get(int xCoords, int yCoords) const {
        const int64_t x = static_cast<int64_t>(xCoords) + offsetX;
        const int64_t y = static_cast<int64_t>(yCoords) + offsetY;
        if (x < 0 || y < 0 || x >= width || y >= height) return nullptr;
        return grid[static_cast<size_t>(x * height + y)];
    }

    int OffsetX() const { return offsetX; }
    int OffsetY() const { return offsetY; }
    // Columns and rows of the stored rectangle.
    int Width() const { return width; }
    int Height() const { return height; }
    // Every stored cell, column by column, rows ascending.
    std::vector<FieldHex*> Cells() const;

private:
    std::vector<FieldHex*> grid;  // column-major: [column + offsetX][row + offsetY]
    int offsetX = 0;
    int offsetY = 0;
    int width = 0;
    int height = 0;
};

}  // namespace Hexhold
