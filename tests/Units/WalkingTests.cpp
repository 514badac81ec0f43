/*
 * Checks how an AttackingUnitView turns, walks, shrinks under fog, hits the base, dies and is used
 * again. Two plain tests call its rotation helpers directly, without a world. The others load a
 * corridor map through UnitFixture, spawn a unit and step the simulated world, reading the unit's
 * state between steps. A cell's row equals its z on these maps and the paths run down towards row
 * 0, so positions compare with plain numbers.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Platform/Time.h"
#include "UnitFixture.h"

using namespace Hexhold;
using namespace UnitTesting;

namespace {

// Takes the absolute value because q and -q are the same rotation, and caps it at 1 because
// rounding could push it above, where acos gives NaN. The dot product is the cosine of half the
// angle: for 90 degrees it is about 0.707, acos gives 45 and the doubling restores 90.
float AngleBetween(const Platform::Quaternion& a, const Platform::Quaternion& b) {
    const float dot = std::min(1.0f, std::fabs(glm::dot(a, b)));
    return glm::degrees(2.0f * std::acos(dot));
}

Platform::Quaternion Yaw(float degrees) { return glm::angleAxis(glm::radians(degrees), Platform::Vector3(0, 1, 0)); }

}  // namespace

TEST(UnitTurning, ATurnCoversAtMostTheStepAndEndsOnTheWantedRotation) {
    struct Case {
        float wanted, step, expected;
    } cases[] = {{90, 5, 5}, {3, 5, 3}, {180, 10, 10}, {-120, 30, 30}, {0, 5, 0}, {45, 45, 45}};
    // The expected turn is the smaller of the step and the size of the wanted angle, so 3 by 5
    // covers 3 and does not overshoot.
    for (const Case& c : cases) {
        const Platform::Quaternion turned = AttackingUnitView::RotateTowards(Yaw(0), Yaw(c.wanted), c.step);
        EXPECT_NEAR(AngleBetween(Yaw(0), turned), c.expected, 1e-2f) << c.wanted << " by " << c.step;
        // The angle left tells a turn towards the target from an equal one the other way: for -120
        // by 30 it must be 90, while a turn to +30 would leave 150.
        EXPECT_NEAR(AngleBetween(turned, Yaw(c.wanted)), std::fabs(c.wanted) - c.expected, 1e-2f);
    }
    // Within rounding the wanted rotation is taken as it is.
    const Platform::Quaternion almost = Yaw(0.01f);
    EXPECT_EQ(AttackingUnitView::RotateTowards(Yaw(0), almost, 0.0f), almost);
}

TEST(UnitTurning, AUnitFacesAwayFromItsTravel) {
    for (const Platform::Vector3 direction :
         {Platform::Vector3(1, 0, 0), Platform::Vector3(0, 0, -1), Platform::Vector3(0, 0, 1),
          Platform::Vector3(-1, 0, 0), glm::normalize(Platform::Vector3(0.9f, 0, 0.5f)),
          glm::normalize(Platform::Vector3(-0.3f, 0.2f, 0.9f))}) {
        const Platform::Quaternion heading = AttackingUnitView::HeadingRotation(direction);
        EXPECT_NEAR(glm::distance(heading * Platform::Vector3(0, 0, 1), -direction), 0.0f, 1e-5f);
        // Upright: the look rotation keeps the unit's up in the vertical plane of its heading.
        const Platform::Quaternion look = glm::quatLookAtLH(-direction, Platform::Vector3(0, 1, 0));
        EXPECT_GT(std::fabs(glm::dot(heading, look)), 1.0f - 1e-6f);
    }
}

TEST_F(UnitFixture, AUnitWalksItsPathAtItsSpeed) {
    LoadMap(CorridorMap());
    AttackingUnitView* unit = Spawn(Stats(UnitType::Normal, 20, 3.0f), Column(9, 0));
    // Its first frame finds it on its first point, which it has reached, and gives it the next.
    tw->Frames(1);
    EXPECT_EQ(Position(unit).z, 9.0f);
    EXPECT_EQ(unit->CurrentPoint(), 1);
    // The first frame only picked the target and moved nothing, so the whole second counts as
    // walking: 3 units at speed 3.
    tw->Seconds(1.0);
    // Straight down the corridor: 3 units in a second, whatever points it passed.
    EXPECT_NEAR(Position(unit).z, 9.0f - 3.0f, 1e-3f);
    EXPECT_NEAR(Position(unit).x, 0.0f, 1e-5f);
    // A point counts as reached within 0.1, so row 6 has been passed for row 5.
    EXPECT_EQ(unit->CurrentPoint(), 4);
    // The cell is the nearer path point and so can lag behind the target: at z 6 the unit already
    // heads for row 5 while its cell is still row 6.
    EXPECT_EQ(unit->CurrentFieldHex(), Cell(0, 6));
}

TEST_F(UnitFixture, AUnitTurnsTowardsItsHeadingAtItsTurningSpeed) {
    LoadMap(CorridorMap());
    AttackingUnitView* unit = Spawn(Stats(UnitType::Normal), Column(9, 0));
    // Walking towards -z it wants its +z along +z: no turn at all. Start it facing sideways.
    unit->transform()->SetRotation(Yaw(90));
    const Platform::Quaternion wanted = AttackingUnitView::HeadingRotation(Platform::Vector3(0, 0, -1));
    tw->Frames(1);  // the first frame finds the unit on its first point and takes the next
    const float before = AngleBetween(unit->transform()->rotation(), wanted);
    EXPECT_NEAR(before, 90.0f, 1e-2f);
    tw->Frames(1);
    const float step = unit->rotateSpeed * TestWorld::Step;
    EXPECT_NEAR(AngleBetween(unit->transform()->rotation(), wanted), 90.0f - step, 1e-2f);
    // One step is already taken, so enough frames for the full 90 degrees leave about one to
    // spare; that surplus must not carry the unit past its heading.
    tw->Frames(static_cast<int>(std::ceil(90.0f / step)));
    EXPECT_NEAR(AngleBetween(unit->transform()->rotation(), wanted), 0.0f, 1e-3f);
    EXPECT_NEAR(unit->transform()->forward().z, 1.0f, 1e-4f) << "its +z points against its travel";
}

TEST_F(UnitFixture, TheCurrentCellIsThePathPointTheUnitIsNearer) {
    LoadMap(CorridorMap());
    AttackingUnitView* unit = Spawn(Stats(UnitType::Normal, 20, 1.5f), Column(9, 0));
    EXPECT_EQ(unit->CurrentFieldHex(), Cell(0, 9)) << "a new unit stands on its first point";
    int checked = 0;
    // Stops short of z 7.5, where row 7 would take over, so rows 9 and 8 are the only ones to
    // expect.
    while (Position(unit).z > 7.6f) {
        tw->Frames(1);
        const float z = Position(unit).z;
        // Between rows 9 and 8 the unit counts as on row 9 until it is past half way, and so on.
        const int expectedRow = z > 8.5f ? 9 : 8;
        // At the half-way mark itself rounding decides which row is nearer, so samples within
        // 0.001 of it are skipped.
        if (std::fabs(z - 8.5f) > 1e-3f) {
            EXPECT_EQ(unit->CurrentFieldHex(), Cell(0, expectedRow)) << "at z " << z;
            ++checked;
        }
    }
    EXPECT_GT(checked, 20);
}

TEST_F(UnitFixture, AUnitShrinksUnderFogAndGrowsBackWhereTheCellsAreRevealed) {
    // Rows 0 and 1 are open from the start (the base and its ring); 2 to 5 lie under fog; 6 to 9
    // are revealed.
    LoadMap(CorridorWithFog(10, 2, 5));
    tw->Seconds(2.0);
    ASSERT_TRUE(Cell(0, 1)->IsShownToPlayer());
    ASSERT_FALSE(Cell(0, 5)->IsShownToPlayer());
    ASSERT_TRUE(Cell(0, 6)->IsShownToPlayer());

    AttackingUnitView* unit = Spawn(Stats(UnitType::Normal, 20, 3.0f), Column(8, 0));
    EXPECT_TRUE(unit->IsVisibleForPlayer());
    EXPECT_FLOAT_EQ(unit->transform()->localScale().x, unit->StartLocalScale());

    ASSERT_TRUE(RunUntil([&] { return !unit->IsVisibleForPlayer(); }, 2.0));
    EXPECT_EQ(unit->CurrentFieldHex(), Cell(0, 5));
    EXPECT_FLOAT_EQ(unit->transform()->localScale().x, unit->StartLocalScale()) << "the shrink takes its time";
    // Together the two waits bracket the shrink: after 0.15 s it is under way, after 0.35 s it is
    // over.
    tw->Seconds(0.15);
    EXPECT_GT(unit->transform()->localScale().x, 0.0f);
    EXPECT_LT(unit->transform()->localScale().x, unit->StartLocalScale());
    tw->Seconds(0.2);
    EXPECT_FLOAT_EQ(unit->transform()->localScale().x, 0.0f);
    EXPECT_FLOAT_EQ(unit->transform()->localScale().y, 0.0f);

    ASSERT_TRUE(RunUntil([&] { return unit->IsVisibleForPlayer(); }, 3.0));
    EXPECT_TRUE(unit->CurrentFieldHex()->IsShownToPlayer());
    EXPECT_LE(Position(unit).z, 2.5f) << "it grows back where the open cells start";
    tw->Seconds(0.35);
    EXPECT_FLOAT_EQ(unit->transform()->localScale().z, unit->StartLocalScale());
}

TEST_F(UnitFixture, AUnitSpawnedUnderFogStartsShrunk) {
    LoadMap(CorridorWithFog(10, 5, 9));
    AttackingUnitView* unit = Spawn(Stats(UnitType::Brute), Column(9, 0));
    // The test runs no step between the spawn and these checks, so the zero scale cannot come from
    // the timed shrink.
    EXPECT_FALSE(unit->IsVisibleForPlayer());
    EXPECT_FLOAT_EQ(unit->transform()->localScale().x, 0.0f);
}

TEST_F(UnitFixture, ReachingTheBaseDealsTheDamageOnceAndTheUnitDiesThere) {
    LoadMap(CorridorMap());
    BaseDamageRecorder base;
    // The recorder is a local of this test while the signal lives on after it, so the listener is
    // removed again on the last line.
    Get<DamagePlayerBaseSignal>()->AddListener(&base, &BaseDamageRecorder::OnDamage);
    DeathRecorder deaths;
    Level().BaseDamageMultiplier = 2;
    // The unit's damage of 10 is doubled by the level's multiplier, so the base must receive 20.
    AttackingUnitView* unit = Spawn(Stats(UnitType::Normal, 20, 3.0f, 10), Column(2, 0));
    deaths.Watch(unit);

    ASSERT_TRUE(RunUntil([&] { return unit->IsDying(); }, 2.0));
    ASSERT_EQ(base.hits.size(), 1u);
    EXPECT_FLOAT_EQ(base.hits[0], 20.0f);
    EXPECT_TRUE(unit->DeathByAttackingBase());
    EXPECT_LT(glm::distance(Position(unit), Cell(0, 0)->transform()->position()), AttackingUnitView::ArrivalDistance);
    EXPECT_FALSE(unit->enabled()) << "a dying unit no longer walks";
    EXPECT_TRUE(unit->animator->GetBool(AttackingUnitView::DeathParameter));
    EXPECT_FLOAT_EQ(AnimatorSpeed(unit), 0.0f);
    EXPECT_TRUE(deaths.deaths.empty()) << "the death is reported by the death clip";

    // The margin of 0.05 s takes the clock just past the report and carries over to the next wait,
    // which adds only the gap up to the hiding of the meshes. In between, the death is reported
    // while the body still shows.
    tw->Seconds(UnitTemplates::DeathReportTime + 0.05);
    ASSERT_EQ(deaths.deaths.size(), 1u);
    EXPECT_EQ(deaths.deaths[0].first, unit);
    EXPECT_TRUE(deaths.deaths[0].second);
    EXPECT_TRUE(unit->mesh->activeSelf());
    tw->Seconds(UnitTemplates::DeathHideMeshesTime - UnitTemplates::DeathReportTime);
    EXPECT_FALSE(unit->mesh->activeSelf()) << "the death clip hides the body late";
    EXPECT_FALSE(unit->shadow->activeSelf());
    tw->Seconds(1.0);
    EXPECT_EQ(base.hits.size(), 1u);
    EXPECT_EQ(deaths.deaths.size(), 1u);
    Get<DamagePlayerBaseSignal>()->RemoveAllListeners(&base);
}

TEST_F(UnitFixture, AUnitWithoutAPathStandsWhereItIs) {
    LoadMap(CorridorMap());
    AttackingUnitView* unit = Spawn(Stats(UnitType::Normal), {});
    EXPECT_TRUE(tw->Logged("was given no path"));
    EXPECT_EQ(unit->CurrentFieldHex(), nullptr);
    unit->transform()->SetPosition(Cell(0, 5)->transform()->position());
    tw->Seconds(1.0);
    EXPECT_EQ(Position(unit), Cell(0, 5)->transform()->position());
    EXPECT_FALSE(unit->IsDying());
}

TEST_F(UnitFixture, APooledUnitStartsItsNextLifeAfresh) {
    LoadMap(CorridorWithFog(10, 5, 9));
    AttackingUnitView* unit = Spawn(Stats(UnitType::Normal), Column(1, 0));
    // Lets the first life run to its very end: the unit has died at the base and its body is
    // hidden, so the checks below fail if the old state is kept.
    ASSERT_TRUE(RunUntil([&] { return !unit->mesh->activeSelf(); }, 3.0));
    // Back to the pool, then out again on a path under fog.
    unit->gameObject()->SetActive(false);
    unit->gameObject()->SetActive(true);
    unit->Init(Stats(UnitType::Normal, 40), Column(9, 0), 1.0f, nullptr);
    unit->transform()->SetPosition(Cell(0, 9)->transform()->position());
    EXPECT_TRUE(unit->enabled());
    EXPECT_FALSE(unit->IsDying());
    EXPECT_TRUE(unit->mesh->activeSelf());
    EXPECT_TRUE(unit->shadow->activeSelf());
    EXPECT_FLOAT_EQ(unit->CurrentHP(), 40.0f);
    EXPECT_FLOAT_EQ(unit->transform()->localScale().x, 0.0f);
    EXPECT_EQ(unit->animator->CurrentStateName(), UnitTemplates::WalkState);
    EXPECT_FLOAT_EQ(AnimatorSpeed(unit), 1.0f);
    tw->Seconds(0.5);
    EXPECT_LT(Position(unit).z, 9.0f);
}
