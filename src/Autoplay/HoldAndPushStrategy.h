#pragma once
#include "Autoplay/AutoplayStrategy.h"

namespace Hexhold {

class FieldHex;

// The autoplay player's plain strategy. Hold first: every owned free cell and every cell for
// sale beside the enemies' roads is a spot for a tower, worth the road in the tower's reach (the
// road's last cells before the base count double) times the damage a second its table gives for
// the coins, a cell for sale costing its price on top; no tower reaches a barrack yet. The best
// spot wins: a tower is built there, or the cell is bought first; a build that merges three
// towers counts three times. Gold mines for sale are bought once the first towers stand. Once a
// few waves have been held, after a wave that did not hurt the base, push for good: a standing
// barrack in a tower's reach counts as a long stretch of road, and until three towers reach one
// the cell for sale nearest to a barrack is bought first (or a tower built that reaches it), so
// the purchases make a way to it.
class HoldAndPushStrategy : public AutoplayStrategy {
public:
    // Towers standing before a gold mine for sale is bought.
    static constexpr int TowersBeforeGoldMines = 3;
    // A treasure is bought once the towers stand and it costs at most this share of the coins held.
    static constexpr float TreasureShareOfCoins = 0.5f;
    // Waves held before the push begins.
    static constexpr int PushAfterWaves = 3;
    // A barrack in a tower's reach counts as this much road, once the push has begun.
    static constexpr float BarrackWeight = 12.0f;
    // Towers reaching a barrack before the push goes back to the roads.
    static constexpr int TowersAtBarrack = 3;

    AutoplayMove NextMove(const AutoplayBoard& board) override;

private:
    struct Spot {
        FieldHex* cell = nullptr;
        TowerType kind = TowerType::MachineGun;
        bool owned = false;
        float value = 0.0f;
    };
    AutoplayMove WayToBarrack(const AutoplayBoard& board) const;
    void Consider(const AutoplayBoard& board, FieldHex* cell, bool owned, bool push, Spot& best) const;
    // Whether the wave that ended last hurt the base.
    bool LastWaveHurt(const AutoplayBoard& board);

    int seenWave = -1;
    float hpAtWaveEnd = 0.0f;
    bool lastWaveHurt = false;
    bool pushing = false;
};

}  // namespace Hexhold
