#include "Managers/SkillsManager.h"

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

}  // namespace Hexhold
