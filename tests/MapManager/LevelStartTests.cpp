/*
 * Checks what starting, rejecting and removing a map does to the state the hex manager shares with
 * its cells. Each test sets the coins where they matter, builds a map through the fixture, then
 * compares cell states directly after the start and again once the 0.4 second wave time has
 * passed. The order counts: coins must be set before the map loads, because the base applies the
 * configured starting amount when the map starts.
 */
#include <vector>

#include "MapFixture.h"

using namespace Hexhold;
using State = HexVisibilityState;

namespace {
// Two rings around the base at (2, 2), a barrack's cell and a hole in the second ring, and one
// cell of a third ring.
const char* TwoRingsMap() {
    // Twenty cells in all: the base, 6 in the first ring, 12 in the second and 1 beyond. Taking
    // the barrack's cell (2, 0) and the hole (4, 2) out of the second ring leaves the 10 listed in
    // OfferedRingTwo, so a change to this map must be carried into both lists and the size check.
    return R"({
  "cells": [
    {"col": 2, "row": 2},
    {"col": 1, "row": 1}, {"col": 1, "row": 2}, {"col": 2, "row": 1}, {"col": 2, "row": 3}, {"col": 3, "row": 1},
    {"col": 3, "row": 2},
    {"col": 0, "row": 1}, {"col": 0, "row": 2}, {"col": 0, "row": 3}, {"col": 1, "row": 0}, {"col": 1, "row": 3},
    {"col": 2, "row": 0, "kind": "EnemyHex"}, {"col": 2, "row": 4}, {"col": 3, "row": 0}, {"col": 3, "row": 3},
    {"col": 4, "row": 1}, {"col": 4, "row": 2, "kind": "Hole"}, {"col": 4, "row": 3},
    {"col": 2, "row": 5}
  ],
  "base": {"col": 2, "row": 2}
})";
}
const std::vector<Platform::Vector2Int> RingOne = {{1, 1}, {1, 2}, {2, 1}, {2, 3}, {3, 1}, {3, 2}};
const std::vector<Platform::Vector2Int> OfferedRingTwo = {{0, 1}, {0, 2}, {0, 3}, {1, 0}, {1, 3},
                                                          {2, 4}, {3, 0}, {3, 3}, {4, 1}, {4, 3}};
}  // namespace

TEST_F(MapFixture, LevelStartOpensTheBaseAndItsRingForFreeAndOffersTheNextRing) {
    // With no coins at all, a ring that still opens can only have been opened free of charge.
    SetCoins(0);
    ASSERT_NE(LoadMap(TwoRingsMap()), nullptr);
    ASSERT_EQ(hexManager->AllHexes.size(), 20u);
    EXPECT_EQ(hexManager->PlayerBaseHex, Cell(2, 2));
    EXPECT_EQ(Cell(2, 2)->SpawnHexType(), HexType::PlayerBase);
    EXPECT_TRUE(hexManager->BlockHexRotation) << "the opening moments repaint without flipping";

    EXPECT_EQ(State(2, 2), State::Purchased);
    for (auto c : RingOne) EXPECT_EQ(State(c.x, c.y), State::Purchased) << c.x << "," << c.y;
    for (auto c : OfferedRingTwo) {
        EXPECT_EQ(State(c.x, c.y), State::CanBePurchased) << c.x << "," << c.y;
        EXPECT_EQ(Cell(c.x, c.y)->Price(), 10);
        EXPECT_TRUE(Cell(c.x, c.y)->priceText.Active);
        EXPECT_EQ(Cell(c.x, c.y)->priceText.Text, "<sprite index=0>10");
        EXPECT_EQ(Cell(c.x, c.y)->priceText.Color, FieldHexLook::PriceGreyCoin) << "no coins to pay with";
    }
    EXPECT_EQ(State(2, 0), State::Visible) << "a standing barrack's cell is only revealed";
    EXPECT_EQ(State(4, 2), State::Closed) << "a hole is never offered";
    EXPECT_EQ(State(2, 5), State::Closed);
    EXPECT_EQ(hexManager->BoughtHexesCount, 0) << "free openings are not purchases";

    // Longer than the 0.4 second wave time, so the delayed part of the opening has run before the
    // cells are looked at again.
    tw->Seconds(0.6);
    EXPECT_FALSE(hexManager->BlockHexRotation);
    for (FieldHex* hex : hexManager->AllHexes) EXPECT_EQ(hex->rotationAnimator.Plays, 0);
    EXPECT_EQ(Cell(2, 2)->MeshRenderer.Material, Cell(2, 2)->greenMaterial);
    EXPECT_EQ(Cell(0, 1)->MeshRenderer.Material, Cell(0, 1)->greyMaterial);
    EXPECT_EQ(State(2, 5), State::Closed) << "the second pass over the ring opens nothing further";

    // Buying the barrack's neighbour still only reveals the barrack's cell.
    SetCoins(100);
    // (1, 0) touches the barrack's cell (2, 0), so this purchase would put that cell up for sale
    // if barracks were treated like plain ground.
    hexManager->BuyHex(Cell(1, 0), false);
    tw->Seconds(0.5);
    EXPECT_EQ(State(1, 0), State::Purchased);
    EXPECT_EQ(State(2, 0), State::Visible);
    EXPECT_EQ(Cell(2, 0)->Price(), 0);
    EXPECT_EQ(State(4, 2), State::Closed);
    EXPECT_EQ(Cell(1, 0)->rotationAnimator.Plays, 1) << "after the opening moments cells flip";
}

TEST_F(MapFixture, AMapWithoutAPlayerBaseIsNotStarted) {
    Platform::GameObject* map = LoadMap(CorridorMap());
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(hexManager->AllHexes.size(), 10u);
    // The same map once more, its base taken away before it starts.
    auto prefab = LevelMapLoader::FromText("assets/Levels/Test.json", "NoBase", CorridorMap());
    // Instantiated by hand because LoadMap also runs a frame, which would let the map start while
    // its base is still there.
    Platform::GameObject* second = prefab->Instantiate();
    tw->world.DestroyImmediate(second->GetComponentInChildren<PlayerBaseView>()->gameObject());
    tw->Frames(2);
    EXPECT_TRUE(tw->Logged("NoBase: the map has no player base standing on a cell; it cannot be built"));
    // Both maps have 10 cells, so a count of 20 would mean the rejected map had added its own.
    EXPECT_EQ(hexManager->AllHexes.size(), 10u) << "the running map is untouched";
}

TEST_F(MapFixture, TheMapsSequencesStopWhenTheMapGoes) {
    SetCoins(100);
    Platform::GameObject* map = LoadMap(CorridorMap());
    // Bought just before the map goes, so the delayed offer of (0, 3) is still waiting along with
    // the opening sequence when the cells disappear.
    hexManager->BuyHex(Cell(0, 2), false);
    Platform::Destroy(map);
    tw->Frames(1);
    EXPECT_TRUE(hexManager->AllHexes.empty());
    EXPECT_EQ(hexManager->Grid(), nullptr);
    tw->Seconds(1.0);  // the opening sequence's wait ends with the cells gone: nothing is touched
    EXPECT_EQ(hexManager->BoughtHexesCount, 1) << "only Reset starts the count again";
    hexManager->Reset();
    EXPECT_EQ(hexManager->BoughtHexesCount, 0);
}
