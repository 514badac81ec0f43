/*
 * Picks the next upgrade from the player's current progress and returns the name of its button,
 * spending nothing itself. Levels, parts and currency are read afresh on each call, so the answer
 * follows what was bought before.
 */
#include "Autoplay/AutoplayShopper.h"

#include <algorithm>

#include "Managers/CurrencyManager.h"
#include "Managers/ItemsManager.h"
#include "Managers/ProgressManager.h"
#include "Options/Config.h"
#include "Platform/Framework/Context.h"

namespace Hexhold {

AutoplayShopper::Purchase AutoplayShopper::Next(Platform::Framework::Context& context) {
    auto* progress = context.Get<ProgressManager>();
    auto* items = context.Get<ItemsManager>();
    const int meta = context.Get<CurrencyManager>()->GetCurrencyAmount(CurrencyType::Meta);
    const BalanceConfig& balance = context.Get<Config>()->BalanceConfig();
    Purchase best;
    int bestLevel = 0;
    for (TowerType kind : balance.TowersInUsing) {
        const TowerConfig* tower = balance.GetTowerConfig(kind);
        const auto& opened = progress->OpenedTowers;
        if (tower == nullptr || std::find(opened.begin(), opened.end(), kind) == opened.end()) continue;
        const auto found = progress->TowerLevels.find(kind);
        // An opened kind without an entry counts as level 0.
        const int level = found != progress->TowerLevels.end() ? found->second : 0;
        // A kind at its maximum has no next level to price. Only a strictly lower level replaces
        // the best so far: affordable kinds at levels 2, 1, 1 give the second.
        if (level < 0 || level >= tower->MaxLevel() || (best.Any && level >= bestLevel)) continue;
        const TowerInfo& next = tower->LevelsInfo[static_cast<size_t>(level) + 1];
        if (items->GetTowerPartsAmount(kind) < next.UpgradeTowerPartsPrice || meta < next.UpgradeMetaPrice) continue;
        best = {true, false, std::string("TowerUpgrade") + ToString(kind)};
        bestLevel = level;
    }
    if (!best.Any && items->CanUpgradeBase()) best = {true, true, "BaseUpgradeButton"};
    return best;
}

}  // namespace Hexhold
