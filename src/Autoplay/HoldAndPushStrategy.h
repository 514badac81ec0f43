#pragma once
#include "Autoplay/AutoplayStrategy.h"

namespace Hexhold {

class FieldHex;

// The autoplay player's plain strategy. Hold first: buy the cells beside the enemies' roads,
// those near the base first, and build there the tower whose table gives the most damage a
// second for its coins over the road in its reach, preferring a build that merges. Once a few
// waves have been held, push: also buy towards the nearest standing barrack and build towers
// that reach it, until every barrack has fallen.
class HoldAndPushStrategy : public AutoplayStrategy {
public:
    // Waves held before the push begins.
    static constexpr int PushAfterWaves = 3;
    // A barrack in a tower's reach counts as this much road, once the push has begun.
    static constexpr float BarrackWeight = 12.0f;
    // A spot for a tower is taken while it covers at least this share of the road the best cell
    // for sale would cover; otherwise that cell is bought first.
    static constexpr float GoodEnoughShare = 0.7f;

    AutoplayMove NextMove(const AutoplayBoard& board) override;

private:
    struct Spot {
        FieldHex* cell = nullptr;
        TowerType kind = TowerType::MachineGun;
        float cover = 0.0f;  // road weight (and barrack) in reach
        float value = 0.0f;  // cover × the kind's rating per coin, merges first
    };
    Spot BestBuild(const AutoplayBoard& board, bool push) const;
    Spot BestPurchase(const AutoplayBoard& board, bool push) const;
};

}  // namespace Hexhold
