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
    extent = {};
}

int SpatialGrid::CellOf(float coordinate) const {
    // Every frame bins every collider: a floor by truncation, not the library's call.
    const float cell = coordinate * inverseCellSize;
    if (!(cell > -CellLimit)) return static_cast<int>(-CellLimit);  // also NaN
    if (cell >= CellLimit) return static_cast<int>(CellLimit);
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
            buckets.Link(Hash(x, z), number);
        }
    if (range.Empty()) return;
    if (extent.Empty()) {
        extent = range;
    } else {
        extent.minX = std::min(extent.minX, range.minX);
        extent.minZ = std::min(extent.minZ, range.minZ);
        extent.maxX = std::max(extent.maxX, range.maxX);
        extent.maxZ = std::max(extent.maxZ, range.maxZ);
    }
}

void SpatialGrid::Remove(int item, const CellRange& range) {
    for (int x = range.minX; x <= range.maxX; ++x)
        for (int z = range.minZ; z <= range.maxZ; ++z) {
            const size_t bucket = Hash(x, z);
            const BucketItems items = buckets.At(bucket);
            const auto it = std::find_if(items.begin(), items.end(), [item](const Item& i) { return i.id == item; });
            if (it == items.end()) continue;
            buckets.Unlink(bucket, it.Number());
            buckets.Give(it.Number());
        }
}

}  // namespace Platform
