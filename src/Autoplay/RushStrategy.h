#pragma once
#include "Autoplay/AutoplayStrategy.h"

namespace Hexhold {

// The rush: it ignores the roads and goes for the barracks at once. It buys the cell for sale
// nearest to a standing barrack, and as soon as it owns a cell from which a tower reaches one,
// builds there the kind its table rates best for the coins; it builds nowhere else.
class RushStrategy : public AutoplayStrategy {
public:
    AutoplayMove NextMove(const AutoplayBoard& board) override;
};

}  // namespace Hexhold
