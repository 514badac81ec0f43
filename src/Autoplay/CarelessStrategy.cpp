/*
 * Settles on the tower kind with the best rating per coin, then seeks the owned cell off the road
 * that covers the least road, and turns to cells for sale only if there is none. It waits whenever
 * the chosen step costs more than the coins in hand.
 */
#include "Autoplay/CarelessStrategy.h"

#include "Autoplay/AutoplayBoard.h"
#include "ScriptableObjects/TowerInfo.h"
#include "Views/FieldHex.h"

namespace Hexhold {

AutoplayMove CarelessStrategy::NextMove(const AutoplayBoard& board) {
    if (board.Kinds().empty()) return AutoplayMove::Wait();
    TowerType kind = board.Kinds().front();
    for (TowerType k : board.Kinds())
        if (board.RatingPerCoin(k) > board.RatingPerCoin(kind)) kind = k;
    FieldHex* worst = nullptr;
    float worstCover = 0.0f;
    for (FieldHex* cell : board.CellsToBuildOn()) {
        if (board.IsOnRoad(cell)) continue;
        const float cover = board.RoadInReach(cell, board.Table(kind).Range);
        if (worst == nullptr || cover < worstCover) {
            worst = cell;
            worstCover = cover;
        }
    }
    // With a free cell but too few coins it waits, so no cell is bought meanwhile.
    if (worst != nullptr)
        return board.BuildPrice(kind) <= board.Coins() ? AutoplayMove::Build(worst, kind) : AutoplayMove::Wait();
    FieldHex* cheapest = nullptr;
    for (FieldHex* cell : board.CellsForSale())
        if (cheapest == nullptr || cell->Price() < cheapest->Price()) cheapest = cell;
    if (cheapest == nullptr || cheapest->Price() > board.Coins()) return AutoplayMove::Wait();
    return AutoplayMove::Buy(cheapest);
}

}  // namespace Hexhold
