#pragma once
#include <memory>
#include <typeindex>
#include <typeinfo>

#include "InGameSkills.h"
#include "Platform/Framework/Context.h"
#include "Utils/Signals.h"

namespace Hexhold {

class Config;

// Keeps the player's skills, draws offers and hex skills, and answers what a held skill makes of
// a value.
class SkillsManager {
public:
    void Inject(Platform::Framework::Injector& in) {
        in(config);
        in(onPlayerSkillAcquiredSignal);
    }

    // The player's skills of the running level, in order of acquisition: the configured entries
    // themselves, shared by reference.
    SkillList PlayerAcquiredSkills;
    // Hex skills that must still be positive after a negative one; lives for the app run.
    int NegativeHexCooldown = 1;

    // A level's scene has loaded: the skills of the last level stop acting.
    void Reset() { PlayerAcquiredSkills.clear(); }

    // True for the three one-time classes that the offer's rarity rules leave alone: they can be
    // offered and taken again and again.
    static bool IsExemptFromRarityRules(const BasicSkillInfo& skill);

    // Up to `amount` distinct skills of the balance's AllSkills to offer. Only tiers above the
    // highest held of a class are on offer, and drawing a higher tier takes the lower one from
    // the held skills at once, whether or not the player then picks it.
    SkillList GetRandomAvaliableSkills(int amount);

    // One draw weighted by WeightOfDropping: r from [0, total], the first entry whose running sum
    // reaches r; when none does (rounding, weights that are not positive) a uniformly drawn entry.
    // An empty pool is a configuration error: logged, and none is returned.
    std::shared_ptr<BasicSkillInfo> GetWeightedRandomSkill(const SkillList& skillPool) const;
    // The entry a draw of `r` lands on: the first whose running sum of weights reaches r; none when
    // r passes them all.
    static std::shared_ptr<BasicSkillInfo> EntryAt(const SkillList& skillPool, float r);

    // Holds the skill and announces its class; the listeners start its effects.
    void AcquireSkill(const std::shared_ptr<BasicSkillInfo>& basicSkillInfo);

    // The first held skill of exactly the class T, the one the value changes below use; none
    // when the player holds no skill of that class. (Over any other list: FirstSkillOfClass.)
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
    OnPlayerSkillAcquiredSignal* onPlayerSkillAcquiredSignal = nullptr;
};

}  // namespace Hexhold
