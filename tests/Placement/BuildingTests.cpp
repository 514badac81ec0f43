/*
 * Builds towers through the fixture and checks what follows from it: the tower's place on its hex,
 * the manager's list and counts, the announcement gathered in built, the delayed haptics and
 * camera shake, the refresh of ranges by a skill and the progress of the tutorial. The signals are
 * listened to before the build that should raise them, and delayed effects appear only once the
 * world's time is moved on.
 */
#include <memory>

#include "InGameSkills.h"
#include "Managers/HexManager.h"
#include "Managers/ProgressManager.h"
#include "Managers/TutorManager.h"
#include "PlacementFixture.h"
#include "Platform/Transform.h"
#include "Types/ShakeType.h"

using namespace Hexhold;

TEST_F(PlacementFixture, ABuiltTowerStandsOnItsHexIsCountedAnnouncedAndFeltAMomentLater) {
    int shakes = 0;
    Get<ShakeCameraSignal>()->AddListener(this, [&](ShakeType type) { shakes += type == ShakeType::TowerPlaced; });
    // Switched on first, since the check below that no hex is highlighted would otherwise prove
    // nothing.
    hexManager->HighLightHexAvailableForBuilding(true);
    // Turns the hex so that a tower simply taking over its parent's rotation would be 60 degrees
    // off; the check below expects a world rotation of identity.
    Cell(2, 2)->transform()->SetEulerAngles({0.0f, 60.0f, 0.0f});

    TowerView* tower = Build(2, 2, TowerType::Shotgun);
    ASSERT_NE(tower, nullptr);
    EXPECT_EQ(tower->transform()->parent(), Cell(2, 2)->transform());
    EXPECT_NEAR(TowerView::AngleBetween(tower->transform()->rotation(), Platform::Quaternion(1, 0, 0, 0)), 0.0f, 1e-3f);
    EXPECT_EQ(towers->Towers, std::vector<TowerView*>{tower});
    EXPECT_EQ(towers->GetBuildedTowersCount(TowerType::Shotgun), 1);
    EXPECT_EQ(Cell(2, 2)->CurrentTower(), tower);
    EXPECT_EQ(tower->fieldHex, Cell(2, 2));
    EXPECT_EQ(built, std::vector<TowerView*>{tower});
    for (FieldHex* hex : hexManager->AllHexes) EXPECT_FALSE(hex->IsHighlightedForBuilding()) << "the highlight is off";

    tw->Seconds(0.1);
    EXPECT_FALSE(tw->Logged("Haptics: TowerPlacement"));
    EXPECT_EQ(shakes, 0);
    // The feedback is due between 0.1 and 0.2 seconds after the build: nothing by the first mark,
    // once each by the second.
    tw->Seconds(0.1);
    EXPECT_EQ(tw->CountLogged("Haptics: TowerPlacement"), 1);
    EXPECT_EQ(shakes, 1);
}

TEST_F(PlacementFixture, AKindWithoutATemplateIsReportedAndNothingIsBuilt) {
    Get<CommonOptions>()->TowerPrefabs.clear();
    EXPECT_EQ(Build(1, 1), nullptr);
    EXPECT_TRUE(tw->Logged("TowersManager: no tower template for MachineGun"));
    // A refused build has to leave no trace in the list, on the hex, in the count or among the
    // announcements.
    EXPECT_TRUE(towers->Towers.empty());
    EXPECT_FALSE(HasTower(1, 1));
    EXPECT_EQ(towers->GetBuildedTowersCount(TowerType::MachineGun), 0);
    EXPECT_TRUE(built.empty());
}

TEST_F(PlacementFixture, TheRangeSkillRefreshesEveryTowerAndOtherSkillsDoNot) {
    for (TowerConfig& tower : config->balanceConfig.TowerLevels)
        for (TowerInfo& level : tower.LevelsInfo) level.Range = 1;  // so that a boost reaches further cells
    TowerView* first = Build(1, 1, TowerType::Sniper);
    TowerView* second = Build(3, 3, TowerType::Canon);
    const size_t firstAim = first->FieldHexesUnderAim().size();
    const size_t secondAim = second->FieldHexesUnderAim().size();
    // An unrelated skill goes first, to show that the growth further down comes from the range
    // skill and not from acquiring one.
    Acquire(std::make_shared<DamageBoostInfo>());
    EXPECT_EQ(first->FieldHexesUnderAim().size(), firstAim);
    auto range = std::make_shared<RangeBoostInfo>();
    range->AdditionalRange = 1;
    Acquire(range);
    EXPECT_GT(first->FieldHexesUnderAim().size(), firstAim);
    EXPECT_GT(second->FieldHexesUnderAim().size(), secondAim);
}

TEST_F(PlacementFixture, BuildingInTheTutorialCompletesOnlyStagesThreeAndSeven) {
    progress->MaxPassedActualLevelNum = 0;
    progress->ChosenLevelNumToPlay = 0;
    std::vector<int> completed;
    Get<TutorialStageCompletedSignal>()->AddListener(this, [&](int stage) { completed.push_back(stage); });
    auto* tutor = Get<TutorManager>();
    const int stages[] = {2, 3, 5, 7};
    int column = 0;
    for (int stage : stages) {
        tutor->CurrentStageInfo.StageNum = stage;
        // Each build gets a hex of its own in the next column. Canons have no merge product, so no
        // merge adds a building to the sequence.
        Build(column++, 0, TowerType::Canon);
    }
    EXPECT_EQ(completed, (std::vector<int>{3, 7}));

    // Outside the tutorial level the stages are not touched.
    progress->MaxPassedActualLevelNum = progress->ChosenLevelNumToPlay = 1;
    tutor->CurrentStageInfo.StageNum = 3;
    // Stage 3 would be completed by this build in the tutorial, so a size still at 2 shows that
    // the level decides.
    Build(0, 3, TowerType::Canon);
    EXPECT_EQ(completed.size(), 2u);
}
