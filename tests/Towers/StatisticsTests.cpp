/*
 * Checks how a tower's effective range, damage and time between shots come out of the
 * configuration, the saved level, the held skills and the merge factors. The tests write into the
 * shared configuration, place towers on a large map and read the results from the towers. Skills
 * come before merge factors in these sums, and a merged kind takes its statistics from its base
 * kind but its factors from its own configuration. The turret on the base is the exception, taking
 * its statistics from the skill that arms it.
 */
#include <memory>

#include "Managers/ProgressManager.h"
#include "Towers/TowerFixture.h"
#include "Views/TowersAndBullets/BaseTowerView.h"

using namespace Hexhold;
using namespace TowerTesting;

// The map leaves seven cells on either side of (7, 7), so the largest range tested, 6, is not cut
// short by the edge.
class StatisticsFixture : public TowerFixture {
protected:
    void SetUp() override {
        TowerFixture::SetUp();
        ASSERT_NE(LoadMap(RectangleMap(15, 15)), nullptr);
    }
};

// The order matters: (3 + 1) x 1.5 gives 6, while scaling first would give 3 x 1.5 + 1 = 5.5 and
// end at 5. Fractions are cut off and not rounded, so 5.6 becomes 5.
TEST_F(StatisticsFixture, TheRangeAddsTheSkillThenScalesByTheMergeFactorAndTruncates) {
    struct Case {
        const char* name;
        TowerType kind;
        int additionalRange;  // 0: the skill is not held
        float radiusMultiplier;
        int expected;
    };
    // The factor is set on the merged kind in all five cases, so the first two also show that a
    // base kind ignores it.
    const Case cases[] = {
        {"a base kind", TowerType::MachineGun, 0, 1.5f, 3},
        {"a base kind with the skill", TowerType::MachineGun, 1, 1.5f, 4},
        {"merged, x 1.5 of 3 + 1", TowerType::MachineGunLVL2, 1, 1.5f, 6},
        {"merged, x 1.4 of 3 + 1 (5.6)", TowerType::MachineGunLVL2, 1, 1.4f, 5},
        {"merged without the skill, x 1.4 (4.2)", TowerType::MachineGunLVL2, 0, 1.4f, 4},
    };
    for (const Case& c : cases) {
        // The cases share one map and one set of skills, so a boost left from the case before
        // would be added again.
        skills->PlayerAcquiredSkills.clear();
        MachineGunInfo().Range = 3;
        Config(TowerType::MachineGunLVL2).RadiusMultiplier = c.radiusMultiplier;
        if (c.additionalRange != 0) {
            auto boost = std::make_shared<RangeBoostInfo>();
            boost->AdditionalRange = c.additionalRange;
            Hold(boost);
        }
        TowerView* tower = PlaceTower(7, 7, c.kind);
        EXPECT_EQ(tower->Range(), c.expected) << c.name;
        // The range is also checked through its effect: the farthest cell in the aim list must lie
        // exactly that many steps away.
        int farthest = 0;
        for (const auto& entry : tower->FieldHexesUnderAim()) farthest = std::max(farthest, entry.second);
        EXPECT_EQ(farthest, c.expected) << c.name << ": the aim list reaches as far as the range";
        // Frees the cell, and the frame lets the removal finish before the next case builds on the
        // same place.
        tower->Die();
        tw->Frames(1);
    }
}

TEST_F(StatisticsFixture, AMergedKindTakesItsBaseKindsStatisticsAtTheSavedLevel) {
    TowerConfig& base = Config(TowerType::MachineGun);
    // The saved level is used as an index, so level 1 needs a second entry; a copy of the first is
    // added if there is none.
    if (base.LevelsInfo.size() < 2) base.LevelsInfo.push_back(base.LevelsInfo[0]);
    base.LevelsInfo[1].Damage = 11;
    progress->TowerLevels[TowerType::MachineGun] = 1;
    TowerView* tower = PlaceTower(7, 7, TowerType::MachineGunLVL2);
    EXPECT_EQ(tower->TowerInfo().Damage, 11);
    // Only the numbers come from the base kind. The tower's configuration stays that of the merged
    // kind, where the multipliers are kept.
    EXPECT_EQ(tower->GetTowerConfig(), &Config(TowerType::MachineGunLVL2));
}

TEST_F(StatisticsFixture, AMissingLevelIsReportedAndTheTowerKeepsItsStatistics) {
    // The level has no entry, so the tower must log the problem and carry on; as it never received
    // a range, its aim list stays empty.
    progress->TowerLevels[TowerType::MachineGun] = 9;
    TowerView* tower = PlaceTower(7, 7, TowerType::MachineGun);
    EXPECT_TRUE(tw->Logged("TowerView: MachineGun has no level 9 in tower_levels"));
    EXPECT_TRUE(tower->FieldHexesUnderAim().empty());
}

// Without the skill the rates are 2 and 2 x 1.25 = 2.5. With 50 percent more they are 2 x 1.5 = 3
// and 3 x 1.25 = 3.75, and the time is one divided by the rate. Both towers stand before the skill
// is held, so it must reach towers already built.
TEST_F(StatisticsFixture, TimeBetweenShotsRaisesTheRateBySkillThenByTheMergeFactor) {
    MachineGunInfo().FireRate = 2;
    Config(TowerType::MachineGunLVL2).FireRateMultiplier = 1.25f;
    TowerView* plain = PlaceTower(3, 3, TowerType::MachineGun);
    TowerView* merged = PlaceTower(9, 9, TowerType::MachineGunLVL2);
    EXPECT_FLOAT_EQ(plain->TimeBetweenShots(), 0.5f);
    EXPECT_FLOAT_EQ(merged->TimeBetweenShots(), 1.0f / 2.5f);
    auto boost = std::make_shared<FireRateBoostInfo>();
    boost->Percent = 50;
    Hold(boost);
    EXPECT_FLOAT_EQ(plain->TimeBetweenShots(), 1.0f / 3.0f);
    EXPECT_FLOAT_EQ(merged->TimeBetweenShots(), 1.0f / 3.75f);
}

TEST_F(StatisticsFixture, TheBaseTurretTakesItsSkillsStatisticsAndFindsTargetsAfterASecond) {
    auto armed = std::make_shared<BaseAutoShootInfo>();
    armed->TowerInfo.Range = 2;
    armed->TowerInfo.FireRate = 4;
    armed->TowerInfo.BulletType = BulletType::Base;
    auto boost = std::make_shared<RangeBoostInfo>();
    boost->AdditionalRange = 1;
    Hold(boost);
    auto* turret =
        Platform::GameObject::Create("BaseTurret", Cell(7, 7)->towerContainer)->AddComponent<BaseTowerView>();
    // Init receives a plain pointer; the shared pointer above keeps the skill alive until the test
    // ends.
    turret->Init(armed.get(), Cell(7, 7));
    // Three steps away, one more than the skill's own range of 2, so the turret can reach this
    // unit only through the range boost.
    StandingUnit* unit = PlaceUnit(7, 10);
    ASSERT_EQ(hexManager->GetHexDistance(Cell(7, 7), Cell(7, 10)), 3);
    EXPECT_EQ(turret->TowerInfo().FireRate, 4);
    EXPECT_EQ(turret->Range(), 3) << "the range skill applies, no merge factor";
    tw->Seconds(0.9);
    EXPECT_EQ(turret->Target(), nullptr) << "not armed yet";
    EXPECT_TRUE(shotRecorder.shots.empty());
    // Now 1.1 seconds have passed, so the search for targets has begun and the first shot must
    // already be out.
    tw->Seconds(0.2);
    EXPECT_EQ(turret->Target(), unit->transform());
    ASSERT_FALSE(shotRecorder.shots.empty());
    EXPECT_EQ(shotRecorder.shots[0].BulletType, BulletType::Base);
    EXPECT_FLOAT_EQ(turret->TimeBetweenShots(), 0.25f);
}
