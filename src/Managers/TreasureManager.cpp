#include "Managers/TreasureManager.h"

#include <string>

#include "Managers/ProgressManager.h"
#include "Options/Config.h"
#include "Platform/Log.h"

namespace Hexhold {

void TreasureManager::Init() {
    if (!progressManager->TreasuresOnLevels.empty()) return;
    for (const LevelInfo& level : config->LevelsConfig().Levels) {
        std::map<int, bool> treasures;
        for (int id = 0; id < level.LevelMetaInfo.Treasures; ++id) treasures[id] = true;
        progressManager->TreasuresOnLevels.push_back(std::move(treasures));
    }
}

bool TreasureManager::CanSpawn(int treasureId) const {
    const int level = progressManager->ChosenLoopedLevelNumToPlay();
    const auto& levels = progressManager->TreasuresOnLevels;
    if (level >= 0 && static_cast<size_t>(level) < levels.size()) {
        const auto it = levels[static_cast<size_t>(level)].find(treasureId);
        if (it != levels[static_cast<size_t>(level)].end()) return it->second;
    }
    // The level's treasure count in the configuration is stale: more treasure cells than it says.
    const std::string map = "assets/Levels/" + progressManager->CurrentLevel().MapName + ".json";
    Platform::Log::Error("TreasureManager: " + map + ": a cell holds treasure " + std::to_string(treasureId) +
                         ", but level " + std::to_string(level) + " has no treasure " + std::to_string(treasureId) +
                         " in its treasure table (assets/Config/LevelsConfig.json, member \"levels[" +
                         std::to_string(level) + "].level_meta_info.treasures\"); it is not placed");
    return false;
}

bool TreasureManager::HasLevelTreasures() const {
    const int level = progressManager->ChosenLoopedLevelNumToPlay();
    const auto& levels = progressManager->TreasuresOnLevels;
    if (level < 0 || static_cast<size_t>(level) >= levels.size()) return false;
    for (const auto& [id, available] : levels[static_cast<size_t>(level)])
        if (available) return true;
    return false;
}

}  // namespace Hexhold
