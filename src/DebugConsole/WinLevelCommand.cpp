/*
 * Ends a level as won at most once, sharing the LevelOutcomeDecided flag with LoseLevelCommand,
 * and opens towers before the win panel is requested.
 */
#include "DebugConsole/WinLevelCommand.h"

#include <algorithm>

#include "Managers/ProgressManager.h"
#include "Managers/ScenesLoader.h"
#include "Options/Config.h"
#include "Platform/Log.h"

namespace Hexhold {

void WinLevelCommand::OpenUnlockedTowers(ProgressManager& progress, const Config& config) {
    const int level = progress.ChosenLevelNumToPlay;
    if (progress.MaxPassedActualLevelNum != level) return;
    for (const TowerConfig& tower : config.BalanceConfig().TowerLevels) {
        // Earlier thresholds count too: a win of level 5 also opens a tower set to 3, while 0 or 6
        // is skipped.
        if (tower.WinLevelToUnlock <= 0 || tower.WinLevelToUnlock > level) continue;
        auto& opened = progress.OpenedTowers;
        // Keeps the list free of duplicates when a tower is already open.
        if (std::find(opened.begin(), opened.end(), tower.ItemType) == opened.end()) opened.push_back(tower.ItemType);
    }
}

void WinLevelCommand::Execute() {
    if (progressManager->LevelOutcomeDecided) {
        Platform::Log::Warning("WinLevelCommand: the level has already ended; this win is ignored");
        return;
    }
    progressManager->LevelOutcomeDecided = true;
    OpenUnlockedTowers(*progressManager, *config);
    scenesLoader->LoadScene(SceneType::WinPanel);
}

}  // namespace Hexhold
