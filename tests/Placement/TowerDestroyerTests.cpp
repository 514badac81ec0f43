/*
 * Checks how claims on towers behave when the claimed tower merges, dies or is replaced before the
 * destroyer strikes. A claim is made with a tower pointer, but finishing or releasing it goes by
 * instance id, because the pointer may no longer be valid by then. The tests interleave claims,
 * builds and simulated time, then compare the tower list, the claim list and the cells. The last
 * test turns the problem round: there the merge loses its own hex.
 */
#include "PlacementFixture.h"

using namespace Hexhold;

// A tower-destroying unit claims a tower, walks to it and destroys it some seconds later; by then
// the tower may have merged away and another tower may stand on its hex or where it was in memory.

TEST_F(PlacementFixture, ADestroyerWhoseTowerMergedAwayLeavesTheProductAndNewTowersAlone) {
    Build(2, 4);
    TowerView* claimed = Build(2, 3);
    ASSERT_TRUE(towers->ClaimTowerForDestroy(claimed));
    // Read while the tower still exists; after the merge, claimed must not be dereferenced.
    const int claimedId = claimed->GetInstanceID();
    Build(2, 2);  // (2, 4), (2, 3) and (2, 2) merge onto (2, 2)
    LetMergesRun();
    // Extra frames let the merged towers be fully destroyed before another is built.
    tw->Frames(2);
    TowerView* product = Cell(2, 2)->CurrentTower();
    ASSERT_NE(product, nullptr);
    EXPECT_EQ(product->towerType, TowerType::MachineGunLVL2);
    // Stands on the hex of the claimed tower, so a lookup by cell would hit the wrong one. A Canon
    // has no product and starts no merge.
    TowerView* rebuilt = Build(2, 3, TowerType::Canon);

    EXPECT_EQ(towers->FindLiveTower(claimedId), nullptr);
    // The old id matches no live tower, so the call fails and touches nothing.
    EXPECT_FALSE(towers->DestroyClaimedTower(claimedId));
    EXPECT_EQ(Cell(2, 2)->CurrentTower(), product);
    EXPECT_EQ(Cell(2, 3)->CurrentTower(), rebuilt);
    EXPECT_FALSE(product->IsDead());
    EXPECT_FALSE(rebuilt->IsDead());
    EXPECT_EQ(towers->Towers, (std::vector<TowerView*>{product, rebuilt}));
    // The claim was dropped along with the tower that merged away.
    EXPECT_TRUE(towers->TowersTargettedForDestroy.empty());
}

// A claimed tower can still be drawn into a merge, and losing one member midway does not cancel
// that merge.
TEST_F(PlacementFixture, ADestroyerThatFinishesDuringAMergeTakesItsTowerAndTheMergeGoesOn) {
    TowerView* far = Build(2, 4);
    TowerView* claimed = Build(2, 3);
    ASSERT_TRUE(towers->ClaimTowerForDestroy(claimed));
    Build(2, 2);
    // Still within the first second, when the merging towers stand in place.
    tw->Seconds(0.5);
    EXPECT_TRUE(towers->DestroyClaimedTower(claimed->GetInstanceID()));
    EXPECT_TRUE(claimed->IsDead());
    EXPECT_FALSE(HasTower(2, 3));
    EXPECT_TRUE(towers->TowersTargettedForDestroy.empty());
    EXPECT_FALSE(far->IsDead());

    LetMergesRun();
    ASSERT_EQ(towers->Towers.size(), 1u);
    // The product appears though two of the three towers were left to form it.
    EXPECT_EQ(KindAt(2, 2), TowerType::MachineGunLVL2);
    EXPECT_FALSE(HasTower(2, 4));
}

TEST_F(PlacementFixture, OnlyAStandingUnclaimedTowerThatIsNotMergingCanBeClaimed) {
    TowerView* a = Build(0, 0, TowerType::Canon);
    TowerView* b = Build(3, 0, TowerType::Canon);
    EXPECT_FALSE(towers->ClaimTowerForDestroy(nullptr));
    EXPECT_TRUE(towers->ClaimTowerForDestroy(a));
    EXPECT_FALSE(towers->ClaimTowerForDestroy(a)) << "one unit per tower";
    EXPECT_TRUE(towers->ClaimTowerForDestroy(b));
    // Claims are listed in the order they were made.
    EXPECT_EQ(towers->TowersTargettedForDestroy, (std::vector<TowerView*>{a, b}));

    towers->ReleaseTowerClaim(a->GetInstanceID());
    EXPECT_EQ(towers->TowersTargettedForDestroy, std::vector<TowerView*>{b});
    EXPECT_TRUE(towers->ClaimTowerForDestroy(a));

    b->Die();
    EXPECT_FALSE(towers->ClaimTowerForDestroy(b)) << "a dead tower";
    // Checked without running a frame: the death itself removes the claim.
    EXPECT_EQ(towers->TowersTargettedForDestroy, std::vector<TowerView*>{a}) << "its claim went with it";

    Build(1, 3);
    Build(1, 4);
    Build(1, 5);  // a merge starts
    for (int row = 3; row <= 5; ++row) EXPECT_FALSE(towers->ClaimTowerForDestroy(Cell(1, row)->CurrentTower()));

    towers->Reset();
    EXPECT_TRUE(towers->TowersTargettedForDestroy.empty());
}

// The merge looks at its hex again when it ends; if its own tower no longer stands there, it makes
// no product and frees the others.
TEST_F(PlacementFixture, AMergeWhoseHexWasRetakenMeanwhileGivesUpAndItsTowersGoBack) {
    TowerView* far = Build(2, 4);
    TowerView* near = Build(2, 3);
    const Platform::Vector3 farStart = far->transform()->position();
    TowerView* merging = Build(2, 2);
    ASSERT_TRUE(near->MergeInProgress);
    tw->Seconds(0.5);
    // A destroyer takes the merge hex's own tower and the player builds another kind there.
    merging->Die();
    TowerView* other = Build(2, 2, TowerType::Canon);
    // With the 0.5 s before it this makes 2.0 s, well past the planned end at 1.5 s.
    LetMergesRun(1.5);
    EXPECT_EQ(Cell(2, 2)->CurrentTower(), other);
    EXPECT_EQ(towers->GetBuildedTowersCount(TowerType::MachineGunLVL2), 0);
    for (TowerView* t : {far, near}) {
        EXPECT_FALSE(t->IsDead());
        EXPECT_FALSE(t->MergeInProgress);
    }
    // The towers had been moving towards the merge hex for part of that time, so the position has
    // to be restored, within a small rounding tolerance.
    EXPECT_LT(glm::length(far->transform()->position() - farStart), 1e-3f);
    EXPECT_EQ(towers->Towers, (std::vector<TowerView*>{far, near, other}));
}
