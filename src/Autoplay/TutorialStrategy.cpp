/*
 * Tries a purchase first, then a build, and otherwise waits, judging both by the board's current
 * tutorial stage and coins.
 */
#include "Autoplay/TutorialStrategy.h"

#include "Autoplay/AutoplayBoard.h"
#include "Views/FieldHex.h"

namespace Hexhold {

AutoplayMove TutorialStrategy::NextMove(const AutoplayBoard& board) {
    const int stage = board.TutorStage();
    // The first cell that passes both tests is bought, so the list's order decides.
    for (FieldHex* cell : board.CellsForSale())
        if (cell->CanBuyDuringTutorStep(stage) && cell->Price() <= board.Coins()) return AutoplayMove::Buy(cell);
    // Calling front() on an empty list is undefined, so having no kinds ends the move here.
    if (board.Kinds().empty()) return AutoplayMove::Wait();
    const TowerType kind = board.Kinds().front();
    // Taking the tower completes the stage before the one that builds it.
    for (FieldHex* cell : board.AllCells())
        if ((cell->CanBuildDuringTutorStep(stage) || cell->CanBuildDuringTutorStep(stage + 1)) &&
            cell->IsFreeForBuildingTower() && board.BuildPrice(kind) <= board.Coins())
            return AutoplayMove::Build(cell, kind);
    return AutoplayMove::Wait();
}

}  // namespace Hexhold
