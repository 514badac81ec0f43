#include "Autoplay/HoldAndPushStrategy.h"

#include <algorithm>

#include "Autoplay/AutoplayBoard.h"
#include "ScriptableObjects/TowerInfo.h"
#include "Views/FieldHex.h"

namespace Hexhold {

AutoplayMove HoldAndPushStrategy::NextMove(const AutoplayBoard& board) {
    // Once begun, the push goes on: a way half made is money lost.
    pushing = pushing || (board.WavesHeld() >= PushAfterWaves && !LastWaveHurt(board));
    const bool push = pushing;
    // A gold mine pays for itself within a wave or two: it is bought as soon as the first towers stand.
    if (board.TowerCount() >= TowersBeforeGoldMines) {
        for (FieldHex* cell : board.CellsForSale())
            if (cell->SpawnHexType() == HexType::GoldMine)
                return cell->Price() <= board.Coins() ? AutoplayMove::Buy(cell) : AutoplayMove::Wait();
        for (FieldHex* cell : board.TreasuresForSale())
            if (static_cast<float>(cell->Price()) <= static_cast<float>(board.Coins()) * TreasureShareOfCoins)
                return AutoplayMove::Buy(cell);
    }
    if (push && board.TowersReachingABarrack() < TowersAtBarrack) {
        const AutoplayMove way = WayToBarrack(board);
        if (way.What != AutoplayMove::Kind::Wait || board.CellsForSale().empty()) return way;
    }
    Spot best;
    for (FieldHex* cell : board.CellsToBuildOn()) Consider(board, cell, true, push, best);
    for (FieldHex* cell : board.CellsForSale()) Consider(board, cell, false, push, best);
    if (best.cell == nullptr) {
        // Nothing in reach of a road: open the cheapest cell for sale, to see further.
        for (FieldHex* cell : board.CellsForSale())
            if (best.cell == nullptr || cell->Price() < best.cell->Price()) best = {cell, best.kind, false, 0.0f};
        if (best.cell == nullptr || best.cell->Price() > board.Coins()) return AutoplayMove::Wait();
        return AutoplayMove::Buy(best.cell);
    }
    // Saves up for the best spot rather than spending on a worse one meanwhile.
    if (best.owned)
        return board.BuildPrice(best.kind) <= board.Coins() ? AutoplayMove::Build(best.cell, best.kind)
                                                            : AutoplayMove::Wait();
    return best.cell->Price() <= board.Coins() ? AutoplayMove::Buy(best.cell) : AutoplayMove::Wait();
}

bool HoldAndPushStrategy::LastWaveHurt(const AutoplayBoard& board) {
    if (board.WavesHeld() != seenWave) {
        lastWaveHurt = seenWave >= 0 && board.BaseHp() < hpAtWaveEnd;
        seenWave = board.WavesHeld();
        hpAtWaveEnd = board.BaseHp();
    }
    return lastWaveHurt;
}

AutoplayMove HoldAndPushStrategy::WayToBarrack(const AutoplayBoard& board) const {
    // A tower that reaches a barrack from an owned cell, else the cell for sale nearest to one. Of
    // the cells in reach, those away from the road and from the barrack come first: the units a
    // barrack sends pass close by it, tower-destroying ones among them.
    Spot best;
    for (FieldHex* cell : board.CellsToBuildOn()) {
        if (board.IsOnRoad(cell)) continue;
        for (TowerType kind : board.Kinds())
            if (const int steps = board.StepsToNearestBarrack(cell); steps <= board.Table(kind).Range) {
                const float value = board.RatingPerCoin(kind) * (board.IsBesideRoad(cell) ? 0.5f : 1.0f) *
                                    (1.0f + 0.2f * static_cast<float>(steps));
                if (value > best.value) best = {cell, kind, true, value};
            }
    }
    if (best.cell != nullptr)
        return board.BuildPrice(best.kind) <= board.Coins() ? AutoplayMove::Build(best.cell, best.kind)
                                                            : AutoplayMove::Wait();
    FieldHex* nearest = nullptr;
    for (FieldHex* cell : board.CellsForSale())
        if (nearest == nullptr || board.StepsToNearestBarrack(cell) < board.StepsToNearestBarrack(nearest))
            nearest = cell;
    if (nearest == nullptr || nearest->Price() > board.Coins()) return AutoplayMove::Wait();
    return AutoplayMove::Buy(nearest);
}

void HoldAndPushStrategy::Consider(const AutoplayBoard& board, FieldHex* cell, bool owned, bool push,
                                   Spot& best) const {
    // A tower on the road sends the units round it: the strategy keeps the roads as they are, and
    // buys a cell of the road only to get further.
    if (board.IsOnRoad(cell)) return;
    for (TowerType kind : board.Kinds()) {
        const int range = board.Table(kind).Range;
        // Before the push no tower reaches a barrack: a barrack that is shot wakes and sends its
        // reactive wave.
        if (!push && board.StepsToNearestBarrack(cell) <= range) continue;
        float cover = board.RoadInReach(cell, range);
        if (push) {
            const int beyond = board.StepsToNearestBarrack(cell) - range;
            if (beyond <= 0)
                cover += BarrackWeight;
            else if (!owned)
                cover += BarrackWeight / static_cast<float>(1 + beyond);
        }
        if (cover <= 0.0f) continue;
        const int price = board.BuildPrice(kind) + (owned ? 0 : cell->Price());
        float value = cover * board.DamagePerSecond(kind) / static_cast<float>(std::max(1, price));
        if (owned && board.CompletesMerge(cell, kind))
            value *= 3.0f;
        else
            value *= 1.0f + 0.25f * static_cast<float>(board.NeighboursOfKind(cell, kind));
        if (value > best.value) best = {cell, kind, owned, value};
    }
}

}  // namespace Hexhold
