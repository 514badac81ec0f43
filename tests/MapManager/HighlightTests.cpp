/*
 * Checks which cells are offered for a tower, and how they look, when the building highlight is
 * switched on and off, and what becomes of a cell once its barrack dies. Each test starts from a
 * loaded map with two routes and five bought cells, changes one condition such as a skill, a tower
 * or a tutorial stage, and then switches the highlight on. Results are read from the cells
 * themselves, so a condition has to be set before the switch.
 */
#include <memory>

#include "InGameSkills.h"
#include "Managers/EnemiesManager.h"
#include "Managers/TutorManager.h"
#include "MapFixture.h"
#include "Views/EnemyBarracksView.h"

using namespace Hexhold;
using State = HexVisibilityState;

namespace {
// Two routes from the barrack at (0, 4) down to the base at (0, 0), up column 0 and through
// column 1, which meet at (0, 1): the last corridor into the base.
const char* TwoRoutesMap() {
    // Column 1 has only rows 1 to 3, so a route through it has to come back to column 0 before the
    // base.
    return R"({
  "cells": [
    {"col": 0, "row": 0}, {"col": 0, "row": 1}, {"col": 0, "row": 2}, {"col": 0, "row": 3},
    {"col": 0, "row": 4, "kind": "EnemyHex"},
    {"col": 1, "row": 1}, {"col": 1, "row": 2}, {"col": 1, "row": 3}
  ],
  "base": {"col": 0, "row": 0},
  "barracks": [{"col": 0, "row": 4, "barrack_type": "EnemyBarack", "wave_script": "Waves/EnemyBarack"}]
})";
}
}  // namespace

class HighlightFixture : public MapFixture {
protected:
    // The base SetUp comes first because it creates hexManager and the context used here. The
    // barrack count is asserted since a later test reads entry 0.
    void SetUp() override {
        MapFixture::SetUp();
        LoadMap(TwoRoutesMap());
        for (auto [c, r] : {std::pair{0, 2}, {0, 3}, {1, 1}, {1, 2}, {1, 3}}) hexManager->BuyHex(Cell(c, r), true);
        ASSERT_EQ(Get<EnemiesManager>()->EnemyBarracks.size(), 1u);
    }
    // The cell is used without a null check, so the coordinates must exist on the map.
    bool Accepts(int c, int r) const { return Cell(c, r)->IsHighlightedForBuilding(); }
    const HexMaterial& Look(int c, int r) const { return Cell(c, r)->MeshRenderer.Material; }
};

TEST_F(HighlightFixture, TheHighlightRefusesTheCellThatWouldCutTheLastCorridor) {
    hexManager->HighLightHexAvailableForBuilding(true);
    EXPECT_FALSE(Accepts(0, 1)) << "a tower there would leave the barrack without a path";
    EXPECT_EQ(Look(0, 1), FieldHexLook::BlockedPath());
    // Each of these cells lies on just one of the two routes, so a tower there leaves the other
    // open.
    for (auto [c, r] : {std::pair{0, 2}, {0, 3}, {1, 1}, {1, 2}, {1, 3}}) {
        EXPECT_TRUE(Accepts(c, r)) << c << "," << r;
        EXPECT_EQ(Look(c, r), FieldHexLook::Highlighted());
    }
    EXPECT_FALSE(Accepts(0, 0)) << "the base takes no tower";
    EXPECT_FALSE(Accepts(0, 4));

    hexManager->HighLightHexAvailableForBuilding(false);
    // Switching off resets the refused cell (0,1) as well as the accepted ones.
    for (auto [c, r] : {std::pair{0, 1}, {0, 2}, {1, 3}}) {
        EXPECT_FALSE(Accepts(c, r));
        EXPECT_EQ(Look(c, r), FieldHexLook::Green());
    }
}

TEST_F(HighlightFixture, ACellWithABuildingBlockSkillOrATowerIsNotOffered) {
    auto block = std::make_shared<BlockedForBuildingInfo>();
    // With a single skill in the list the random pick can only give this one; the pointer check
    // below confirms it.
    config->balanceConfig.HexSkills = {block};
    Cell(1, 2)->AcquireRandomSkill();
    ASSERT_EQ(Cell(1, 2)->AcquiredSkill(), block.get());
    auto* tower = Platform::GameObject::Create("Tower", Cell(1, 3)->transform())->AddComponent<TowerView>();
    // Only the cell is told of the tower, and before the highlight runs. The two refusals then
    // differ in look: the skill's cell turns to the blocked look, the tower's cell keeps its
    // green.
    Cell(1, 3)->OnTowerBuilt(tower);
    hexManager->HighLightHexAvailableForBuilding(true);
    EXPECT_FALSE(Accepts(1, 2));
    EXPECT_EQ(Look(1, 2), FieldHexLook::BlockedPath());
    EXPECT_FALSE(Accepts(1, 3));
    EXPECT_EQ(Look(1, 3), FieldHexLook::Green()) << "a cell with a tower is left alone";
    EXPECT_TRUE(Accepts(1, 1));
}

TEST_F(HighlightFixture, TheTutorialsForcedCellIsTheOnlyOneOffered) {
    // This is the cell the path check refuses in the first test, so its acceptance shows that the
    // forced choice comes before that check.
    hexManager->TutorsForcedHexToBuild = Cell(0, 1);
    hexManager->HighLightHexAvailableForBuilding(true);
    EXPECT_TRUE(Accepts(0, 1)) << "the tutorial's choice is not checked against the paths";
    EXPECT_EQ(Look(0, 1), FieldHexLook::Highlighted());
    for (auto [c, r] : {std::pair{0, 2}, {0, 3}, {1, 1}, {1, 2}, {1, 3}}) {
        EXPECT_FALSE(Accepts(c, r));
        EXPECT_EQ(Look(c, r), FieldHexLook::BlockedPath());
    }
}

// In the tutorial level a cell takes a tower only at the stage that builds there: only it lights.
TEST_F(HighlightFixture, TheTutorialLightsOnlyTheCellOfTheRunningStage) {
    // The fixture sets both numbers to 1 to stand past the tutorial; zero puts this test back into
    // it.
    progress->MaxPassedActualLevelNum = 0;
    progress->ChosenLevelNumToPlay = 0;
    Cell(1, 2)->canBuildOnTutorStep = 3;
    Cell(1, 3)->canBuildOnTutorStep = 7;
    // Taken by reference, so the stage changes below reach the manager.
    auto& stage = Get<TutorManager>()->CurrentStageInfo;
    stage.CurrentState = TutorStageInfo::State::Started;
    stage.StageNum = 3;
    hexManager->HighLightHexAvailableForBuilding(true);
    EXPECT_TRUE(Accepts(1, 2));
    EXPECT_EQ(Look(1, 2), FieldHexLook::Highlighted());
    for (auto [c, r] : {std::pair{0, 1}, {0, 2}, {0, 3}, {1, 1}, {1, 3}}) {
        EXPECT_FALSE(Accepts(c, r)) << c << "," << r;
        EXPECT_EQ(Look(c, r), FieldHexLook::BlockedPath()) << c << "," << r;
    }
    // Stage 4 matches neither step 3 nor step 7. The highlight is still on, so the second call has
    // to withdraw the offer on (1,2) by itself.
    stage.StageNum = 4;
    hexManager->HighLightHexAvailableForBuilding(true);
    for (auto [c, r] : {std::pair{0, 2}, {1, 2}, {1, 3}}) EXPECT_FALSE(Accepts(c, r)) << "stage 4 builds nowhere";
}

TEST_F(HighlightFixture, ADestroyedBarracksCellIsOfferedAtTheCurrentPrice) {
    EnemyBarracksView* barrack = Get<EnemiesManager>()->EnemyBarracks[0];
    ASSERT_EQ(barrack->GetFieldHex(), Cell(0, 4));
    EXPECT_EQ(State(0, 4), State::Visible);
    // Set by hand so the price does not depend on the purchases in SetUp.
    hexManager->BoughtHexesCount = 2;
    Cell(0, 4)->SetSpawnHexType(HexType::Empty);  // as the barrack leaves its cell
    Get<EnemyBarrackDiedSignal>()->Dispatch(barrack);
    EXPECT_EQ(State(0, 4), State::CanBePurchased);
    // The fixture's start price of 10 plus 2 bought cells at 5 each makes 20.
    EXPECT_EQ(Cell(0, 4)->Price(), 20);
}
