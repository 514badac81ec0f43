/*
 * Tracks which treasures of each level are still available and draws the contents of those being
 * opened. The saved table, one map from treasure id to availability per level, is first brought up
 * to the configuration's size; the spawn check, the level query and the marking then all work on
 * the entry of the chosen looped level. The contents are a weighted draw limited to what the
 * player's progress allows.
 */
#include "Managers/TreasureManager.h"

#include <string>

#include "Managers/ProgressManager.h"
#include "Options/Config.h"
#include "Platform/Log.h"
#include "RewardPicks.h"
#include "ScriptableObjects/TreasureConfig.h"

namespace Hexhold {

void TreasureManager::Init() {
    // A save from before levels (or treasures on a level) were added holds fewer: the new ones are
    // available, and what the player has taken stays taken.
    auto& levels = progressManager->TreasuresOnLevels;
    const std::vector<LevelInfo>& configured = config->LevelsConfig().Levels;
    // Only ever grows: a save holding more levels than the configuration keeps its extra entries.
    if (levels.size() < configured.size()) levels.resize(configured.size());
    // emplace leaves an existing id alone. With three treasures configured and a save of 0 taken
    // and 1 available, only id 2 is added, and 0 stays taken.
    for (size_t i = 0; i < configured.size(); ++i)
        for (int id = 0; id < configured[i].LevelMetaInfo.Treasures; ++id) levels[i].emplace(id, true);
}

bool TreasureManager::CanSpawn(int treasureId) const {
    const int level = progressManager->ChosenLoopedLevelNumToPlay();
    const auto& levels = progressManager->TreasuresOnLevels;
    // The sign is tested before the cast, since a negative level would turn into a huge unsigned
    // index.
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

void TreasureManager::MarkAsOpened(int treasureId) {
    const int level = progressManager->ChosenLoopedLevelNumToPlay();
    auto& levels = progressManager->TreasuresOnLevels;
    if (level < 0 || static_cast<size_t>(level) >= levels.size()) return;  // CanSpawn never placed it
    // Stored as false, not erased: Init would add a missing id back as available. The save follows
    // at once, so a treasure taken stays taken after a restart.
    levels[static_cast<size_t>(level)][treasureId] = false;
    progressManager->SaveTreasuresInfo();
}

// Returns a pointer to the configured entry itself, which the caller does not own, or null for an
// unknown id.
const TreasureConfig* TreasureManager::FindConfig(int treasureId) const {
    for (const TreasureConfig& treasure : config->TreasuresConfig().Treasures)
        if (treasure.TreasureID == treasureId) return &treasure;
    Platform::Log::Error("TreasureManager: level " + std::to_string(progressManager->ChosenLevelNumToPlay) + " (" +
                         progressManager->CurrentLevel().MapName + ") has a treasure cell of treasure id " +
                         std::to_string(treasureId) +
                         ", which no treasure of assets/Config/TreasuresConfig.json has; it opens with nothing");
    return nullptr;
}

std::vector<ItemData> TreasureManager::GetItemDatas(const TreasureConfig& treasure,
                                                    const ItemsManager& itemsManager) const {
    return RewardPicks::ToItems(itemsManager, GetRandomWeightedItems(treasure.DropCount, treasure.Rewards), true);
}

// The filter decides which rewards may enter the draw; those other than tower parts are always
// admitted.
std::vector<const RewardConfig*> TreasureManager::GetRandomWeightedItems(
    int count, const std::vector<RewardConfig>& rewards) const {
    const int passed = progressManager->MaxPassedActualLevelNum;
    const BalanceConfig& balance = config->BalanceConfig();
    return RewardPicks::GetRandomWeightedItems(count, rewards, [passed, &balance](const RewardConfig& reward) {
        if (reward.GetItemType() != ItemType::TowerParts) return true;
        TowerType tower{};
        // A kind without a tower table has no unlock level to weigh: its parts never drop.
        const TowerConfig* towerConfig = reward.TryGetTowerType(tower) ? balance.GetTowerConfig(tower) : nullptr;
        // Parts become available one level early: for a tower unlocked by winning level 5, having
        // passed level 4 is enough.
        return towerConfig != nullptr && passed >= towerConfig->WinLevelToUnlock - 1;
    });
}

}  // namespace Hexhold
