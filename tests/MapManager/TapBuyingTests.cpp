/*
 * Drives purchases from simulated touches: a cell's world position is projected to the screen, a
 * finger goes down and up there, and the outcome is read from cell state and coins. Between them
 * the tests cover the conditions a tap must meet: a cell for sale, enough coins, no drag, no tower
 * being placed and, in the tutorial, the right stage.
 */
#include "Managers/TutorManager.h"
#include "MapFixture.h"

using namespace Hexhold;
using State = HexVisibilityState;

TEST_F(MapFixture, ATapOnACellForSaleBuysItThroughTheCameraRay) {
    SetCoins(10);
    LoadMap(CorridorMap());
    TapCell(0, 2);
    EXPECT_EQ(State(0, 2), State::Purchased);
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(hexManager->BoughtHexesCount, 1);
    EXPECT_TRUE(tw->Logged("Haptics: LightImpact"));

    // The next cell costs 15: one coin too few does nothing, not even a message.
    tw->Seconds(0.5);
    ASSERT_EQ(State(0, 3), State::CanBePurchased);
    SetCoins(14);
    // Comparing the number of log lines before and after proves that the refused tap is silent,
    // haptics included.
    const size_t logged = tw->lines.size();
    TapCell(0, 3);
    EXPECT_EQ(State(0, 3), State::CanBePurchased);
    EXPECT_EQ(Coins(), 14);
    EXPECT_EQ(tw->lines.size(), logged);
    SetCoins(15);
    TapCell(0, 3);
    EXPECT_EQ(State(0, 3), State::Purchased);
    EXPECT_EQ(Coins(), 0);
}

TEST_F(MapFixture, TapsThatAreNotOnACellForSaleBuyNothing) {
    SetCoins(1000);
    LoadMap(CorridorMap());
    TapCell(0, 5);  // under fog
    EXPECT_EQ(State(0, 5), State::Closed);
    // Drags, whether they end off the cell or on it.
    TapCell(0, 2, 30.0f);
    TapCell(0, 2, 12.0f);
    EXPECT_EQ(State(0, 2), State::CanBePurchased) << "a drag is not a tap";
    hexManager->HighLightHexAvailableForBuilding(true);
    TapCell(0, 2);
    EXPECT_EQ(State(0, 2), State::CanBePurchased) << "no buying while a tower is being placed";
    hexManager->HighLightHexAvailableForBuilding(false);
    // The same tap succeeds once placing is over, and 1000 - 10 = 990 shows that the earlier
    // attempts cost nothing.
    TapCell(0, 2);
    EXPECT_EQ(State(0, 2), State::Purchased);
    EXPECT_EQ(Coins(), 990);
}

TEST_F(MapFixture, InTheTutorialLevelACellIsBoughtOnlyInItsStageWhichThenCompletes) {
    // Overrides the 1 set by the fixture, which would count as being past the tutorial.
    progress->MaxPassedActualLevelNum = 0;
    SetCoins(1000);
    LoadMap(R"({
  "cells": [{"col": 0, "row": 0}, {"col": 0, "row": 1}, {"col": 0, "row": 2, "buy_on_tutor_step": 2}, {"col": 0, "row": 3}],
  "base": {"col": 0, "row": 0}
})");
    auto* tutor = Get<TutorManager>();
    // The stage is written directly, one short of the step 2 that (0, 2) asks for, so this refusal
    // is due to the stage and not to price or state.
    tutor->CurrentStageInfo.StageNum = 1;
    tutor->CurrentStageInfo.CurrentState = TutorStageInfo::State::Started;
    TapCell(0, 2);
    EXPECT_EQ(State(0, 2), State::CanBePurchased);
    tutor->CurrentStageInfo.StageNum = 2;
    TapCell(0, 2);
    EXPECT_EQ(State(0, 2), State::Purchased);
    EXPECT_EQ(tutor->CurrentStageInfo.StageNum, 3) << "buying the stage's cell completes the stage";
    EXPECT_EQ(tutor->CurrentStageInfo.CurrentState, TutorStageInfo::State::Started);
}
