#pragma once
#include <cstdint>
#include <vector>

#include "Platform/LinkedChains.h"
#include "Platform/Math.h"

namespace Platform {

// A uniform grid over the x–z plane, hashed into a fixed table of buckets so the world needs no
// bounds and a warm grid never allocates: a bucket is a chain of records in one table, which grows
// only when more items are binned at once than ever before, wherever the crowds gather. An item
// sits in the bucket of every cell its box covers;
// unrelated cells may share a bucket, so a bucket's items are candidates, not answers. Each item
// is kept with its layer, so a query for some layers passes over the others without looking them up.
class SpatialGrid {
public:
    struct Item {
        int id = 0;
        int layer = 0;
    };

    struct CellRange {
        int minX = 0, minZ = 0, maxX = -1, maxZ = -1;
        bool Empty() const { return maxX < minX || maxZ < minZ; }
        int64_t Count() const { return Empty() ? 0 : int64_t(maxX - minX + 1) * int64_t(maxZ - minZ + 1); }
        bool operator==(const CellRange&) const = default;
    };

    static constexpr int BucketCount = 4096;
    using BucketItems = LinkedChains<Item>::Chain;

    explicit SpatialGrid(float cellSize);

    float CellSize() const { return cellSize; }
    // Forgets every item.
    void Reset(float newCellSize);

    int CellOf(float coordinate) const;
    CellRange RangeOf(const Vector3& min, const Vector3& max) const;

    void Insert(int item, int layer, const CellRange& range);
    void Remove(int item, const CellRange& range);
    BucketItems Bucket(int cellX, int cellZ) const { return buckets.At(Hash(cellX, cellZ)); }

    // Every cell that has held an item since the extent was last made exact lies in this range.
    const CellRange& Extent() const { return extent; }
    // Whether the extent may be wider than the items' cells now: an item that alone held one of
    // its edges has gone. Made exact again by ClearExtent, then IncludeInExtent for every item.
    bool ExtentLoose() const { return loose; }
    void ClearExtent();
    void IncludeInExtent(const CellRange& range);

private:
    static size_t Hash(int cellX, int cellZ) {
        uint32_t h = static_cast<uint32_t>(cellX) * 0x9E3779B1u ^ static_cast<uint32_t>(cellZ) * 0x85EBCA77u;
        h ^= h >> 15;
        return h & (BucketCount - 1);
    }

    float cellSize;
    float inverseCellSize;
    LinkedChains<Item> buckets;
    CellRange extent;
    // How many items lie on each edge of the extent (minX, minZ, maxX, maxZ), while it is exact.
    int onEdge[4] = {0, 0, 0, 0};
    bool loose = false;
};

}  // namespace Platform
