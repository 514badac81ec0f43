#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

#include "Platform/Framework/Context.h"
#include "Platform/Math.h"
#include "Platform/Routine.h"
#include "Utils/Signals.h"
#include "Views/FieldHexGrid.h"

namespace Hexhold {

class BasicSkillInfo;
class CommonOptions;
class Config;
class CurrencyManager;
class EnemyBarracksView;
class FieldHex;
class PathfindingManager;
class ProgressManager;
class SkillsManager;
class TouchManager;
class TowerView;
class TowersManager;
class TreasureManager;
class TutorManager;

// The single runtime owner of the level map: it opens the base and its ring when a level starts,
// sells cells on a tap, reveals the fog around towers ring by ring, prices the cells, applies the
// skills a bought cell carries, re-offers the cell of a destroyed barrack and marks where a
// dragged tower may stand without cutting the enemies off from the base. It also holds the
// lattice lookup every other map operation rests on.
//
// The opening and reveal sequences wait in real time, so the map keeps opening while the game is
// paused; cells spawning enemies wait in game time. The sequences run on the shared routine
// runner and stop when the level's map goes.
class HexManager {
public:
    void Inject(Platform::Framework::Injector& in);

    // Every cell of the current level, in the order the level object lists them.
    std::vector<FieldHex*> AllHexes;
    // The goal of every enemy path.
    FieldHex* PlayerBaseHex = nullptr;
    // Set by the tutorial: while set, the only cell that may take a tower.
    FieldHex* TutorsForcedHexToBuild = nullptr;
    // While set, cells change their look at once instead of flipping.
    bool BlockHexRotation = false;
    // Cells bought with coins in this level; free openings do not count.
    int BoughtHexesCount = 0;

    // Called once when the game starts: the map's signal handlers subscribe.
    void Init();
    // The per-level state goes (called when the game scene loads).
    void Reset();
    // The level's map object is gone: its cells are forgotten and every sequence still working on
    // them stops, so nothing touches a cell after its object has been destroyed.
    void ForgetMap();

    // Level start, once the grid has been baked: opens the base and its ring, places gold mines
    // and treasures.
    void OnNewMapCreated(const std::vector<FieldHex*>& allHexes, FieldHex* playerHex);
    // A touch ended: a tap on a cell for sale that the player can pay for buys it.
    void CheckForBuyingHex();
    // Opens the cell: for free, or bought at its price (which may give it a skill).
    void BuyHex(FieldHex* fieldHex, bool free);
    // Offers the cell's neighbours at once.
    void UpdateMapOnBuyingHex(FieldHex* fieldHex);
    // Every price label shows whether the player can pay it.
    void UpdateAvailabilityToPurchaseHexes();
    // Reveals the cells in the tower's reach, ring by ring.
    void SetVisibleHexesAroundTower(TowerView* towerView);
    // A skill the player picked: reprices the offered cells or reveals again around the towers.
    void CheckAndUpdateHexesIfNeededBySkills(std::type_index basicSkillInfoType);
    // A skill a bought cell received.
    void ProcessHexSkillAcquired(BasicSkillInfo* info, FieldHex* hex);
    // The barrack's cell (already Empty) is revealed and offered.
    void OnEnemyBaseDestroyed(EnemyBarracksView* enemyBarracksView);
    // Starts (true) or ends (false) the build highlight; while on, taps buy no cell.
    void HighLightHexAvailableForBuilding(bool highLightStatus);
    void PrepareHexTypes();
    void BlockHexRotationsOnStart();

    // The price cells are offered at now: the start price plus the growth per cell bought, less
    // the player's discount.
    float CurrentHexPrice() const;

    // Neighbour deltas (column, row), in the order neighbour lists are built and searched.
    static const std::array<Platform::Vector2Int, 6> directionsOdd;
    static const std::array<Platform::Vector2Int, 6> directionsEven;

    // The first cell registered at a coordinate wins; later ones are ignored.
    void PushHexByCoordinates(const Platform::Vector2Int& coordinates, FieldHex* hex);
    void BakeGrid(const std::string& source = "");
    const FieldHexGrid* Grid() const { return grid.get(); }

    // The cell's neighbours in slot order, computed once per cell and then returned as the very
    // same list. The list is shared: callers must not change it.
    const std::vector<FieldHex*>& GetNeighbours(FieldHex* hex);
    // Neighbour steps between two cells over every cell of the map, whatever its kind, state or
    // tower; 0 for the same cell, -1 when the target is not connected to the start.
    int GetHexDistance(FieldHex* startHex, FieldHex* targetHex);
    // first = (max x, 0, min z) and second = (min x, 0, max z) over the positions of AllHexes.
    std::pair<Platform::Vector3, Platform::Vector3> GetMapLimits() const;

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
    Platform::Routine OpeningSequence(std::vector<FieldHex*> hexes, uint64_t level);
    Platform::Routine RevealSequence(std::vector<std::vector<FieldHex*>> rings, uint64_t level);
    Platform::Routine SpawnSequence(FieldHex* hex, UnitType unitType, int amount, uint64_t level);
    Platform::Routine UnblockHexRotation(uint64_t level);
    void StartSequence(Platform::Routine routine);
    // Offers (or, for a barrack's cell, only reveals) the cell's neighbours that are not in `opened`.
    void OfferNeighbours(FieldHex* hex, const std::vector<FieldHex*>& opened, float price);
    void RepriceOfferedHexes(float price);
    float WaveTime() const;
    void RenumberCells();

    Config* config = nullptr;
    CommonOptions* commonOptions = nullptr;
    ProgressManager* progressManager = nullptr;
    TutorManager* tutorManager = nullptr;
    TouchManager* touchManager = nullptr;
    TowersManager* towersManager = nullptr;
    CurrencyManager* currencyManager = nullptr;
    PathfindingManager* pathfindingManager = nullptr;
    TreasureManager* treasureManager = nullptr;
    SkillsManager* skillsManager = nullptr;
    EnemyBarrackDiedSignal* enemyBarrackDiedSignal = nullptr;
    OnTouchEndSignal* onTouchEndSignal = nullptr;
    OnTowerBuildedSignal* onTowerBuildedSignal = nullptr;
    OnCurrencyAmountUpdatedSignal* onCurrencyAmountUpdatedSignal = nullptr;
    OnPlayerSkillAcquiredSignal* onPlayerSkillAcquiredSignal = nullptr;
    OnHexSkillAcquiredSignal* onHexSkillAcquiredSignal = nullptr;
    MapVisibilityChangedSignal* mapVisibilityChangedSignal = nullptr;
    SpawnEnemySignal* spawnEnemySignal = nullptr;

    bool blockHexBuying = false;
    // Counts the maps this manager has held; a sequence started on one map ends when it changes.
    uint64_t mapGeneration = 0;

    HexesByCoordinates hexesByCoordinates;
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
