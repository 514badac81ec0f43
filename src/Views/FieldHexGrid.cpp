/*
 * Packs a sparse set of cells into one flat array sized to their bounding rectangle. The
 * constructor passes over the input twice: first to find the extremes, then to write each pointer
 * into the slot that Get later computes from the same offsets and height.
 */
#include "Views/FieldHexGrid.h"

#include <limits>
#include <string>

#include "Platform/Log.h"

namespace Hexhold {

namespace {
// A designer's stray cell far from the rest would otherwise make the rectangle absurdly large.
constexpr int64_t MaxSlots = 16 * 1024 * 1024;
}  // namespace

FieldHexGrid::FieldHexGrid(const HexesByCoordinates& hexesByCoordinates, const std::string& source) {
    // Width and height stay zero, so Get returns null for any coordinates.
    if (hexesByCoordinates.empty()) return;
    Platform::Vector2Int min(std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::max());
    Platform::Vector2Int max(std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::min());
    for (const auto& [coordinates, hex] : hexesByCoordinates) {
        min = glm::min(min, coordinates);
        max = glm::max(max, coordinates);
    }
    const int64_t columns = static_cast<int64_t>(max.x) - min.x + 1;
    const int64_t rows = static_cast<int64_t>(max.y) - min.y + 1;
    // Negating the smallest 32-bit integer overflows, so a minimum equal to it is refused before
    // the offsets are taken.
    const bool offsetFits =
        min.x != std::numeric_limits<int32_t>::min() && min.y != std::numeric_limits<int32_t>::min();
    if (columns * rows > MaxSlots || !offsetFits) {
        Platform::Log::Error("FieldHexGrid: " + (source.empty() ? "" : source + ": ") + "the cells span columns " +
                             std::to_string(min.x) + ".." + std::to_string(max.x) + " and rows " +
                             std::to_string(min.y) + ".." + std::to_string(max.y) +
                             ", too large a map; no grid was built");
        return;
    }
    offsetX = -min.x;
    offsetY = -min.y;
    width = static_cast<int>(columns);
    height = static_cast<int>(rows);
    grid.assign(static_cast<size_t>(columns * rows), nullptr);
    for (const auto& [coordinates, hex] : hexesByCoordinates) {
        const int64_t x = static_cast<int64_t>(coordinates.x) + offsetX;
        const int64_t y = static_cast<int64_t>(coordinates.y) + offsetY;
        // For columns -2..3 and rows 0..4 the offsets are 2 and 0 and the height is 5, so cell
        // (-1, 3) lands in slot 1 * 5 + 3 = 8.
        grid[static_cast<size_t>(x * height + y)] = hex;
    }
}

std::vector<FieldHex*> FieldHexGrid::Cells() const {
    std::vector<FieldHex*> cells;
    for (FieldHex* hex : grid)
        if (hex != nullptr) cells.push_back(hex);
    return cells;
}

}  // namespace Hexhold
