#include "Platform/Physics/SpatialGrid.h"

#include <algorithm>
#include <cmath>

namespace Platform {

namespace {
// Keeps cell indices far from integer overflow for any finite (or absurd) coordinate.
constexpr float CellLimit = 1.0e7f;
}  // namespace

SpatialGrid::SpatialGrid(float size) : cellSize(size > 0.0f ? size : 1.0f), inverseCellSize(1.0f / cellSize) {
    buckets.SetChainCount(BucketCount);
}

void SpatialGrid::Reset(float newCellSize) {
    cellSize = newCellSize > 0.0f ? newCellSize : cellSize;
    inverseCellSize = 1.0f / cellSize;
    buckets.Clear();
    std::fill(std::begin(itemsOnLayer), std::end(itemsOnLayer), 0);
    usedLayers = 0;
    ClearExtent();
}

void SpatialGrid::ClearExtent() {
    extent = {};
    std::fill(std::begin(onEdge), std::end(onEdge), 0);
    loose = false;
}

void SpatialGrid::IncludeInExtent(const CellRange& range) {
    if (range.Empty()) return;
    if (extent.Empty()) {
        extent = range;
        std::fill(std::begin(onEdge), std::end(onEdge), 1);
        return;
    }
    // An edge moved out is held by this item alone; one met is held by one more.
    auto edge = [](int value, int& edgeValue, int& count, bool beyond) {
        if (beyond) {
            edgeValue = value;
            count = 1;
        } else if (value == edgeValue) {
            ++count;
        }
    };
    edge(range.minX, extent.minX, onEdge[0], range.minX < extent.minX);
    edge(range.minZ, extent.minZ, onEdge[1], range.minZ < extent.minZ);
    edge(range.maxX, extent.maxX, onEdge[2], range.maxX > extent.maxX);
    edge(range.maxZ, extent.maxZ, onEdge[3], range.maxZ > extent.maxZ);
}

int SpatialGrid::CellOf(float coordinate) const {
    // Every frame bins every collider: a floor by truncation, not the library's call.
    const float cell = coordinate * inverseCellSize;
    if (!(cell > -CellLimit)) return static_cast<int>(-CellLimit);  // also NaN
    if (cell >= CellLimit) return static_cast<int>(CellLimit);
    // The cast rounds towards zero, so negative fractions go one lower: with cells of 2, -3 gives
    // -1.5, truncates to -1 and lands in cell -2, while -4 is exactly -2 and stays.
    const int truncated = static_cast<int>(cell);
    return cell < static_cast<float>(truncated) ? truncated - 1 : truncated;
}

SpatialGrid::CellRange SpatialGrid::RangeOf(const Vector3& min, const Vector3& max) const {
    return {CellOf(min.x), CellOf(min.z), CellOf(max.x), CellOf(max.z)};
}

void SpatialGrid::Insert(int item, int layer, const CellRange& range) {
    for (int x = range.minX; x <= range.maxX; ++x)
        for (int z = range.minZ; z <= range.maxZ; ++z) {
            const int number = buckets.Take();
            buckets.Value(number) = {item, layer};
            buckets.Link(Hash(x, z, layer), number);
        }
    // An item on a layer no mask names is kept but never visited, as a mask test would have it.
    if (layer >= 0 && layer < 32 && itemsOnLayer[layer]++ == 0) usedLayers |= 1u << layer;
    IncludeInExtent(range);
}

void SpatialGrid::Remove(int item, int layer, const CellRange& range) {
    if (layer >= 0 && layer < 32 && --itemsOnLayer[layer] == 0) usedLayers &= ~(1u << layer);
    for (int x = range.minX; x <= range.maxX; ++x)
        for (int z = range.minZ; z <= range.maxZ; ++z) {
            const size_t bucket = Hash(x, z, layer);
            const BucketItems items = buckets.At(bucket);
            const auto it = std::find_if(items.begin(), items.end(), [item](const Item& i) { return i.id == item; });
            if (it == items.end()) continue;
            buckets.Unlink(bucket, it.Number());
            buckets.Give(it.Number());
        }
    // The extent is not narrowed here (that takes every other item's range): it is marked loose
    // once no item is left on one of its edges.
    if (range.Empty() || loose) return;
    const int sides[4] = {range.minX, range.minZ, range.maxX, range.maxZ};
    const int edges[4] = {extent.minX, extent.minZ, extent.maxX, extent.maxZ};
    for (int k = 0; k < 4; ++k)
        if (sides[k] == edges[k] && --onEdge[k] == 0) loose = true;
}

}  // namespace Platform
