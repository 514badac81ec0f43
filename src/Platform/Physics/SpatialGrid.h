#pragma once
#include <bit>
#include <cstdint>
#include <vector>

#include "Platform/LinkedChains.h"
#include "Platform/Math.h"

namespace Platform {

// A uniform grid over the x–z plane, hashed into a fixed table of buckets so the world needs no
// bounds and a warm grid never allocates: a bucket is a chain of records in one table, which grows
// only when more items are binned at once than ever before, wherever the crowds gather. An item
// sits in the bucket of every cell its box covers, the bucket of that cell and its layer: a query
// for some layers walks only their chains, and never the crowds of the others (the map's cells
// under the units). Unrelated cells may share a bucket, so a bucket's items are candidates, not
// answers.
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
    void Remove(int item, int layer, const CellRange& range);
    // Calls `visit(item)` for the items of the cell on the mask's layers, a layer at a time, each
    // newest first; perhaps also for some of other cells.
    template <class Visit>
    void ForEachInCell(int cellX, int cellZ, int layerMask, Visit&& visit) const {
        for (uint32_t layers = static_cast<uint32_t>(layerMask) & usedLayers; layers != 0; layers &= layers - 1) {
            const int layer = std::countr_zero(layers);
            for (const Item& item : buckets.At(Hash(cellX, cellZ, layer)))
                if (item.layer == layer) visit(item.id);  // another layer's chain may share the bucket
        }
    }

    // Every cell that has held an item since the extent was last made exact lies in this range.
    const CellRange& Extent() const { return extent; }
    // Whether the extent may be wider than the items' cells now: an item that alone held one of
    // its edges has gone. Made exact again by ClearExtent, then IncludeInExtent for every item.
    bool ExtentLoose() const { return loose; }
    void ClearExtent();
    void IncludeInExtent(const CellRange& range);

private:
    static size_t Hash(int cellX, int cellZ, int layer) {
        uint32_t h = static_cast<uint32_t>(cellX) * 0x9E3779B1u ^ static_cast<uint32_t>(cellZ) * 0x85EBCA77u ^
                     static_cast<uint32_t>(layer) * 0xC2B2AE3Du;
        h ^= h >> 15;
        return h & (BucketCount - 1);
    }

    float cellSize;
    float inverseCellSize;
    LinkedChains<Item> buckets;
    // Items binned on each of the layers a mask can name, and those of them that have any.
    int itemsOnLayer[32] = {};
    uint32_t usedLayers = 0;
    CellRange extent;
    // How many items lie on each edge of the extent (minX, minZ, maxX, maxZ), while it is exact.
    int onEdge[4] = {0, 0, 0, 0};
    bool loose = false;
};

}  // namespace Platform
