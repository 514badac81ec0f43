#pragma once
#include <memory>
#include <typeindex>
#include <typeinfo>

#include "InGameSkills.h"
#include "Platform/Framework/Context.h"

namespace Hexhold {

class Config;

// Keeps the player's skills, draws offers and hex skills, and answers what a held skill makes of
// a value.
class SkillsManager {
public:
    void Inject(Platform::Framework::Injector& in) { in(config); }

    // The player's skills of the running level, in order of acquisition: the configured entries
    // themselves, shared by reference.
    SkillList PlayerAcquiredSkills;
    // Hex skills that must still be positive after a negative one; lives for the app run.
    int NegativeHexCooldown = 1;

    // A level's scene has loaded: the skills of the last level stop acting.
    void Reset() { PlayerAcquiredSkills.clear(); }

    // One draw weighted by WeightOfDropping: r from [0, total], the first entry whose running sum
    // reaches r; when none does (rounding, weights that are not positive) a uniformly drawn entry.
    // An empty pool is a configuration error: logged, and none is returned.
    std::shared_ptr<BasicSkillInfo> GetWeightedRandomSkill(const SkillList& skillPool) const;

    // The first held skill of exactly the class T, the one the value changes below use; none
    // when the player holds no skill of that class.
    template <class T>
    const T* GetPlayerSkill() const {
        return FirstSkillOfClass<T>(PlayerAcquiredSkills);
    }

    // `data` as the first held skill of exactly the class `skillInfoType` changes it; unchanged
    // without one, or for a class that changes no value.
    float ModifyValueBySkillsIfPossible(float data, std::type_index skillInfoType) const;

    // True when an integer drawn from [0, 100) is below the balance's UniqueHexChance.
    bool RollHexSkill() const;

private:
    Config* config = nullptr;
};

}  // namespace Hexhold
