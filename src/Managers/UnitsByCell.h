#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "Platform/LinkedChains.h"

namespace Hexhold {

class AttackingUnitView;
class HexManager;

// The enemy manager's units by the map cell each stands on, so that a tower looks at the cells
// in its range instead of at every unit. Each unit is kept with its place in the manager's list,
// so a look over some cells gives the answer a walk down the list would: of the units found, the
// one listed first.
//
// The list is public and edited from several places, so the index follows it rather than being
// told of every edit: it is read again from the list at the first look of each frame, and at the
// next look whenever the list has grown or shrunk, a unit has begun a new life, or the map's
// numbering has changed. Within a frame a unit that steps onto another cell moves in the index at
// once (the unit reports it), so a look always sees the cells the units stand on at that moment.
// Each unit's entry is a record numbered by its place in the list, linked into its cell's chain,
// so crowds gather and move on without allocating.
class UnitsByCell {
public:
    struct Entry {
        AttackingUnitView* unit = nullptr;
        uint32_t order = 0;  // place in the manager's list when the index was read
    };
    using Cell = Platform::LinkedChains<Entry>::Chain;

    // Brings the index up to date with the list and the map's numbering, as described above.
    void Refresh(const std::vector<AttackingUnitView*>& units, const HexManager& hexManager, int frame);
    // The units on the cell (by the map manager's numbering), in no particular order; dying ones
    // included.
    Cell At(int cellIndex) const {
        return cells.At(cellIndex >= 0 ? static_cast<size_t>(cellIndex) : cells.ChainCount());
    }
    // The unit now stands on another cell.
    void OnUnitMoved(AttackingUnitView& unit);
    // The list is about to change in a way its length may not show (a unit begins a new life).
    void Invalidate() { stale = true; }

private:
    void Rebuild(const std::vector<AttackingUnitView*>& units, const HexManager& hexManager, int frame);
    void Remove(int cellIndex, const AttackingUnitView* unit);
    void Insert(int cellIndex, AttackingUnitView* unit, uint32_t order);

    Platform::LinkedChains<Entry> cells;
    std::vector<uint8_t> listed;  // by cell: in usedCells
    std::vector<int> usedCells;   // cells that may hold entries, so a rebuild clears only those
    const HexManager* map = nullptr;
    uint64_t generation = 0;  // of the last rebuild; a unit carrying another was not indexed then
    int builtFrame = -1;
    size_t builtSize = 0;
    uint64_t builtGridVersion = 0;
    int builtCellCount = -1;
    bool stale = true;
};

}  // namespace Hexhold
