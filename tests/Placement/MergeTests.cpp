/*
 * Checks how three towers of a kind become one of the next grade: which hexes form the group, how
 * long the merge takes, what it leaves behind and what prevents it. A merge starts from the tower
 * just built, whose hex will hold the product, and marks its members with MergeInProgress until
 * the product replaces them. The product can start a merge in its turn. Since a build may set off
 * a merge by itself, the order of the Build calls matters, and results are read only after time
 * has been run.
 */
#include <utility>
#include <vector>

#include "FXLook.h"
#include "FXPool.h"
#include "PlacementFixture.h"
#include "Platform/Transform.h"
#include "Platform/World.h"

using namespace Hexhold;

namespace {

using Coordinates = std::pair<int, int>;

}  // namespace

class MergeFixture : public PlacementFixture {
protected:
    // Asks for the group a tower of this kind would form on the hex, without building one there.
    // The order is kept, so the expected lists have to match it too.
    std::vector<Coordinates> GroupAt(int column, int row, TowerType type = TowerType::MachineGun) {
        std::vector<Coordinates> group;
        for (FieldHex* hex : towers->GetMergeGroup(Cell(column, row), type))
            group.push_back({hex->CoordinatesX, hex->CoordinatesY});
        return group;
    }
    // Walks a copy of the list, so that the loop does not depend on what Die does to the original,
    // and then lets a frame pass before the next case builds.
    void ClearTowers() {
        const std::vector<TowerView*> standing = towers->Towers;
        for (TowerView* tower : standing) tower->Die();
        tw->Frames(1);
    }
};

// The merge hex is (2, 2), an even column; its neighbours in order are (1, 1), (1, 2), (2, 3),
// (3, 1), (3, 2), (2, 1), and those of (2, 3) are (1, 2), (1, 3), (2, 4), (3, 2), (3, 3), (2, 2).
TEST_F(MergeFixture, TheGroupGathersNeighboursExtendsAPairAndKeepsTheLastTwo) {
    struct Tower {
        Coordinates at;
        TowerType type = TowerType::MachineGun;
        bool merging = false;
    };
    struct Case {
        const char* what;
        std::vector<Tower> standing;
        std::vector<Coordinates> group;
    };
    // A group is either empty or exactly three. With two or more neighbours of the kind, the last
    // two are kept and the hex itself comes last: (1, 1), (1, 2), (2, 3), (3, 1) give (2, 3), (3,
    // 1), (2, 2). With a single one, its own neighbours are searched in order for a partner, which
    // is put after the hex: from (2, 3), the tower at (1, 3) is found before the one at (2, 4).
    const Case cases[] = {
        {"no neighbour", {}, {}},
        {"a lone neighbour without a partner", {{{1, 2}}}, {}},
        {"two neighbours", {{{1, 2}}, {{2, 3}}}, {{1, 2}, {2, 3}, {2, 2}}},
        {"a line of three with the new tower at its end", {{{2, 3}}, {{2, 4}}}, {{2, 3}, {2, 2}, {2, 4}}},
        {"the pair takes the first partner of its first member",
         {{{2, 3}}, {{2, 4}}, {{1, 3}}},
         {{2, 3}, {2, 2}, {1, 3}}},
        {"four neighbours: the last two in neighbour order stay",
         {{{1, 1}}, {{1, 2}}, {{2, 3}}, {{3, 1}}},
         {{2, 3}, {3, 1}, {2, 2}}},
        {"six neighbours", {{{1, 1}}, {{1, 2}}, {{2, 3}}, {{3, 1}}, {{3, 2}}, {{2, 1}}}, {{3, 2}, {2, 1}, {2, 2}}},
        {"other kinds do not count", {{{1, 2}, TowerType::Shotgun}, {{2, 3}, TowerType::MachineGunLVL2}}, {}},
        {"a tower in a running merge is not gathered", {{{1, 2}, TowerType::MachineGun, true}, {{2, 3}}}, {}},
        {"nor reached through a pair", {{{2, 3}}, {{2, 4}, TowerType::MachineGun, true}}, {}},
    };
    // The switch stops merges from starting but not GetMergeGroup, which still returns full groups
    // below.
    config->balanceConfig.MergeAllowed = false;  // the towers are set out without merging
    for (const Case& c : cases) {
        ClearTowers();
        // The flag is set by hand and stands in for a merge already running.
        for (const Tower& t : c.standing) Build(t.at.first, t.at.second, t.type)->MergeInProgress = t.merging;
        EXPECT_EQ(GroupAt(2, 2), c.group) << c.what;
    }
}

TEST_F(MergeFixture, ALineOfThreeMergesOnTheNewTowersHexAfterOneAndAHalfSeconds) {
    TowerView* far = Build(2, 4);
    TowerView* near = Build(2, 3);
    EXPECT_FALSE(near->MergeInProgress) << "two do not merge";
    TowerView* last = Build(2, 2);
    for (TowerView* t : {far, near, last}) EXPECT_TRUE(t->MergeInProgress);
    const Platform::Vector3 holder = Cell(2, 2)->towerContainer->position();
    // Read before any time passes, as the reference for both the standing second and the approach
    // after it.
    const Platform::Vector3 farStart = far->transform()->position();

    tw->Seconds(1.0);
    EXPECT_EQ(towers->Towers.size(), 3u);
    EXPECT_EQ(far->transform()->position(), farStart) << "they stand still for a second";
    // At 1.25 seconds the towers are on their way: nearer to the holder than at the start, but not
    // there yet.
    tw->Seconds(0.25);
    const float remaining = glm::length(far->transform()->position() - holder);
    EXPECT_LT(remaining, glm::length(farStart - holder));
    EXPECT_GT(remaining, 0.01f);
    EXPECT_EQ(towers->Towers.size(), 3u);

    // Brings the total to 1.6 seconds, just past the end of the merge at 1.5.
    tw->Seconds(0.35);
    ASSERT_EQ(towers->Towers.size(), 1u);
    TowerView* product = towers->Towers[0];
    EXPECT_EQ(product->towerType, TowerType::MachineGunLVL2);
    EXPECT_EQ(Cell(2, 2)->CurrentTower(), product);
    EXPECT_FALSE(HasTower(2, 3));
    EXPECT_FALSE(HasTower(2, 4));
    EXPECT_FALSE(product->MergeInProgress);
    // Three towers built by hand and the product, which is announced like any other.
    EXPECT_EQ(built.size(), 4u);
    // The merged towers still count for the price of their kind; the product counts for its own.
    EXPECT_EQ(towers->GetBuildedTowersCount(TowerType::MachineGun), 3);
    EXPECT_EQ(towers->GetBuildedTowersCount(TowerType::MachineGunLVL2), 1);
}

TEST_F(MergeFixture, KindsWithoutAProductAndTheMergeSwitchStopMerging) {
    struct Case {
        const char* what;
        TowerType type;
        bool mergeAllowed;
    };
    const Case cases[] = {
        {"a Canon has no product", TowerType::Canon, true},
        {"an IonBeam has no product", TowerType::IonBeam, true},
        {"LVL3 merges no further", TowerType::TeslaLVL3, true},
        {"merging switched off", TowerType::MachineGun, false},
    };
    int column = 0;
    for (const Case& c : cases) {
        config->balanceConfig.MergeAllowed = c.mergeAllowed;
        // Three in a row down one column would merge if the kind and the switch allowed it.
        for (int row = 0; row < 3; ++row) Build(column, row, c.type);
        LetMergesRun();
        for (int row = 0; row < 3; ++row) {
            ASSERT_TRUE(HasTower(column, row)) << c.what;
            EXPECT_EQ(KindAt(column, row), c.type) << c.what;
            EXPECT_FALSE(Cell(column, row)->CurrentTower()->MergeInProgress) << c.what;
        }
        // The rows stay standing, so each case needs a fresh column; the four cases leave 4 * 3 =
        // 12 towers.
        ++column;
    }
    EXPECT_EQ(towers->Towers.size(), 12u);
}

TEST_F(MergeFixture, ThreeLvl1MakeALvl2ThatMergesOnWithTwoLvl2IntoALvl3) {
    Build(1, 1, TowerType::MachineGunLVL2);
    Build(1, 2, TowerType::MachineGunLVL2);
    Build(2, 3);
    Build(3, 2);
    EXPECT_EQ(towers->Towers.size(), 4u) << "pairs wait";
    Build(2, 2);  // (2, 3), (3, 2) and (2, 2) merge; the product meets (1, 1) and (1, 2)

    // Long enough for one merge but not for the one that follows, so the state in between can be
    // checked.
    LetMergesRun();
    ASSERT_TRUE(HasTower(2, 2));
    EXPECT_EQ(KindAt(2, 2), TowerType::MachineGunLVL2);
    EXPECT_TRUE(Cell(2, 2)->CurrentTower()->MergeInProgress) << "the product is merging on at once";
    EXPECT_EQ(towers->Towers.size(), 3u);

    LetMergesRun();
    ASSERT_EQ(towers->Towers.size(), 1u);
    EXPECT_EQ(KindAt(2, 2), TowerType::MachineGunLVL3);
    for (Coordinates c : {Coordinates{1, 1}, {1, 2}, {2, 3}, {3, 2}}) EXPECT_FALSE(HasTower(c.first, c.second));
    EXPECT_EQ(towers->GetBuildedTowersCount(TowerType::MachineGun), 3);
    // The two built at the start and the product of the first merge.
    EXPECT_EQ(towers->GetBuildedTowersCount(TowerType::MachineGunLVL2), 3);
    EXPECT_EQ(towers->GetBuildedTowersCount(TowerType::MachineGunLVL3), 1);

    LetMergesRun();
    EXPECT_EQ(KindAt(2, 2), TowerType::MachineGunLVL3) << "LVL3 is the last tier";
}

TEST_F(MergeFixture, ATowerBuiltBesideARunningMergeIsNotPulledIntoIt) {
    Build(1, 2);
    Build(2, 3);
    Build(2, 2);
    // Its neighbours of the same kind are taken, so it finds no group of its own and stays single.
    TowerView* beside = Build(1, 3);  // next to (1, 2) and (2, 3), both merging
    EXPECT_FALSE(beside->MergeInProgress);
    LetMergesRun();
    EXPECT_EQ(KindAt(2, 2), TowerType::MachineGunLVL2);
    ASSERT_TRUE(HasTower(1, 3));
    EXPECT_EQ(Cell(1, 3)->CurrentTower(), beside);
    EXPECT_EQ(towers->Towers.size(), 2u);
}

TEST_F(MergeFixture, ANewLevelStopsTheMergesOfTheLastOne) {
    Build(2, 4);
    Build(2, 3);
    Build(2, 2);
    // Comes while the three are still merging; a product appearing afterwards would be the fourth
    // entry in built.
    towers->Reset();
    LetMergesRun(3.0);
    EXPECT_EQ(built.size(), 3u);
    EXPECT_FALSE(tw->Logged("Haptics: TowerPlacement")) << "the placement feedback stops too";
}

// A merge shows its effect where the product stands; the merge into the last grade shows its own.
TEST_F(MergeFixture, AMergeShowsItsEffectAndAMergeIntoTheLastGradeItsOwn) {
    Platform::World::Current().BeginBuild();  // the pool reads its entries when it wakes
    auto* effects = Platform::GameObject::Create("FXPool")->AddComponent<FXPool>();
    // Each entry is taken by value, so setting its count to 0 changes only the copy handed to the
    // pool.
    for (FXEntry entry : FXLook::PoolEntries()) {
        entry.initialCount = 0;  // each effect shown is a new copy, left waiting in its queue
        effects->fxEntries.push_back(entry);
    }
    Platform::World::Current().EndBuild();
    tw->Frames(1);
    // The same layout as in the two-step merge: the first run makes a LVL2 on (2, 2), the second a
    // LVL3.
    Build(1, 1, TowerType::MachineGunLVL2);
    Build(1, 2, TowerType::MachineGunLVL2);
    Build(2, 3);
    Build(3, 2);
    Build(2, 2);
    LetMergesRun();
    EXPECT_EQ(effects->QueuedCount(FXType::Merge), 1);
    EXPECT_EQ(effects->QueuedCount(FXType::MergeMaxLevel), 0);
    LetMergesRun();
    ASSERT_EQ(KindAt(2, 2), TowerType::MachineGunLVL3);
    // Still 1 after the second merge: the last grade shows its own effect in place of the common
    // one, not on top of it.
    EXPECT_EQ(effects->QueuedCount(FXType::Merge), 1);
    EXPECT_EQ(effects->QueuedCount(FXType::MergeMaxLevel), 1);
}
