#pragma once
#include "Autoplay/AutoplayStrategy.h"

namespace Hexhold {

// Follows the tutorial's hints: buys the cell the current stage offers and takes the first slot's
// tower onto the cell the stage marks for building.
class TutorialStrategy : public AutoplayStrategy {
public:
    AutoplayMove NextMove(const AutoplayBoard& board) override;
};

}  // namespace Hexhold
