#pragma once
#include "Autoplay/AutoplayStrategy.h"

namespace Hexhold {

// The plain player's towers placed badly, to measure what placement is worth: it builds the kind
// its table rates best for the coins on the owned free cell with the least road in its reach,
// buys the cheapest cell for sale when it owns none free, and never goes for a barrack.
class CarelessStrategy : public AutoplayStrategy {
public:
    AutoplayMove NextMove(const AutoplayBoard& board) override;
};

}  // namespace Hexhold
