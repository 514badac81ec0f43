/*
 * On start, hands each card the data of the tower kind at the same index in the config's list,
 * leaving alone cards beyond that list or without matching data.
 */
#include "Views/Upgrades/TowerUpgradesWindowView.h"

#include "Options/Config.h"
#include "Views/Upgrades/TowerUpgradeButtonView.h"

namespace Hexhold {

void TowerUpgradesWindowView::Start() {
    const std::vector<TowerType>& inUse = config->BalanceConfig().TowersInUsing;
    for (size_t i = 0; i < towerUpgradeButtonViews.size() && i < inUse.size(); ++i)
        for (const TowerSlotUIData& data : towerDatas)
            if (data.TowerType == inUse[i]) {
                towerUpgradeButtonViews[i]->Init(data);
                break;
            }
}

}  // namespace Hexhold
