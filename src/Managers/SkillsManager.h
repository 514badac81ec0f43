#pragma once
#include <memory>

#include "InGameSkills.h"

namespace Hexhold {

// Keeps the player's skills, draws offers and hex skills, and answers what a held skill makes of
// a value.
class SkillsManager {
public:
    // Hex skills that must still be positive after a negative one; lives for the app run.
    int NegativeHexCooldown = 1;

    // One draw weighted by WeightOfDropping: r from [0, total], the first entry whose running sum
    // reaches r; when none does (rounding, weights that are not positive) a uniformly drawn entry.
    // An empty pool is a configuration error: logged, and none is returned.
    std::shared_ptr<BasicSkillInfo> GetWeightedRandomSkill(const SkillList& skillPool) const;
};

}  // namespace Hexhold
