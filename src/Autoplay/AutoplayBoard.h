#pragma once
#include <unordered_map>
#include <utility>
#include <vector>

#include "Types/TowerType.h"

namespace Platform::Framework {
class Context;
}

namespace Hexhold {

class EnemyBarracksView;
class FieldHex;
struct TowerInfo;

// What the autoplay player sees of the running level, read fresh for every decision: the coins,
// the cells for sale and those a tower may stand on, the roads the barracks' units walk, the
// standing barracks, and the build panel's offer with each kind's table. Reading only: moves
// are made with the finger.
class AutoplayBoard {
public:
    // Path cells this many steps or fewer from the base weigh double: the last line of defence.
    static constexpr int NearBaseSteps = 6;
    // How much a chain's strikes after the first count in its rating.
    static constexpr float ChainSpreadWeight = 0.5f;

    explicit AutoplayBoard(Platform::Framework::Context& context);

    bool IsTutorial() const { return tutorial; }
    int TutorStage() const { return tutorStage; }
    int Coins() const { return coins; }
    // Waves the player has seen to their end.
    int WavesHeld() const { return wavesHeld; }
    // The base's hit points now.
    float BaseHp() const { return baseHp; }

    // Every cell of the map, in the level's order.
    const std::vector<FieldHex*>& AllCells() const;
    // Cells for sale (empty ground or a gold mine), with their price.
    const std::vector<FieldHex*>& CellsForSale() const { return forSale; }
    // Treasure cells that can be bought now (not among CellsForSale: nothing is built there).
    const std::vector<FieldHex*>& TreasuresForSale() const { return treasuresForSale; }
    // Owned free cells that take a tower without cutting every road to the base.
    const std::vector<FieldHex*>& CellsToBuildOn() const { return toBuildOn; }
    // The kinds the build panel offers and the player has opened, in slot order.
    const std::vector<TowerType>& Kinds() const { return kinds; }
    // Standing regular barracks.
    const std::vector<EnemyBarracksView*>& Barracks() const { return barracks; }
    // Every cell of the roads of the barracks that send units now or soon, with its weight.
    const std::vector<std::pair<FieldHex*, float>>& Road() const { return road; }

    int SlotOf(TowerType kind) const;
    int BuildPrice(TowerType kind) const;
    const TowerInfo& Table(TowerType kind) const;
    // The table's rating of a kind: damage a second against a unit in reach, splash and fan
    // counted, per coin of its price now.
    float DamagePerSecond(TowerType kind) const;
    float RatingPerCoin(TowerType kind) const;
    // What one chain bolt deals, in strikes of its full damage, on a single file of units this far
    // apart (world units) and this long: it jumps only while the next unit stands within its jump
    // radius and an unstruck one is left, each strike the falloff weaker than the one before.
    static float ChainStrikes(const TowerInfo& info, float spacing, int fileLength);
    // The file the units of the coming waves walk in: their mean distance apart and the mean
    // length of a stage (one file each), over the stages of the barracks' next waves.
    float CrowdSpacing() const { return crowdSpacing; }
    int CrowdFile() const { return crowdFile; }
    // The mean hit points of the coming waves' units, 0 until a wave is known.
    float CrowdHp() const { return crowdHp; }

    // Neighbour steps between two cells over the map, as a tower's reach counts them.
    int Steps(const FieldHex* from, const FieldHex* to) const;
    // The summed weight of the road cells within `range` steps of the cell.
    float RoadInReach(const FieldHex* cell, int range) const;
    bool IsOnRoad(const FieldHex* cell) const;
    // Some neighbour of the cell is on a road: a tower there is the first a tower-destroying unit
    // walking by meets.
    bool IsBesideRoad(FieldHex* cell) const;
    // Steps from the cell to the nearest standing barrack that takes part in the waves already, or
    // while none does, to the nearest standing one (a large number when none stands): a barrack
    // that is shot wakes up early.
    int StepsToNearestBarrack(const FieldHex* cell) const;
    int TowerCount() const;
    // Towers standing within their reach of a standing barrack.
    int TowersReachingABarrack() const;
    // A tower of the kind built on the cell would merge with two of its neighbours.
    bool CompletesMerge(FieldHex* cell, TowerType kind) const;
    // Towers of the kind standing next to the cell.
    int NeighboursOfKind(FieldHex* cell, TowerType kind) const;

private:
    const std::vector<int>& StepsFrom(const FieldHex* from) const;

    Platform::Framework::Context& context;
    // Steps from a cell to every cell by the map's cell numbers, walked once per cell asked about.
    mutable std::unordered_map<const FieldHex*, std::vector<int>> stepsFrom;
    bool tutorial = false;
    int tutorStage = -1;
    int coins = 0;
    int wavesHeld = 0;
    float baseHp = 0.0f;
    // Until a wave is known, a file as tight and long as the early levels' waves.
    float crowdSpacing = 0.6f;
    int crowdFile = 6;
    float crowdHp = 0.0f;
    std::vector<FieldHex*> forSale;
    std::vector<FieldHex*> treasuresForSale;
    std::vector<FieldHex*> toBuildOn;
    std::vector<TowerType> kinds;
    std::vector<EnemyBarracksView*> barracks;
    std::vector<EnemyBarracksView*> awake;
    std::vector<std::pair<FieldHex*, float>> road;
};

}  // namespace Hexhold
