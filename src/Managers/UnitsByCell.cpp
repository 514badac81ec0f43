/*
 * Keeps a per-cell index of the unit list, rebuilt when its recorded frame, list size, map or
 * numbering no longer matches. Refresh must run before a look; between rebuilds OnUnitMoved
 * relinks single units. Each unit carries its own generation, place and cell, which tell whether
 * and where it is indexed.
 */
#include "Managers/UnitsByCell.h"

#include <algorithm>

#include "AttackingUnitView.h"
#include "Managers/HexManager.h"

namespace Hexhold {

namespace {
// Shared by every index, so a unit indexed by one is never taken for indexed by another.
uint64_t nextGeneration = 1;
}  // namespace

void UnitsByCell::Refresh(const std::vector<AttackingUnitView*>& units, const HexManager& hexManager, int frame) {
    if (stale || frame != builtFrame || units.size() != builtSize || &hexManager != map ||
        hexManager.GridVersion() != builtGridVersion || hexManager.CellCount() != builtCellCount)
        Rebuild(units, hexManager, frame);
}

void UnitsByCell::Rebuild(const std::vector<AttackingUnitView*>& units, const HexManager& hexManager, int frame) {
    // Only cells touched since the last rebuild are emptied, so the cost follows the occupied
    // cells and not the map's size.
    for (int cell : usedCells) {
        cells.Drop(static_cast<size_t>(cell));
        listed[static_cast<size_t>(cell)] = 0;
    }
    usedCells.clear();
    cells.Ensure(units.size());
    // A fresh number makes every unit's old mark outdated at once, without visiting the units to
    // clear it.
    generation = nextGeneration++;
    map = &hexManager;
    for (size_t i = 0; i < units.size(); ++i) {
        // Units lie all over the heap; ask for what is read of one a few places ahead.
        if (i + 8 < units.size() && units[i + 8] != nullptr) {
            // Only a hint to the processor that changes no result. At i = 0 it asks for unit 8;
            // the last eight places have nothing ahead to fetch.
            __builtin_prefetch(&units[i + 8]->currentFieldHex);
            __builtin_prefetch(&units[i + 8]->indexGeneration);
        }
        AttackingUnitView* unit = units[i];
        // A unit listed twice counts where it is listed first.
        if (unit == nullptr || unit->indexGeneration == generation) continue;
        unit->indexGeneration = generation;
        unit->indexOrder = static_cast<uint32_t>(i);
        // A negative index means no cell: the unit is marked as indexed but linked nowhere, and
        // OnUnitMoved can link it later.
        unit->indexCell = hexManager.FindCellIndex(unit->CurrentFieldHex());
        Insert(unit->indexCell, unit, unit->indexOrder);
    }
    builtFrame = frame;
    builtSize = units.size();
    builtGridVersion = hexManager.GridVersion();
    builtCellCount = hexManager.CellCount();
    stale = false;
}

void UnitsByCell::OnUnitMoved(AttackingUnitView& unit) {
    if (stale || map == nullptr || unit.indexGeneration != generation) return;  // read afresh at the next look
    const int cell = map->FindCellIndex(unit.CurrentFieldHex());
    if (cell == unit.indexCell) return;
    // Must come before indexCell is overwritten, since the old cell's chain is the one to unlink
    // from. The place in the list stays the same, so the unit reuses its record.
    Remove(unit.indexCell, &unit);
    unit.indexCell = cell;
    Insert(cell, &unit, unit.indexOrder);
}

void UnitsByCell::Remove(int cellIndex, const AttackingUnitView* unit) {
    if (cellIndex < 0) return;
    const int number = static_cast<int>(unit->indexOrder);
    if (cells.Value(number).unit == unit) cells.Unlink(static_cast<size_t>(cellIndex), number);
}

void UnitsByCell::Insert(int cellIndex, AttackingUnitView* unit, uint32_t order) {
    if (cellIndex < 0) return;
    const size_t index = static_cast<size_t>(cellIndex);
    // Chains and flags grow together so that one index fits both: cell 12 with 10 chains makes 13
    // of each.
    if (index >= cells.ChainCount()) {
        cells.SetChainCount(index + 1);
        listed.resize(index + 1, 0);
        usedCells.reserve(index + 1);
    }
    // The flag keeps a cell from entering usedCells twice. It stays set after the last unit
    // leaves, until the next rebuild.
    if (listed[index] == 0) {
        listed[index] = 1;
        usedCells.push_back(cellIndex);
    }
    const int number = static_cast<int>(order);
    cells.Value(number) = {unit, order};
    cells.Link(index, number);
}

}  // namespace Hexhold
