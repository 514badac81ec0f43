#include "Autoplay/HoldAndPushStrategy.h"

#include <algorithm>

#include "Autoplay/AutoplayBoard.h"
#include "ScriptableObjects/TowerInfo.h"
#include "Views/FieldHex.h"

namespace Hexhold {

AutoplayMove HoldAndPushStrategy::NextMove(const AutoplayBoard& board) {
    const bool push = board.WavesHeld() >= PushAfterWaves;
    const Spot build = BestBuild(board, push);
    const Spot purchase = BestPurchase(board, push);
    if (build.cell != nullptr && build.cover > 0.0f && build.cover >= GoodEnoughShare * purchase.cover) {
        // Saves up for the tower rather than spending on cells meanwhile.
        if (board.BuildPrice(build.kind) <= board.Coins()) return AutoplayMove::Build(build.cell, build.kind);
        return AutoplayMove::Wait();
    }
    if (purchase.cell != nullptr && purchase.cell->Price() <= board.Coins()) return AutoplayMove::Buy(purchase.cell);
    return AutoplayMove::Wait();
}

HoldAndPushStrategy::Spot HoldAndPushStrategy::BestBuild(const AutoplayBoard& board, bool push) const {
    Spot best;
    for (FieldHex* cell : board.CellsToBuildOn()) {
        // A tower on the road sends the units round it; the strategy keeps the roads as they are.
        if (board.IsOnRoad(cell)) continue;
        for (TowerType kind : board.Kinds()) {
            const int range = board.Table(kind).Range;
            float cover = board.RoadInReach(cell, range);
            if (push && board.StepsToNearestBarrack(cell) <= range) cover += BarrackWeight;
            if (cover <= 0.0f) continue;
            float value = cover * board.RatingPerCoin(kind);
            if (board.CompletesMerge(cell, kind))
                value *= 3.0f;
            else
                value *= 1.0f + 0.5f * static_cast<float>(board.NeighboursOfKind(cell, kind));
            if (value > best.value) best = {cell, kind, cover, value};
        }
    }
    return best;
}

HoldAndPushStrategy::Spot HoldAndPushStrategy::BestPurchase(const AutoplayBoard& board, bool push) const {
    int range = 0;
    for (TowerType kind : board.Kinds()) range = std::max(range, board.Table(kind).Range);
    Spot best;
    for (FieldHex* cell : board.CellsForSale()) {
        const bool goldMine = cell->SpawnHexType() == HexType::GoldMine;
        float cover = goldMine ? 0.0f : board.RoadInReach(cell, range);
        // Pushing, each cell nearer the barrack is worth more, so the purchases make a way to it.
        float approach = 0.0f;
        if (push) approach = BarrackWeight / static_cast<float>(1 + std::max(0, board.StepsToNearestBarrack(cell) - range));
        const float value = (cover + approach + (goldMine ? 4.0f : 0.0f) + 0.01f) / static_cast<float>(cell->Price());
        if (value > best.value) best = {cell, TowerType::MachineGun, cover + approach, value};
    }
    return best;
}

}  // namespace Hexhold
