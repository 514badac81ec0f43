#pragma once
#include "Autoplay/AutoplayStrategy.h"

namespace Hexhold {

// The do-nothing player: it only presses the panels' buttons between levels.
class IdleStrategy : public AutoplayStrategy {
public:
    AutoplayMove NextMove(const AutoplayBoard&) override { return AutoplayMove::Wait(); }
};

}  // namespace Hexhold
