/*
 * Decides which skills a player is offered and what the held ones do to values passed in. An offer
 * filters the configured skills by the highest rarity held per class, then draws by weight without
 * putting entries back. AcquireSkill appends a skill to PlayerAcquiredSkills and signals its
 * class, and ModifyValueBySkillsIfPossible later finds it there by class. That list is the shared
 * state: drawing an offer can already remove skills from it, so asking for an offer is not a
 * read-only call.
 */
#include "Managers/SkillsManager.h"

#include <algorithm>
#include <map>

#include "Options/Config.h"
#include "Platform/Log.h"
#include "Platform/Random.h"
#include "Utils/Debugger/Debugger.h"

namespace Hexhold {

bool SkillsManager::IsExemptFromRarityRules(const BasicSkillInfo& skill) {
    const std::type_index type = ClassOf(skill);
    return type == typeid(InfiniteRestoreBaseHpInfo) || type == typeid(InfiniteGainCoinsInfo) ||
           type == typeid(InfinitePassiveIncomeBoostInfo);
}

SkillList SkillsManager::GetRandomAvaliableSkills(int amount) {
    SkillList pool = config->BalanceConfig().AllSkills;
    std::map<std::type_index, Rarity> highestHeld;
    for (const auto& held : PlayerAcquiredSkills) {
        if (IsExemptFromRarityRules(*held)) continue;
        const auto [it, added] = highestHeld.try_emplace(ClassOf(*held), held->Rarity);
        if (!added) it->second = std::max(it->second, held->Rarity);
    }
    std::erase_if(pool, [&highestHeld](const std::shared_ptr<BasicSkillInfo>& entry) {
        if (IsExemptFromRarityRules(*entry)) return false;
        const auto held = highestHeld.find(ClassOf(*entry));
        // A class held at its second tier loses tiers one and two from the pool and keeps tier
        // three; a class not held keeps all its tiers.
        return held != highestHeld.end() && held->second >= entry->Rarity;
    });

    SkillList offer;
    for (int i = 0; i < amount && !pool.empty(); ++i) {
        std::shared_ptr<BasicSkillInfo> drawn = GetWeightedRandomSkill(pool);
        offer.push_back(drawn);
        // Taking the entry out makes the next draw weigh only what is left; when the pool runs dry
        // first, the offer is shorter than amount.
        pool.erase(std::find(pool.begin(), pool.end(), drawn));
        if (IsExemptFromRarityRules(*drawn)) continue;
        std::erase_if(PlayerAcquiredSkills, [&drawn](const std::shared_ptr<BasicSkillInfo>& held) {
            return ClassOf(*held) == ClassOf(*drawn) && held->Rarity < drawn->Rarity;
        });
    }
    return offer;
}

std::shared_ptr<BasicSkillInfo> SkillsManager::GetWeightedRandomSkill(const SkillList& skillPool) const {
    if (skillPool.empty()) {
        Platform::Log::Error("SkillsManager: a skill was to be drawn from an empty pool");
        return nullptr;
    }
    int total = 0;
    for (const auto& skill : skillPool) total += skill->WeightOfDropping;
    if (auto drawn = EntryAt(skillPool, Platform::Random::Range(0.0f, static_cast<float>(total)))) return drawn;
    return skillPool[static_cast<size_t>(Platform::Random::Range(0, static_cast<int>(skillPool.size())))];
}

std::shared_ptr<BasicSkillInfo> SkillsManager::EntryAt(const SkillList& skillPool, float r) {
    int runningSum = 0;
    for (const auto& skill : skillPool) {
        runningSum += skill->WeightOfDropping;
        // With weights 10, 30 and 60 the running sums are 10, 40 and 100: r = 10 takes the first
        // entry, r = 25 the second, r = 40.5 the third.
        if (r <= static_cast<float>(runningSum)) return skill;
    }
    return nullptr;
}

void SkillsManager::AcquireSkill(const std::shared_ptr<BasicSkillInfo>& basicSkillInfo) {
    PlayerAcquiredSkills.push_back(basicSkillInfo);
    Debugger::Log(std::string("Skill acquired: ") + basicSkillInfo->Name + " (" + basicSkillInfo->TypeName() + ", " +
                      ToString(basicSkillInfo->Rarity) + ")",
                  LogsCategory::Log);
    // Sent after the skill is in the list, so listeners that look it up already find it.
    onPlayerSkillAcquiredSignal->Dispatch(ClassOf(*basicSkillInfo));
}

float SkillsManager::ModifyValueBySkillsIfPossible(float data, std::type_index skillInfoType) const {
    const BasicSkillInfo* held = FirstSkillOfClass(PlayerAcquiredSkills, skillInfoType);
    if (held == nullptr) return data;
    const float v = data;
    // An increase of 15 percent turns 200 into 230; a reduction of 25 percent turns 80 into 60.
    auto increasedBy = [v](float percent) { return v + v * percent / 100.0f; };
    auto reducedBy = [v](float percent) { return v - v * percent / 100.0f; };
    if (auto* s = dynamic_cast<const RangeBoostInfo*>(held)) return v + static_cast<float>(s->AdditionalRange);
    if (auto* s = dynamic_cast<const DamageBoostInfo*>(held)) return increasedBy(static_cast<float>(s->Percent));
    if (auto* s = dynamic_cast<const FireRateBoostInfo*>(held)) return increasedBy(static_cast<float>(s->Percent));
    if (auto* s = dynamic_cast<const ExtraExpOnKillInfo*>(held)) return increasedBy(static_cast<float>(s->Percent));
    if (auto* s = dynamic_cast<const ExtraCoinsOnKillInfo*>(held)) return v + static_cast<float>(s->Coins);
    if (auto* s = dynamic_cast<const BuildDiscountInfo*>(held)) return reducedBy(static_cast<float>(s->Percent));
    if (auto* s = dynamic_cast<const HexUnlockDiscountInfo*>(held)) return reducedBy(static_cast<float>(s->Percent));
    if (auto* s = dynamic_cast<const BaseTilesOpenDiscountInfo*>(held)) return reducedBy(s->Percent);
    if (auto* s = dynamic_cast<const TowersRevealExtraRadiusInfo*>(held)) return v + static_cast<float>(s->ExtraRadius);
    if (auto* s = dynamic_cast<const InfinitePassiveIncomeBoostInfo*>(held)) {
        const auto count = std::count_if(
            PlayerAcquiredSkills.begin(), PlayerAcquiredSkills.end(),
            [skillInfoType](const std::shared_ptr<BasicSkillInfo>& skill) { return ClassOf(*skill) == skillInfoType; });
        // These stack by addition, not compounding: three held at 20 percent turn 10 into 10 + 10
        // * 3 * 20 / 100 = 16. The percentage is the first held one's.
        return v + v * static_cast<float>(count) * static_cast<float>(s->Percent) / 100.0f;
    }
    return v;
}

bool SkillsManager::RollHexSkill() const {
    // A chance of 25 is met by the draws 0 to 24; 0 never succeeds and 100 always does.
    return Platform::Random::Range(0, 100) < config->BalanceConfig().UniqueHexChance;
}

}  // namespace Hexhold
