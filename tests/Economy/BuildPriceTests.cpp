/*
 * Checks how a build price follows from the level prices, the surcharge, the number of towers
 * built and the discount skill, and how the tower counts and saved levels change. The tests write
 * straight into the fixture's config, progress and skills and then ask TowersManager for the
 * result. Those objects last for the whole test, so each case in the price table sets its inputs
 * again.
 */
#include <memory>

#include "EconomyFixture.h"
#include "InGameSkills.h"
#include "Managers/ProgressManager.h"
#include "Managers/TowersManager.h"

using namespace Hexhold;

namespace {

// Prices are indexed by upgrade level from zero, so {20, 25, 32} makes level 2 cost 32.
TowerConfig PricedTower(TowerType type, std::vector<int> pricesByLevel, int surcharge) {
    TowerConfig tower;
    tower.ItemType = type;
    tower.PriceIncreaserForEachTower = surcharge;
    for (int price : pricesByLevel) {
        TowerInfo info;
        info.TowerPrice = price;
        tower.LevelsInfo.push_back(info);
    }
    return tower;
}

std::shared_ptr<BuildDiscountInfo> Discount(int percent) {
    auto skill = std::make_shared<BuildDiscountInfo>();
    skill->Percent = percent;
    return skill;
}

}  // namespace

TEST_F(EconomyFixture, TheBuildPriceAddsTheSurchargePerTowerBuiltAndTakesTheDiscount) {
    config->balanceConfig.TowerLevels = {PricedTower(TowerType::MachineGun, {20, 25, 32}, 5),
                                         PricedTower(TowerType::Canon, {37}, 0)};
    auto* towers = Get<TowersManager>();
    struct Case {
        const char* what;
        TowerType type;
        int level, built, discount, price;
    };
    // The price is the level price plus the surcharge times the towers built, then reduced by the
    // discount and cut to a whole number. At level 2 with one built that is 32 + 5 = 37.
    const Case cases[] = {
        {"the first tower", TowerType::MachineGun, 0, 0, 0, 20},
        {"three built before", TowerType::MachineGun, 0, 3, 0, 35},
        {"at the saved upgrade level", TowerType::MachineGun, 2, 1, 0, 37},
        {"20 % off 37 is 29.6, truncated", TowerType::Canon, 0, 0, 20, 29},
        {"discount after the surcharge", TowerType::MachineGun, 1, 2, 10, 31},  // (25 + 10) x 0.9 = 31.5
        {"no surcharge configured", TowerType::Canon, 0, 9, 0, 37},
    };
    for (const Case& c : cases) {
        progress->TowerLevels[c.type] = c.level;
        towers->BuildedTowersCountByType[c.type] = c.built;
        // Without this, the discount of an earlier case would still lower the price in the later
        // ones.
        skills->PlayerAcquiredSkills.clear();
        if (c.discount > 0) Acquire(Discount(c.discount));
        EXPECT_EQ(towers->GetBuildPrice(c.type), c.price) << c.what;
    }
}

TEST_F(EconomyFixture, TowerCountsStartAtZeroForEveryKindAndResetPerLevel) {
    auto* towers = Get<TowersManager>();
    EXPECT_EQ(towers->BuildedTowersCountByType.size(), std::size(AllTowerTypes));
    for (const auto& [type, count] : towers->BuildedTowersCountByType) EXPECT_EQ(count, 0) << ToString(type);
    towers->BuildedTowersCountByType[TowerType::Tesla] = 4;
    // Reset zeroes the counts but keeps an entry for every tower type, which the size check below
    // confirms.
    towers->Reset();
    EXPECT_EQ(towers->GetBuildedTowersCount(TowerType::Tesla), 0);
    EXPECT_EQ(towers->BuildedTowersCountByType.size(), std::size(AllTowerTypes));
}

TEST_F(EconomyFixture, UpgradingAKindRaisesItsLevelAndSavesTheTowersAtOnce) {
    auto* towers = Get<TowersManager>();
    towers->UpgradeLevelOfTowerType(TowerType::Sniper);
    towers->UpgradeLevelOfTowerType(TowerType::Sniper);
    EXPECT_EQ(progress->TowerLevels[TowerType::Sniper], 2);
    // Nothing here asks for a save, so the key can only be present if the upgrade wrote it.
    ASSERT_TRUE(store.HasKey(ProgressManager::TOWERS_INFO));
    EXPECT_NE(store.GetString(ProgressManager::TOWERS_INFO).find("\"Sniper\": 2"), std::string::npos);
}
