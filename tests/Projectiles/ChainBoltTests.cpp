#include <memory>
#include <string>

#include "Autoplay/AutoplayBoard.h"
#include "Projectiles/ProjectileFixture.h"
#include "Views/TowersAndBullets/TeslaBulletView.h"

using namespace Hexhold;
using namespace TowerTesting;
using Platform::Vector3;

class ChainBoltFixture : public ProjectileFixture {
protected:
    void SetUp() override {
        // The base set-up goes first: it loads the map that Cell reads below.
        ProjectileFixture::SetUp();
        info.BulletType = BulletType::Tesla;
        info.BulletSpeed = 6;
        // Jumps come on top of the first strike, so 3 of them allow four struck enemies.
        info.MaxTeslaAttacks = 3;
        // The cut is taken from the starting damage, not compounded: 8 loses 2 per strike, so the
        // third deals 4 and not 4.5.
        info.DamageReducingPerEnemyInPercent = 25;
        info.JumpRadius = 3;
        // The units below stand on these cells; all open unless a test closes one.
        for (auto [c, r] : {std::pair{1, 1}, {1, 2}, {2, 2}}) Cell(c, r)->SetVisible(true);
    }
    TeslaBulletView* Bolt(const Vector3& from, const Vector3& to, float damage = 8) {
        return dynamic_cast<TeslaBulletView*>(Fire(from, to, damage));
    }
};

TEST_F(ChainBoltFixture, EachSuccessiveEnemyTakesLessAndIsStruckOnce) {
    // A column of four, 1.5 apart; the bolt comes at the first from the left.
    StandingUnit* units[4];
    // The units stand at z 1, 2.5, 4 and 5.5. From the second, the struck first is as near as the
    // third, so the order holds only if struck units are skipped.
    for (int i = 0; i < 4; ++i) units[i] = PlaceUnitAt({2, 0, 1 + 1.5f * static_cast<float>(i)}, 1, 1);
    TeslaBulletView* bolt = Bolt({0, 0, 1}, {9, 0, 1});
    ASSERT_NE(bolt, nullptr);
    RunUntilLanded();
    const float expected[] = {8, 6, 4, 2};  // 100 %, 75 %, 50 %, 25 %
    ASSERT_EQ(hitRecorder.hits.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(hitRecorder.hits[static_cast<size_t>(i)].first, Id(units[i])) << "strike " << i;
        EXPECT_FLOAT_EQ(hitRecorder.hits[static_cast<size_t>(i)].second, expected[i]) << "strike " << i;
    }
    EXPECT_EQ(bolt->JumpsLeft(), 0);
    EXPECT_EQ(bolt->EnemiesHit().size(), 4u);
    EXPECT_EQ(Flying(), 0u);
}

TEST_F(ChainBoltFixture, TheBoltStopsWhenNoUnstruckEnemyIsWithinItsJumpRadius) {
    StandingUnit* first = PlaceUnitAt({2, 0, 1}, 1, 1);
    // 3.5 from the first unit, just over the jump radius of 3.
    StandingUnit* tooFar = PlaceUnitAt({2, 0, 4.5f}, 1, 1);
    TeslaBulletView* bolt = Bolt({0, 0, 1}, {9, 0, 1});
    RunUntilLanded();
    EXPECT_EQ(hitRecorder.CountFor(Id(first)), 1);
    EXPECT_EQ(hitRecorder.CountFor(Id(tooFar)), 0);
    EXPECT_EQ(bolt->JumpsLeft(), 3) << "it never jumped";
}

TEST_F(ChainBoltFixture, TheBoltNeverJumpsToAUnitInTheFog) {
    Cell(2, 2)->InitVisibilityState(HexVisibilityState::Closed);
    StandingUnit* first = PlaceUnitAt({2, 0, 1}, 1, 1);
    // Nearer to the first than the open one, and off the leg towards it.
    StandingUnit* fogged = PlaceUnitAt({2.9f, 0, 1.9f}, 2, 2);
    // 2.6 from the first unit against about 1.27 for the fogged one, both within the radius of 3.
    // From here the fogged unit is still only about 1.84 away, so two strikes in all means the
    // second jump passes it over too.
    StandingUnit* open = PlaceUnitAt({2, 0, 3.6f}, 1, 2);
    Bolt({0, 0, 1}, {9, 0, 1});
    RunUntilLanded();
    ASSERT_EQ(hitRecorder.hits.size(), 2u);
    EXPECT_EQ(hitRecorder.hits[0].first, Id(first));
    EXPECT_EQ(hitRecorder.hits[1].first, Id(open)) << "the nearer unit stands in the fog";
    EXPECT_EQ(hitRecorder.CountFor(Id(fogged)), 0);
}

TEST_F(ChainBoltFixture, TheBoltJumpsToABarrackOnlyWhileItsCellIsShownAndNotOwned) {
    EnemyBarracksView* barrack = BarrackAt(6, 6);
    // Dropping the height puts the units and the shots on the ground plane.
    const Vector3 at = barrack->transform()->position() * Vector3(1, 0, 1);
    const float startHp = barrack->Hp();
    struct Case {
        HexVisibilityState state;
        bool jumps;
    };
    const Case cases[] = {{HexVisibilityState::Closed, false},
                          {HexVisibilityState::Visible, true},
                          {HexVisibilityState::CanBePurchased, true},
                          {HexVisibilityState::Purchased, false}};
    // The barrack is shared by all cases, so its losses add up: 0, 6, 12 and again 12 below
    // startHp.
    float expectedHp = startHp;
    for (const Case& c : cases) {
        barrack->GetFieldHex()->InitVisibilityState(c.state);
        hitRecorder.hits.clear();
        // A unit 1.8 from the barrack, met from below.
        StandingUnit* unit = PlaceUnitAt(at + Vector3(0, 0, -1.8f), 1, 1);
        TeslaBulletView* bolt = Bolt(at + Vector3(-3, 0, -1.8f), at + Vector3(3, 0, -1.8f));
        RunUntilLanded();
        EXPECT_EQ(hitRecorder.CountFor(Id(unit)), 1);
        if (c.jumps) {
            expectedHp -= 8 * 0.75f;  // the second strike of the bolt
            EXPECT_EQ(bolt->EnemiesHit().size(), 2u) << ToString(c.state);
            EXPECT_EQ(hitRecorder.CountFor(Id(barrack)), 1) << "the barrack goes through the strike";
        } else {
            EXPECT_EQ(bolt->EnemiesHit().size(), 1u) << ToString(c.state);
        }
        EXPECT_FLOAT_EQ(barrack->Hp(), expectedHp) << ToString(c.state);
        // The unit must be gone before the next case, or two would stand on the same spot and the
        // bolt could jump between them.
        enemies->AttackingUnits.clear();
        Platform::Destroy(unit->gameObject());
        tw->Frames(1);
    }
}

TEST_F(ChainBoltFixture, ABoltOfAKindThatExplodesOnHitBurstsAtItsFirstEnemyAndGoesNoFurther) {
    info.ExplodeOnHit = true;
    info.ExplosionRadius = 0.5f;
    StandingUnit* first = PlaceUnitAt({2, 0, 1}, 1, 1);
    // 1.5 from the first: outside the blast of 0.5 but inside the jump radius of 3, so a strike
    // here could only come from a jump.
    StandingUnit* next = PlaceUnitAt({2, 0, 2.5f}, 1, 1);
    TeslaBulletView* bolt = Bolt({0, 0, 1}, {9, 0, 1});
    RunUntilLanded();
    EXPECT_FLOAT_EQ(hitRecorder.DamageTo(Id(first)), 8.0f);
    EXPECT_EQ(hitRecorder.CountFor(Id(next)), 0);
    EXPECT_TRUE(bolt->HasExploded());
    EXPECT_EQ(bolt->JumpsLeft(), 3);
}

// The autoplay player rates a chain tower by the strikes its bolt lands on a file of units: the
// bolt shot down a real file deals what the rating counts, whether the file is tight, short, or
// spread wider than the jump radius. Counted as every jump landing on any crowd, the rating
// made the chain look better than the gun it was bought instead of.
TEST_F(ChainBoltFixture, TheAutoplayRatingOfABoltIsWhatItDealsOnAFileOfUnits) {
    info.DamageReducingPerEnemyInPercent = 20;
    info.JumpRadius = 2.5f;
    struct Case {
        const char* name;
        float spacing;
        int units;
    };
    const Case cases[] = {
        {"a tight file, longer than the chain", 0.6f, 6},
        {"a file of two", 0.6f, 2},
        {"a file of brutes, just within the jump", 2.2f, 5},
        {"a file spread wider than the jump", 2.8f, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hitRecorder.hits.clear();
        std::vector<StandingUnit*> file;
        for (int i = 0; i < c.units; ++i)
            file.push_back(PlaceUnitAt({2, 0, 1 + c.spacing * static_cast<float>(i)}, 1, 1));
        const float damage = 10;
        ASSERT_NE(Bolt({0, 0, 1}, {9, 0, 1}, damage), nullptr);
        RunUntilLanded();
        float dealt = 0;
        for (const auto& hit : hitRecorder.hits) dealt += hit.second;
        EXPECT_NEAR(dealt / damage, AutoplayBoard::ChainStrikes(info, c.spacing, c.units), 1e-4f);
        for (StandingUnit* unit : file) unit->gameObject()->SetActive(false);
        tw->Frames(1);
    }
}
