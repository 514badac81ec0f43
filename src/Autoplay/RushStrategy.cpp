/*
 * Seeks the best rated tower that reaches a barrack from a cell it can build on, and turns to
 * buying land only when there is no such spot; nothing is kept between calls.
 */
#include "Autoplay/RushStrategy.h"

#include "Autoplay/AutoplayBoard.h"
#include "ScriptableObjects/TowerInfo.h"
#include "Views/FieldHex.h"

namespace Hexhold {

AutoplayMove RushStrategy::NextMove(const AutoplayBoard& board) {
    FieldHex* spot = nullptr;
    TowerType spotKind = TowerType::MachineGun;
    // Starting from 0 with a strict comparison, kinds rated 0 or less never win and the first of
    // equal ratings stays.
    float bestRating = 0.0f;
    for (FieldHex* cell : board.CellsToBuildOn())
        for (TowerType kind : board.Kinds())
            if (board.StepsToNearestBarrack(cell) <= board.Table(kind).Range &&
                board.RatingPerCoin(kind) > bestRating) {
                spot = cell;
                spotKind = kind;
                bestRating = board.RatingPerCoin(kind);
            }
    if (spot != nullptr) {
        if (board.BuildPrice(spotKind) <= board.Coins()) return AutoplayMove::Build(spot, spotKind);
        // The coins are saved for the chosen kind: neither a cheaper tower nor a cell is bought
        // meanwhile.
        return AutoplayMove::Wait();
    }
    FieldHex* nearest = nullptr;
    for (FieldHex* cell : board.CellsForSale())
        if (nearest == nullptr || board.StepsToNearestBarrack(cell) < board.StepsToNearestBarrack(nearest))
            nearest = cell;
    if (nearest != nullptr && nearest->Price() <= board.Coins()) return AutoplayMove::Buy(nearest);
    return AutoplayMove::Wait();
}

}  // namespace Hexhold
