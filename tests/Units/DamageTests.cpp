/*
 * Hits units on a corridor map through ApplyDamage and checks what follows at once and what needs
 * time. Hit points, wound trigger, stun and the dying state are read straight after the hit, while
 * the flash, the end of a stun and the death report are reached by stepping tw. Skills change a
 * hit once they are in PlayerAcquiredSkills, so the tests put them there before the hits they
 * should affect.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "InGameSkills.h"
#include "Platform/Random.h"
#include "UnitFixture.h"

using namespace Hexhold;
using namespace UnitTesting;

namespace {

// One row of the hit table: the hits are applied in order to a fresh unit with hp points. The name
// becomes part of the test's name, so it must be unique and hold only letters, digits or
// underscores.
struct HitCase {
    const char* name;
    int hp;
    std::vector<float> hits;
    float expectedHp;
    bool dies;
};

class UnitHitTest : public UnitFixture, public ::testing::WithParamInterface<HitCase> {};

// The list and the caller share the skill, so a test can change Percent or Time after adding it
// and later hits see the new values.
template <class Skill>
std::shared_ptr<Skill> Hold(SkillsManager* skills) {
    auto skill = std::make_shared<Skill>();
    skills->PlayerAcquiredSkills.push_back(skill);
    return skill;
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(Hits, UnitHitTest,
                         ::testing::Values(HitCase{"OverkillEndsAtZero", 5, {8}, 0, true},
                                           HitCase{"ExactKill", 10, {4, 6}, 0, true},
                                           HitCase{"NegativeDamageNeverHeals", 5, {-3}, 5, false},
                                           HitCase{"ZeroDamage", 5, {0}, 5, false},
                                           HitCase{"Survives", 20, {7.5f, 2.5f}, 10, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(UnitHitTest, HitsTakeHitPointsDownToZeroAndNoFurther) {
    const HitCase& c = GetParam();
    LoadMap(CorridorMap());
    AttackingUnitView* unit = Spawn(Stats(UnitType::Normal, c.hp), Column(9, 0));
    for (float hit : c.hits) unit->ApplyDamage(hit);
    EXPECT_FLOAT_EQ(unit->CurrentHP(), c.expectedHp);
    EXPECT_EQ(unit->IsDying(), c.dies);
    if (c.dies) {
        EXPECT_FALSE(unit->DeathByAttackingBase());
    }
    // The wound trigger fires for hits of zero or negative damage too, and for the killing hit:
    // ExactKill expects 2, NegativeDamageNeverHeals 1.
    EXPECT_EQ(CountTrigger(unit->animator, AttackingUnitView::WoundTrigger), static_cast<int>(c.hits.size()));
}

TEST_F(UnitFixture, TheFullHitPointsBonusAppliesOnlyToAnUnhurtUnit) {
    LoadMap(CorridorMap());
    Hold<BonusDamageToFullHPEnemiesInfo>(skills)->Percent = 50;
    AttackingUnitView* unit = Spawn(Stats(UnitType::Brute, 100), Column(9, 0));
    // The first hit takes 10 * 1.5 = 15, leaving 85; the second takes a plain 10, leaving 75.
    unit->ApplyDamage(10);
    EXPECT_FLOAT_EQ(unit->CurrentHP(), 85.0f) << "10 + 50 % on the first hit";
    unit->ApplyDamage(10);
    EXPECT_FLOAT_EQ(unit->CurrentHP(), 75.0f) << "a hurt unit takes the plain damage";

    // A hit of nothing leaves the unit unhurt, so the bonus still waits.
    AttackingUnitView* other = Spawn(Stats(UnitType::Brute, 100), Column(9, 0));
    other->ApplyDamage(0);
    other->ApplyDamage(10);
    EXPECT_FLOAT_EQ(other->CurrentHP(), 85.0f);
}

TEST_F(UnitFixture, AHitFlashesTheBodyRedAndBack) {
    LoadMap(CorridorMap());
    AttackingUnitView* unit = Spawn(Stats(UnitType::Normal, 100), Column(9, 0));
    const Platform::Color own = unit->meshRenderer->color;
    // If the unit's own colour were red, the checks below could not tell a flash from its normal
    // look.
    ASSERT_NE(own, Platform::Color(1, 0, 0, 1));
    unit->ApplyDamage(1);
    EXPECT_EQ(unit->meshRenderer->color, Platform::Color(1, 0, 0, 1));
    tw->Seconds(0.15);
    EXPECT_NE(unit->meshRenderer->color, own);
    unit->ApplyDamage(1);
    EXPECT_EQ(unit->meshRenderer->color, Platform::Color(1, 0, 0, 1)) << "a new hit starts the flash again";
    // The wait is a full flash counted from the second hit, so the colour returns to the unit's
    // own, not to the half-faded one it had when that hit landed.
    tw->Seconds(AttackingUnitView::DamageFlashDuration + 0.05);
    EXPECT_EQ(unit->meshRenderer->color, own);
}

TEST_F(UnitFixture, AStunHoldsTheUnitForItsTimeWithItsEffect) {
    LoadMap(CorridorMap());
    auto stun = Hold<StunChanceInfo>(skills);
    stun->Percent = 100;
    stun->Time = 1.0f;
    AttackingUnitView* unit = Spawn(Stats(UnitType::Normal, 100), Column(9, 0));
    tw->Seconds(0.2);
    unit->ApplyDamage(1);
    EXPECT_TRUE(unit->IsStunned());
    EXPECT_FLOAT_EQ(unit->StunningTime(), 1.0f);
    ASSERT_NE(unit->StunFx(), nullptr);
    EXPECT_TRUE(unit->StunFx()->activeInHierarchy());
    EXPECT_FLOAT_EQ(AnimatorSpeed(unit), 0.0f);

    const Platform::Vector3 held = Position(unit);
    // Stops just short of the 1 s stun, so that RunUntil can then catch the very frame on which it
    // ends and the position can be checked there.
    tw->Seconds(0.95);
    EXPECT_EQ(Position(unit), held) << "a stunned unit does not walk";
    EXPECT_TRUE(unit->IsStunned());
    ASSERT_TRUE(RunUntil([&] { return !unit->IsStunned(); }, 0.2));
    EXPECT_EQ(Position(unit), held) << "nor on the frame its stun ends";
    EXPECT_EQ(unit->StunFx(), nullptr);
    EXPECT_FALSE(unit->stunFxTemplate->activeSelf());
    EXPECT_FLOAT_EQ(AnimatorSpeed(unit), 1.0f);
    // The corridor is walked from row 9 towards row 0, which is falling z.
    tw->Frames(1);
    EXPECT_LT(Position(unit).z, held.z) << "then it walks on";
}

TEST_F(UnitFixture, AStunChanceIsDrawnPerHit) {
    LoadMap(CorridorMap());
    auto stun = Hold<StunChanceInfo>(skills);
    stun->Percent = 0;
    stun->Time = 1.0f;
    AttackingUnitView* unit = Spawn(Stats(UnitType::Normal, 100), Column(9, 0));
    for (int i = 0; i < 20; ++i) unit->ApplyDamage(1);
    EXPECT_FALSE(unit->IsStunned()) << "a chance of 0 never stuns";

    stun->Percent = 50;
    // A fixed seed makes the draws repeatable. With 200 draws at 50 % the mean is 100 and the
    // standard deviation about 7, so the bounds of 60 and 140 lie more than five deviations out.
    Platform::Random::InitState(7);
    int stunned = 0;
    for (int i = 0; i < 200; ++i) {
        // Each draw needs a new unit: no time passes in this loop, so a unit once stunned would
        // still count as stunned on later hits.
        AttackingUnitView* target = Spawn(Stats(UnitType::Normal, 100), Column(9, 0));
        target->ApplyDamage(1);
        stunned += target->IsStunned() ? 1 : 0;
        target->gameObject()->SetActive(false);
    }
    EXPECT_GT(stunned, 60);
    EXPECT_LT(stunned, 140);
}

TEST_F(UnitFixture, AStunOnAStunnedUnitStartsItsTimeAgainAndTheWalkResumesAfter) {
    LoadMap(CorridorMap());
    auto stun = Hold<StunChanceInfo>(skills);
    stun->Percent = 100;
    stun->Time = 0.5f;
    AttackingUnitView* unit = Spawn(Stats(UnitType::Normal, 100), Column(9, 0));
    unit->ApplyDamage(1);
    tw->Seconds(0.3);
    // About 0.2 s of the first stun is left. The second hit sets the time back to 0.5 rather than
    // adding up to 0.7.
    unit->ApplyDamage(1);
    EXPECT_FLOAT_EQ(unit->StunningTime(), 0.5f);
    ASSERT_TRUE(RunUntil([&] { return !unit->IsStunned(); }, 0.7));
    EXPECT_FLOAT_EQ(AnimatorSpeed(unit), 1.0f) << "the walk clip plays again after a repeated stun";
}

TEST_F(UnitFixture, ADeathByHitsIsReportedByTheDeathClipAndEndsTheUnitsListening) {
    LoadMap(CorridorMap());
    auto stun = Hold<StunChanceInfo>(skills);
    stun->Percent = 100;
    // A stun this long cannot run out during the test, so when it ends below, the death ended it.
    stun->Time = 5.0f;
    auto* built = Get<OnTowerBuildedSignal>();
    // Other objects may listen to the signal as well, so the checks compare against this count
    // instead of a fixed number.
    const size_t listenersBefore = built->ListenerCount();
    AttackingUnitView* unit = Spawn(Stats(UnitType::Speedling, 10), Column(9, 0));
    EXPECT_EQ(built->ListenerCount(), listenersBefore + 1) << "a free unit follows the towers";
    DeathRecorder deaths;
    deaths.Watch(unit);

    unit->ApplyDamage(4);
    ASSERT_TRUE(unit->IsStunned());
    unit->ApplyDamage(6);
    EXPECT_TRUE(unit->IsDying());
    EXPECT_FALSE(unit->IsStunned()) << "death ends the stun";
    EXPECT_EQ(unit->StunFx(), nullptr);
    EXPECT_FALSE(unit->stunFxTemplate->activeSelf());
    EXPECT_FALSE(unit->enabled());
    EXPECT_EQ(built->ListenerCount(), listenersBefore);
    // IsDying is true at once, but the death is reported only when the death clip reaches its
    // report time, so nothing is recorded yet.
    EXPECT_TRUE(deaths.deaths.empty());

    unit->ApplyDamage(100);
    EXPECT_FLOAT_EQ(unit->CurrentHP(), 0.0f);
    EXPECT_EQ(CountTrigger(unit->animator, AttackingUnitView::WoundTrigger), 2) << "a falling body takes no more hits";

    tw->Seconds(0.1);
    EXPECT_EQ(unit->animator->CurrentStateName(), UnitTemplates::DeathState);
    tw->Seconds(UnitTemplates::DeathReportTime);
    ASSERT_EQ(deaths.deaths.size(), 1u);
    EXPECT_EQ(deaths.deaths[0].first, unit);
    EXPECT_FALSE(deaths.deaths[0].second);
}
