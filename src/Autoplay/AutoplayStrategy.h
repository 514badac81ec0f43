#pragma once
#include "Autoplay/AutoplayMove.h"

namespace Hexhold {

class AutoplayBoard;

// How an autoplay player chooses its next move from what it sees of the level.
class AutoplayStrategy {
public:
    virtual ~AutoplayStrategy() = default;
    virtual AutoplayMove NextMove(const AutoplayBoard& board) = 0;
};

}  // namespace Hexhold
