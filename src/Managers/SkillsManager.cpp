#include "Managers/SkillsManager.h"

#include "Options/Config.h"
#include "Platform/Log.h"
#include "Platform/Random.h"

namespace Hexhold {

std::shared_ptr<BasicSkillInfo> SkillsManager::GetWeightedRandomSkill(const SkillList& skillPool) const {
    if (skillPool.empty()) {
        Platform::Log::Error("SkillsManager: a skill was to be drawn from an empty pool");
        return nullptr;
    }
    int total = 0;
    for (const auto& skill : skillPool) total += skill->WeightOfDropping;
    const float r = Platform::Random::Range(0.0f, static_cast<float>(total));
    int runningSum = 0;
    for (const auto& skill : skillPool) {
        runningSum += skill->WeightOfDropping;
        if (r <= static_cast<float>(runningSum)) return skill;
    }
    return skillPool[static_cast<size_t>(Platform::Random::Range(0, static_cast<int>(skillPool.size())))];
}

float SkillsManager::ModifyValueBySkillsIfPossible(float data, std::type_index skillInfoType) const {
    const BasicSkillInfo* held = nullptr;
    int sameClassCount = 0;
    for (const auto& skill : PlayerAcquiredSkills) {
        const BasicSkillInfo* info = skill.get();
        if (info == nullptr || std::type_index(typeid(*info)) != skillInfoType) continue;
        if (held == nullptr) held = info;
        ++sameClassCount;
    }
    if (held == nullptr) return data;
    const float v = data;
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
    if (auto* s = dynamic_cast<const InfinitePassiveIncomeBoostInfo*>(held))
        return v + v * static_cast<float>(sameClassCount) * static_cast<float>(s->Percent) / 100.0f;
    return v;
}

bool SkillsManager::RollHexSkill() const {
    return Platform::Random::Range(0, 100) < config->BalanceConfig().UniqueHexChance;
}

}  // namespace Hexhold
