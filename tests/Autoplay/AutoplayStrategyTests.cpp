#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Autoplay/AutoplayBoard.h"
#include "Autoplay/HoldAndPushStrategy.h"
#include "Autoplay/RushStrategy.h"
#include "Barracks/BarrackFixture.h"
#include "InGameSkills.h"
#include "InlineMap.h"
#include "Managers/TowersManager.h"
#include "ScriptableObjects/TowerInfo.h"
#include "Views/TowersAndBullets/IonBeamTowerView.h"
#include "Views/TowersAndBullets/OverHeatTowerView.h"

using namespace BarrackTesting;

namespace {
// A field of 5 columns and 9 rows, the base at the foot of column 2 and a barrack at its head:
// the road runs up column 2. The base's side neighbours are holes, so the base opens only the
// road's first cell (2, 1), and the cells beside it, (1, 1) and (3, 1), and the road's next
// cell (2, 2) come up for sale.
std::string Field(const std::vector<std::pair<int, int>>& owned = {}) {
    HexholdTesting::InlineMap map = HexholdTesting::InlineMap::Rectangle(5, 9);
    map.Base(2, 0);
    map.Cell(1, 0, "Hole").Cell(3, 0, "Hole");
    map.Cell(2, 8, "EnemyHex").Barrack(2, 8, "EnemyBarack");
    for (const auto& [col, row] : owned) map.Cell(col, row, "Empty", "Purchased");
    return map.Text();
}
}  // namespace

class AutoplayStrategyTest : public BarrackFixture {
protected:
    void Load(const std::vector<std::pair<int, int>>& owned = {},
              const std::vector<StageSpec>& firstWave = {{"Normal", 0, 1, 3}}) {
        LoadLevel(Field(owned), {ScriptJson({firstWave})});
        Run(3.0f);  // the base's surroundings open
        progress->Currencies[CurrencyType::Coin] = 100;
    }
    AutoplayMove Next(AutoplayStrategy& strategy) const {
        AutoplayBoard board(*context);
        return strategy.NextMove(board);
    }
    bool OnRoad(const FieldHex* cell) const {
        const std::vector<FieldHex*>& road = barracks.front()->PathToPlayerBase;
        return std::find(road.begin(), road.end(), cell) != road.end();
    }
};

// With nothing owned but the road's first cell, the plain player buys a cell beside the road by
// the base, not the road's next cell (a tower there would move the road).
TEST_F(AutoplayStrategyTest, ThePlainPlayerBuysTheCellBesideTheRoadNearTheBase) {
    Load();
    for (int row = 1; row < 8; ++row) ASSERT_TRUE(OnRoad(Cell(2, row))) << "row " << row;
    ASSERT_EQ(Cell(1, 1)->VisibilityState(), HexVisibilityState::CanBePurchased);
    HoldAndPushStrategy plain;
    const AutoplayMove move = Next(plain);
    ASSERT_EQ(move.What, AutoplayMove::Kind::BuyCell);
    EXPECT_TRUE(move.Cell == Cell(1, 1) || move.Cell == Cell(3, 1))
        << "bought (" << move.Cell->CoordinatesX << ", " << move.Cell->CoordinatesY << ")";
}

// Owning a cell beside the road and one in the corner away from it, the plain player builds
// beside the road, where the units will pass within its reach.
TEST_F(AutoplayStrategyTest, ThePlainPlayerBuildsWhereTheUnitsWillPass) {
    Load({{3, 2}, {4, 8}});
    HoldAndPushStrategy plain;
    const AutoplayMove move = Next(plain);
    ASSERT_EQ(move.What, AutoplayMove::Kind::BuildTower);
    EXPECT_EQ(move.Cell, Cell(3, 2));
    EXPECT_EQ(move.Tower, TowerType::MachineGun);
}

// A cell whose skill forbids building is no cell to build on: the build panel refuses it, and a
// player that kept choosing it would try again for the rest of the level.
TEST_F(AutoplayStrategyTest, APlayerBuildsNotWhereTheCellsSkillForbidsIt) {
    Load({{3, 2}, {4, 8}});
    auto rocks = std::make_shared<BlockedForBuildingInfo>();
    config->balanceConfig.HexSkills = {rocks};
    Cell(3, 2)->AcquireRandomSkill();
    ASSERT_TRUE(Cell(3, 2)->SkillForbidsBuilding());
    const AutoplayBoard board(*context);
    const std::vector<FieldHex*>& cells = board.CellsToBuildOn();
    EXPECT_EQ(std::find(cells.begin(), cells.end(), Cell(3, 2)), cells.end());
    EXPECT_NE(std::find(cells.begin(), cells.end(), Cell(4, 8)), cells.end());
    HoldAndPushStrategy plain;
    const AutoplayMove move = Next(plain);
    EXPECT_FALSE(move.What == AutoplayMove::Kind::BuildTower && move.Cell == Cell(3, 2));
}

// Before it has held a few waves, the plain player builds no tower that reaches the barrack (a
// barrack that is shot wakes up and sends its reactive wave); the rush builds nothing else.
TEST_F(AutoplayStrategyTest, OnlyTheRushBuildsInReachOfTheBarrackAtOnce) {
    Load({{3, 7}});
    HoldAndPushStrategy plain;
    RushStrategy rush;
    const AutoplayMove calm = Next(plain);
    EXPECT_FALSE(calm.What == AutoplayMove::Kind::BuildTower && calm.Cell == Cell(3, 7));
    const AutoplayMove rushed = Next(rush);
    ASSERT_EQ(rushed.What, AutoplayMove::Kind::BuildTower);
    EXPECT_EQ(rushed.Cell, Cell(3, 7));
}

// With no cell in reach of the barrack, the rush buys the cell for sale nearest to it.
TEST_F(AutoplayStrategyTest, TheRushBuysTowardsTheBarrack) {
    Load();
    RushStrategy rush;
    const AutoplayMove move = Next(rush);
    ASSERT_EQ(move.What, AutoplayMove::Kind::BuyCell);
    EXPECT_EQ(move.Cell, Cell(2, 2));
}

// The player weighs a tower by the damage it keeps up, not by its reload alone: an ion beam fires
// once per charge and an overheating gun, once hot, only as fast as it cools. Read off the reload,
// both looked several times better than they shoot.
TEST_F(AutoplayStrategyTest, TowersAreRatedByTheRateTheyKeepUp) {
    Load();
    AutoplayBoard board(*context);
    const TowerInfo& ion = board.Table(TowerType::IonBeam);
    const TowerInfo& hot = board.Table(TowerType::Overheat);
    const TowerInfo& gun = board.Table(TowerType::MachineGun);
    ASSERT_GT(ion.FireRate, 1.0f / IonBeamTowerView::DefaultChargeTime);
    ASSERT_GT(hot.FireRate, OverHeatTowerView::DefaultCooldownRate);
    EXPECT_FLOAT_EQ(board.DamagePerSecond(TowerType::IonBeam),
                    std::min(ion.Damage, board.CrowdHp()) / IonBeamTowerView::DefaultChargeTime);
    EXPECT_FLOAT_EQ(board.DamagePerSecond(TowerType::Overheat),
                    std::min(hot.Damage, board.CrowdHp()) * OverHeatTowerView::DefaultCooldownRate);
    EXPECT_FLOAT_EQ(board.DamagePerSecond(TowerType::MachineGun), gun.Damage * gun.FireRate);
}

// A chain tower is rated on the file the coming wave walks in (its units a walk between two spawns
// apart, as long as a stage), by the strikes its bolt lands there (see the chain bolt's tests), the
// later ones at half weight: on a single file it rates no better per coin than the machine gun,
// and a file spread wider than its jump leaves it one strike a shot.
TEST_F(AutoplayStrategyTest, AChainIsRatedOnTheFileTheComingWaveWalksIn) {
    Load({}, {{"Normal", 0, 2.5f, 8}, {"Brute", 1, 0.1f, 2}});
    AutoplayBoard board(*context);
    const float speed =
        config->BalanceConfig().GetUnitInfo(UnitType::Normal)->Speed * progress->CurrentLevel().EnemySpeedMultiplier;
    const float bruteGap = config->BalanceConfig().GetUnitInfo(UnitType::Brute)->Speed *
                           progress->CurrentLevel().EnemySpeedMultiplier / 0.1f;
    EXPECT_FLOAT_EQ(board.CrowdSpacing(), (8 * speed / 2.5f + 2 * bruteGap) / 10);
    EXPECT_EQ(board.CrowdFile(), 5);
    const TowerInfo& tesla = board.Table(TowerType::Tesla);
    const float strikes = AutoplayBoard::ChainStrikes(tesla, board.CrowdSpacing(), 5);
    EXPECT_FLOAT_EQ(board.DamagePerSecond(TowerType::Tesla),
                    tesla.Damage * tesla.FireRate * (1 + AutoplayBoard::ChainSpreadWeight * (strikes - 1)));
    EXPECT_LE(board.RatingPerCoin(TowerType::Tesla), board.RatingPerCoin(TowerType::MachineGun));
    EXPECT_FLOAT_EQ(AutoplayBoard::ChainStrikes(tesla, tesla.JumpRadius * 1.1f, 8), 1.0f);
}

// A hit brings down one unit at most, so a shot heavier than the coming units is rated at their
// mean hit points, and a lighter one in full.
TEST_F(AutoplayStrategyTest, AHeavyShotIsRatedAtMostAtTheComingUnitsHitPoints) {
    Load({}, {{"Normal", 0, 1, 3}, {"BruteElite", 1, 0.5f, 1}});
    AutoplayBoard board(*context);
    const BalanceConfig& balance = config->BalanceConfig();
    const float normal = static_cast<float>(balance.GetUnitInfo(UnitType::Normal)->HP);
    const float brute = static_cast<float>(balance.GetUnitInfo(UnitType::BruteElite)->HP);
    EXPECT_FLOAT_EQ(board.CrowdHp(), (3 * normal + brute) / 4 * progress->CurrentLevel().HPMultiplier);
    const TowerInfo& ion = board.Table(TowerType::IonBeam);
    ASSERT_GT(ion.Damage, board.CrowdHp());
    EXPECT_FLOAT_EQ(board.DamagePerSecond(TowerType::IonBeam), board.CrowdHp() / IonBeamTowerView::DefaultChargeTime);
    const TowerInfo& gun = board.Table(TowerType::MachineGun);
    ASSERT_LT(gun.Damage, board.CrowdHp());
    EXPECT_FLOAT_EQ(board.DamagePerSecond(TowerType::MachineGun), gun.Damage * gun.FireRate);
}
